/*
 * Runs the equation checker's Ok steps up to the solver: normalise the typed text, parse it into
 * the ParsedEquation the caller shares, collect both sides' elements, then look for implausible
 * formulas or elements. The checker writes into that shared equation and remembers only the last
 * raw text, so each Check replaces what an earlier one left. The Write helpers rebuild text from
 * the equation's formulas and a coefficient array. PlausibilityMessage also works on its own,
 * given a PlausibilityInput filled from another reading.
 */
#include "chem/EquationChecker.h"
#include "chem/EquationData.h"
#include "chem/EquationRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/EquationCheckerParse.h"
#include "chem/EquationCheckerText.h"
#include "chem/EquationParser.h"

#include <QRegularExpression>

#include <exception>

namespace {

bool IsKnownElement(const QString& symbol) {
    return EquationData::IsElementSymbol(symbol);
}

} // namespace

// Both references are kept, so state and equation must outlive the checker.
EquationChecker::EquationChecker(const AppState& state, ParsedEquation& equation)
    : state_(state), equation_(equation) {}

QString EquationChecker::UnknownErrorsMessage() const {
    return EquationData::Text(state_, EquationRow::TheEquationStill);
}

CheckerResult EquationChecker::Check(const QString& raw) {
    // Recorded before normalising, so even a rejected or failing text becomes the remembered one.
    remembered_ = raw;
    checked_ = true;
    CheckerResult result;
    result.boxText = raw;
    bool parsed = false;
    try {
        const CheckerTextResult text = EquationCheckerText::Normalise(state_, raw);
        result.messages = text.messages;
        result.productsDropped = text.productsDropped;
        // The result's default end is Rejected, so returning here reports the normaliser's
        // messages with the raw text still in the box.
        if (text.end == CheckerTextResult::End::Rejected)
            return result;
        // Any other normaliser end, a failed parse or an element collection error falls through to
        // Failed below.
        if (text.end == CheckerTextResult::End::Normalised &&
            ParseCheckerEquation(text.normalised, equation_)) {
            parsed = true;
            if (CollectReactantElements(equation_) == ParseError::None &&
                CollectProductElements(equation_) == ParseError::None) {
                // From here on the box shows the parsed equation rewritten, even when it later
                // turns out implausible.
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
    // Any caught exception also ends here, so the user sees the normaliser's messages followed by
    // the single unknown-errors message.
    result.end = CheckerResult::End::Failed;
    result.messages << UnknownErrorsMessage();
    // Without a parse of this text, writing the parsed equation would show the
    // previous check's equation: the user's own text stays instead.
    result.boxText = parsed ? WriteParsedEquation() : raw;
    return result;
}

QString EquationChecker::Implausibility() const {
    const ParsedEquation& eq = equation_;
    PlausibilityInput input;
    // Element indices run up to and including the Last value, so a Last of -1 adds none.
    for (int k = 0; k < eq.FormulaCount(); ++k)
        (eq.IsReactant(k) ? input.reactants : input.products) << eq.Formulas[k];
    for (int i = 0; i <= eq.ReactantElementLast; ++i)
        input.reactantElements << eq.ReactantElements[i];
    for (int i = 0; i <= eq.ProductElementLast; ++i)
        input.productElements << eq.ProductElements[i];
    // The coefficient dialog and the solver work with the counts the notation
    // holds; a longer count would be cut to another compound.
    static const QRegularExpression longCount(
        QStringLiteral("[0-9]{%1,}").arg(FormulaReading::NotationDigits + 1));
    // Checked before PlausibilityMessage, so a count that is too long is the only message even
    // when other faults exist.
    for (int k = 0; k < eq.FormulaCount(); ++k) {
        if (eq.Formulas[k].contains(longCount))
            return CountTooLongMessage(state_, eq.Formulas[k]);
    }
    return PlausibilityMessage(state_, input);
}

QString CountTooLongMessage(const AppState& state, const QString& formula) {
    return formula +
           ByLanguage(state,
                      QStringLiteral(": Anzahlen und Faktoren haben hier höchstens "
                                     "zwei Ziffern!"),
                      QStringLiteral("\u00a0: les indices et les facteurs ont ici au plus "
                                     "deux chiffres\u202f!"),
                      QStringLiteral(": counts and multipliers have at most two digits "
                                     "here!"));
}

QString PlausibilityMessage(const AppState& state, const PlausibilityInput& in) {
    // Faults are tested in a fixed order and only the first one found is returned. Formulas
    // compare as exact text, so "H2O" and "OH2" count as different.
    for (const QString& formula : in.reactants) {
        if (in.products.contains(formula)) {
            return formula +
                   ByLanguage(state, QStringLiteral(" kommt als Edukt und als Produkt vor!"),
                              QStringLiteral(" présent comme réactif et comme produit\u202f!"),
                              QStringLiteral(" appears as reactant and as product!"));
        }
    }
    auto twice = [](const QStringList& formulas) -> QString {
        for (qsizetype i = 0; i < formulas.size(); ++i) {
            // An index later than i means formula i occurs again, and the first formula that
            // repeats is the one named.
            if (formulas.indexOf(formulas.at(i), i + 1) > i)
                return formulas.at(i);
        }
        return {};
    };
    if (const QString f = twice(in.reactants); !f.isEmpty()) {
        return f + ByLanguage(state, QStringLiteral(" kommt mehrmals als Edukt vor!"),
                              QStringLiteral(" est présent plusieurs fois comme réactif\u202f!"),
                              QStringLiteral(" appears several times as reactant!"));
    }
    if (const QString f = twice(in.products); !f.isEmpty()) {
        return f + ByLanguage(state, QStringLiteral(" kommt mehrmals als Produkt vor!"),
                              QStringLiteral(" est présent plusieurs fois comme produit\u202f!"),
                              QStringLiteral(" appears several times as product!"));
    }
    auto unknown = [&](const QString& symbol) {
        return ByLanguage(
            state, QStringLiteral("Das Element ") + symbol + QStringLiteral(" gibt es nicht!"),
            QStringLiteral("L'élément ") + symbol + QStringLiteral(" n'existe pas\u202f!"),
            QStringLiteral("Element ") + symbol + QStringLiteral(" does not exist!"));
    };
    // Unknown symbols are looked for among the reactant elements before the product elements.
    for (const QString& symbol : in.reactantElements + in.productElements) {
        if (!IsKnownElement(symbol))
            return unknown(symbol);
    }
    // Only once every symbol is known is an element found on one side only reported, with the
    // reactant side checked first.
    for (const QString& symbol : in.reactantElements) {
        if (!in.productElements.contains(symbol)) {
            return ByLanguage(state,
                              QStringLiteral("Das Element ") + symbol +
                                  QStringLiteral(" fehlt bei den Produkten!"),
                              QStringLiteral("L'élément ") + symbol +
                                  QStringLiteral(" ne se trouve pas parmi les produits\u202f!"),
                              QStringLiteral("Element ") + symbol +
                                  QStringLiteral(" not present in products!"));
        }
    }
    for (const QString& symbol : in.productElements) {
        if (!in.reactantElements.contains(symbol)) {
            return ByLanguage(
                state,
                QStringLiteral("Das Element ") + symbol + QStringLiteral(" fehlt bei den Edukten!"),
                QStringLiteral("L'élément ") + symbol +
                    QStringLiteral(" ne se trouve pas parmi les réactifs\u202f!"),
                QStringLiteral("Element ") + symbol + QStringLiteral(" not present in reactants!"));
        }
    }
    return {};
}

QString
EquationChecker::Write(const std::array<int, ParsedEquation::MaxFormulas>& coefficients) const {
    auto side = [&](int from, int to) {
        QStringList terms;
        for (int k = from; k < to; ++k) {
            // Coefficients of 1 or less are left out: {2, 1, 2} over H2, O2, H2O gives "2 H2 + O2
            // -> 2 H2O".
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
    // Example: "150" becomes "99", "0" or "0.5" becomes "1", while "100" and "42" stay as typed.
    if (value > 100)
        return QStringLiteral("99");
    if (value < 1)
        return QStringLiteral("1");
    return text;
}

int MaxCoefficientValue(const QString& text) {
    // Reads the limited text, so any value above 100 yields 99.
    return static_cast<int>(RoundHalfEven(NumberValue(LimitMaxCoefficientText(text))));
}
