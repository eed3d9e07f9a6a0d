/*
 * Builds the coefficient dialog's diagnosis from the typed coefficients in a fixed order. A typed
 * 1 ends it with one message. Otherwise the first element whose atom totals differ between the
 * sides ends it. Only when both pass does it give one message for each listed prime dividing every
 * trial coefficient, or the single approving message. Every message carries the title read from
 * the given text row.
 */
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/EquationData.h"
#include "chem/EquationRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/EquationParser.h"

namespace {

// The primes tried as common factors, each giving its own message; coefficients 6, 12 and 18 give
// two messages, one for 2 and one for 3.
constexpr int Primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

} // namespace

QList<CheckerDiagnosis> CheckForErrors(const AppState& state, const ParsedEquation& equation,
                                       const QStringList& boxTexts, int titleRow) {
    const QString title = EquationData::Text(state, titleRow);
    const int n = equation.FormulaCount();
    // Stops at the first box whose value is 1, even when later boxes also hold 1; boxes beyond the
    // formula count are ignored.
    for (int k = 0; k < n && k < boxTexts.size(); ++k) {
        if (NumberValue(boxTexts.at(k)) == 1)
            return {{EquationData::Text(state, EquationRow::ACoefficientOf) +
                         PunctuationMark(state, u'!'),
                     title}};
    }

    // CountAtoms works on its argument, so the copy keeps the given equation unchanged.
    ParsedEquation counted = equation;
    CountAtoms(counted);
    for (int l = 0; l <= counted.ReactantElementLast && l < ParsedEquation::MaxAtomLines; ++l) {
        if (counted.ReactantAtomLines[l] != counted.ProductAtomLines[l]) {
            const QString& line = counted.ReactantAtomLines[l];
            // The element's name is the text of its atom line up to the colon, trimmed.
            return {{EquationData::Text(state, EquationRow::TheNumbersOf) +
                         line.left(line.indexOf(u':')).trimmed() +
                         EquationData::Text(state, EquationRow::AtomsOnTheTwo),
                     title}};
        }
    }

    QList<CheckerDiagnosis> found;
    for (const int p : Primes) {
        // With no formulas no prime is reported, so the approving message follows.
        bool all = n > 0;
        for (int k = 0; k < n && all; ++k)
            all = equation.TrialCoefficients[k] % p == 0;
        if (all) {
            found.append({EquationData::Text(state, EquationRow::AllTheCoefficients) +
                              QString::number(p) + EquationData::Text(state, EquationRow::Teilbar),
                          title});
        }
    }
    if (found.isEmpty())
        found.append({EquationData::Text(state, EquationRow::AllCoefficientsAre), title, true});
    return found;
}

CheckerDiagnosis NotUniqueWarning(const AppState& state) {
    const QString text = ByLanguage(
        state,
        QStringLiteral(
            "Da mehrere Lösungen möglich sind, \nkönnen die Koeffizienten falsch sein, \n"
            "obwohl die Anzahl der Atome übereinstimmt!"),
        QStringLiteral("Comme plusieurs solutions sont possibles, \nles coefficients peuvent être "
                       "faux, \nmême si les atomes sont correctement équilibrés\u202f!"),
        QStringLiteral("As several solutions are possible, \nthe coefficients may be wrong, \n"
                       "even if the atoms are correctly balanced!"));
    const QString title =
        ByLanguage(state, QStringLiteral("Zolvek: System nicht eindeutig lösbar!"),
                   QStringLiteral("Zolvek\u00a0: Système indéterminé\u202f!"),
                   QStringLiteral("Zolvek: No unique solution!"));
    return {text, title};
}
