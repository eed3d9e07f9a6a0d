#include "chem/EquationChecker.h"

#include "app/BuiltInData.h"
#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/EquationCheckerParse.h"
#include "chem/EquationCheckerText.h"
#include "chem/EquationParser.h"

#include <exception>

namespace {

QString EquationText(const AppState& state, int row) {
    static const TextTable table(QStringLiteral("FrmErnEqnData"));
    return table.text(state, row);
}

bool IsKnownElement(const QString& symbol) {
    return BuiltInData::list(QStringLiteral("FrmErnEqnData"), QStringLiteral("LstElmts"))
        .contains(symbol);
}

template <typename Elements>
bool Contains(const Elements& elements, int last, const QString& symbol) {
    for (int i = 0; i <= last; ++i) {
        if (elements[i] == symbol)
            return true;
    }
    return false;
}

} // namespace

EquationChecker::EquationChecker(const AppState& state, ParsedEquation& equation)
    : state_(state), equation_(equation) {}

QString EquationChecker::UnknownErrorsMessage() const {
    return EquationText(state_, 30);
}

CheckerResult EquationChecker::Check(const QString& raw) {
    remembered_ = raw;
    checked_ = true;
    CheckerResult result;
    result.boxText = raw;
    bool parsed = false;
    try {
        const CheckerTextResult text = EquationCheckerText::Normalise(state_, raw);
        result.messages = text.messages;
        if (text.end == CheckerTextResult::End::Rejected)
            return result;
        if (text.end == CheckerTextResult::End::Normalised &&
            ParseCheckerEquation(text.normalised, equation_)) {
            parsed = true;
            if (CollectReactantElements(equation_) == ParseError::None &&
                CollectProductElements(equation_) == ParseError::None) {
                result.boxText = WriteParsedEquation();
                const QString implausible = Implausibility();
                if (!implausible.isEmpty()) {
                    result.end = CheckerResult::End::Implausible;
                    result.messages << implausible;
                    return result;
                }
                result.end = CheckerResult::End::Ready;
                return result;
            }
        }
    } catch (const std::exception&) {
        // Whatever went wrong, the user gets the one message below.
    }
    result.end = CheckerResult::End::Failed;
    result.messages << UnknownErrorsMessage();
    // Without a parse of this text, writing the parsed equation would show the
    // previous check's equation: the user's own text stays instead.
    result.boxText = parsed ? WriteParsedEquation() : raw;
    return result;
}

QString EquationChecker::Implausibility() const {
    const ParsedEquation& eq = equation_;
    const int r = eq.ReactantCount;
    const int n = eq.FormulaCount();
    for (int i = 0; i < r; ++i) {
        for (int k = r; k < n; ++k) {
            if (eq.Formulas[i] == eq.Formulas[k]) {
                return eq.Formulas[i] +
                       ByLanguage(state_, QStringLiteral(" kommt als Edukt und als Produkt vor!"),
                                  QStringLiteral(" présent comme réactif et comme produit!"),
                                  QStringLiteral(" appears as educt and as product!"));
            }
        }
    }
    auto twice = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            for (int k = i + 1; k < to; ++k) {
                if (eq.Formulas[i] == eq.Formulas[k])
                    return i;
            }
        }
        return -1;
    };
    if (const int i = twice(0, r); i >= 0) {
        return eq.Formulas[i] +
               ByLanguage(state_, QStringLiteral(" kommt mehrmals als Edukt vor!"),
                          QStringLiteral(" est présent plusieurs fois comme réactif!"),
                          QStringLiteral(" appears several times as educt!"));
    }
    if (const int i = twice(r, n); i >= 0) {
        return eq.Formulas[i] +
               ByLanguage(state_, QStringLiteral(" kommt mehrmals als Produkt vor!"),
                          QStringLiteral(" est présent plusieurs fois comme produit!"),
                          QStringLiteral(" appears several times as product!"));
    }
    auto unknown = [&](const QString& symbol) {
        return ByLanguage(
            state_, QStringLiteral("Das Element ") + symbol + QStringLiteral(" gibt es nicht!"),
            QStringLiteral("L'élement ") + symbol + QStringLiteral(" n'existe pas!"),
            QStringLiteral("Element ") + symbol + QStringLiteral(" does not exist!"));
    };
    for (int i = 0; i <= eq.ReactantElementLast; ++i) {
        if (!IsKnownElement(eq.ReactantElements[i]))
            return unknown(eq.ReactantElements[i]);
    }
    for (int i = 0; i <= eq.ProductElementLast; ++i) {
        if (!IsKnownElement(eq.ProductElements[i]))
            return unknown(eq.ProductElements[i]);
    }
    for (int i = 0; i <= eq.ReactantElementLast; ++i) {
        const QString& symbol = eq.ReactantElements[i];
        if (!Contains(eq.ProductElements, eq.ProductElementLast, symbol)) {
            return ByLanguage(state_,
                              QStringLiteral("Das Element ") + symbol +
                                  QStringLiteral(" fehlt bei den Produkten!"),
                              QStringLiteral("L'élement ") + symbol +
                                  QStringLiteral(" ne se trouve pas parmis les produits!"),
                              QStringLiteral("Element ") + symbol +
                                  QStringLiteral(" not present in products!"));
        }
    }
    for (int i = 0; i <= eq.ProductElementLast; ++i) {
        const QString& symbol = eq.ProductElements[i];
        if (!Contains(eq.ReactantElements, eq.ReactantElementLast, symbol)) {
            return ByLanguage(
                state_,
                QStringLiteral("Das Element ") + symbol + QStringLiteral(" fehlt bei den Edukten!"),
                QStringLiteral("L'élement ") + symbol +
                    QStringLiteral(" ne se trouve pas parmis les réactifs!"),
                QStringLiteral("Element ") + symbol + QStringLiteral(" not present in educts!"));
        }
    }
    return {};
}

QString
EquationChecker::Write(const std::array<int, ParsedEquation::MaxFormulas>& coefficients) const {
    auto side = [&](int from, int to) {
        QStringList terms;
        for (int k = from; k < to; ++k) {
            terms << (coefficients[k] > 1 ? QString::number(coefficients[k]) + u' ' : QString()) +
                         equation_.Formulas[k];
        }
        return terms.join(QStringLiteral(" + "));
    };
    return side(0, equation_.ReactantCount) + QStringLiteral(" -> ") +
           side(equation_.ReactantCount, equation_.FormulaCount());
}

QString EquationChecker::WriteParsedEquation() const {
    return Write(equation_.Coefficients);
}

QString EquationChecker::WriteTrialEquation() const {
    return Write(equation_.TrialCoefficients);
}

QString LimitMaxCoefficientText(const QString& text) {
    const double value = NumberValue(text);
    if (value > 100)
        return QStringLiteral("99");
    if (value < 1)
        return QStringLiteral("1");
    return text;
}

int MaxCoefficientValue(const QString& text) {
    return static_cast<int>(RoundHalfEven(NumberValue(LimitMaxCoefficientText(text))));
}
