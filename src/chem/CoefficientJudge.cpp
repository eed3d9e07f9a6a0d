/*
 * Judges the pupil's coefficient boxes for one equation using only strings and numbers.
 * ValidatedBoxText filters typing, TrialCoefficient reads a box, Judge turns every box into two
 * scored items, EquationHint names the first wrong box and BalancedEquationText writes the
 * solution. The functions share no state. Each pairs box i with coefficient i and formula i and
 * stops at the shortest list, so extra entries in a longer list are ignored.
 */
#include "chem/CoefficientJudge.h"
#include "chem/EquationRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/EquationData.h"

namespace CoefficientJudge {

namespace {

// A right coefficient of 1 gives an empty text, the way an equation leaves a coefficient of 1
// unwritten.
QString CoefficientText(int coefficient) {
    return coefficient > 1 ? QString::number(coefficient) : QString();
}

} // namespace

std::optional<QString> ValidatedBoxText(const QString& text) {
    const double value = NumberValue(text);
    // Below 1, an already empty box gets no value, so it is left alone, while "0" gives an empty
    // text. Above the maximum, "1500" becomes "999".
    if (value < 1)
        return text.isEmpty() ? std::nullopt : std::optional<QString>(QString());
    if (value > MaxBoxValue) {
        const QString most = QString::number(MaxBoxValue);
        return text == most ? std::nullopt : std::optional<QString>(most);
    }
    return std::nullopt;
}

int TrialCoefficient(const QString& text) {
    if (text.isEmpty())
        return 1;
    return static_cast<int>(RoundHalfEven(NumberValue(text)));
}

JudgedItems Judge(const AppState& state, const QStringList& boxTexts,
                  const QList<int>& coefficients, const QStringList& formulas) {
    JudgedItems items;
    const qsizetype n = std::min({boxTexts.size(), coefficients.size(), formulas.size()});
    for (qsizetype i = 0; i < n; ++i) {
        const QString& text = boxTexts.at(i);
        const int v = TrialCoefficient(text);
        const int right = coefficients.at(i);

        // The written item must be built first, because the value item reuses its correction text.
        // A box reading 1 is wrong here, and its correction empties the box.
        JudgedItem written;
        written.field = static_cast<int>(i);
        written.right = NumberValue(text) != 1.0;
        written.correctionText = written.right ? text : QString();
        if (!written.right) {
            written.message = EquationData::Text(state, EquationRow::ACoefficientOf) +
                              PunctuationMark(state, u'!');
            written.title = EquationData::Text(state, EquationRow::Stop);
        }
        items.push_back(written);

        JudgedItem value;
        value.field = static_cast<int>(i);
        // Example: box "1" with a right coefficient of 1 fails the written item, passes this one,
        // and both corrections leave the box empty. Box "3" with a right 2 passes the first item,
        // fails this one and is corrected to "2".
        value.right = v == right;
        value.correctionText = value.right ? written.correctionText : CoefficientText(right);
        if (!value.right) {
            value.message = EquationData::Text(state, EquationRow::TheCoefficientFor) +
                            formulas.at(i) + EquationData::Text(state, EquationRow::Is) +
                            QString::number(right) + PunctuationMark(state, u'!');
            value.title = EquationData::Text(state, EquationRow::Stop);
        }
        items.push_back(value);
    }
    return items;
}

Hint EquationHint(const AppState& state, const QStringList& boxTexts,
                  const QList<int>& trialCoefficients, const QList<int>& coefficients,
                  const QStringList& formulas) {
    Hint hint;
    const qsizetype n =
        std::min({boxTexts.size(), trialCoefficients.size(), coefficients.size(), formulas.size()});
    const QString marker = QStringLiteral("\u00f3");
    for (qsizetype i = 0; i < n; ++i) {
        // A box reading 1 is reported before a wrong value, with the title Stop rather than Hint.
        // The loop returns at the first box in order that fails either test.
        if (NumberValue(boxTexts.at(i)) == 1.0) {
            hint.allRight = false;
            hint.box = static_cast<int>(i);
            hint.message = marker + EquationData::Text(state, EquationRow::ACoefficientOf) +
                           EquationData::Text(state, EquationRow::ThisCountsAs);
            hint.title = EquationData::Text(state, EquationRow::Stop);
            return hint;
        }
        if (trialCoefficients.at(i) != coefficients.at(i)) {
            hint.allRight = false;
            hint.box = static_cast<int>(i);
            hint.message = marker + EquationData::Text(state, EquationRow::TheCoefficientFor) +
                           formulas.at(i) + EquationData::Text(state, EquationRow::Is) +
                           QString::number(coefficients.at(i)) +
                           EquationData::Text(state, EquationRow::ThisCountsAs);
            hint.title = EquationData::Text(state, EquationRow::Hint);
            return hint;
        }
    }
    // Reached only when none of the first n boxes fails, so allRight stays true and box stays -1.
    hint.message = EquationData::Text(state, EquationRow::AllCoefficientsAre);
    hint.title = EquationData::Text(state, EquationRow::Hint);
    return hint;
}

QString BalancedEquationText(int reactantCount, const QList<int>& coefficients,
                             const QStringList& formulas) {
    QString text;
    const qsizetype n = std::min(coefficients.size(), formulas.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The arrow replaces the plus before the first product. With reactantCount 2, coefficients
        // {2, 1, 2} and formulas {H2, O2, H2O} this writes "2 H2 + O2 -> 2 H2O". A reactantCount
        // of 0 writes no arrow.
        if (i > 0)
            text += i == reactantCount ? QStringLiteral(" -> ") : QStringLiteral(" + ");
        if (coefficients.at(i) > 1)
            text += QString::number(coefficients.at(i)) + QLatin1Char(' ');
        text += formulas.at(i);
    }
    return text;
}

QString FieldName(int box) {
    return QStringLiteral("Coefficient%1").arg(box + 1);
}

} // namespace CoefficientJudge
