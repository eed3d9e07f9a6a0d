/*
 * Judges the formation equation of a salt box by box and writes the equation as text. Check reads
 * the answer's boxes in pairs, coefficient then formula, for the metal, the non-metal and the
 * salt. It judges each pair against the stored coefficients and formulas. EquationText joins the
 * same stored terms into one line.
 */
#include "modules/ions/FormationExercise.h"

#include "app/TextTable.h"
#include "modules/ions/IonLookups.h"
#include "modules/ions/IonicFormula.h"

#include <utility>

FormationExercise::FormationExercise(const AppState& state, FormationTerms equation)
    : state_(state), equation_(std::move(equation)) {}

JudgedItems FormationExercise::Check(const FormationAnswer& answer) const {
    const AppState& state = state_;
    const FormationTerms& equation = equation_;
    // Coefficient message, formula message, title: metal, non-metal, salt.
    static constexpr int Rows[3][3] = {{106, 108, 107}, {109, 111, 110}, {112, 114, 113}};
    JudgedItems items;
    for (int i = 0; i < 3; ++i) {
        const int k = equation.coefficients.at(i);
        const QString& f = equation.formulas.at(i);
        const QString title = IonText(state, Rows[i][2]);
        // Box 2i holds term i's coefficient and box 2i + 1 its formula, and each item is numbered
        // by its box index.
        const QString& coefficient = answer.boxes.at(2 * i);
        const QString& formula = answer.boxes.at(2 * i + 1);
        // Coefficients are compared as values, so a coefficient of 1 is judged through
        // FactorValue. Formulas must match the stored text exactly.
        items.push_back(JudgeItem(2 * i, BoxValue(coefficient) == FactorValue(k),
                                  IonText(state, Rows[i][0]) + QString::number(k) +
                                      PunctuationMark(state, u'!'),
                                  title, FactorText(k)));
        items.push_back(JudgeItem(2 * i + 1, formula == f,
                                  IonText(state, Rows[i][1]) + f + PunctuationMark(state, u'!'),
                                  title, f));
    }
    return items;
}

QString FormationExercise::EquationText() const {
    const FormationTerms& equation = equation_;
    // A coefficient of 1 is left out. Coefficients {4, 3, 2} with formulas "Al", "O2" and "Al2O3"
    // give "4 Al + 3 O2 -> 2 Al2O3".
    auto term = [&](int i) {
        const int k = equation.coefficients.at(i);
        return (k > 1 ? QString::number(k) + " " : QString()) + equation.formulas.at(i);
    };
    return term(0) + " + " + term(1) + " -> " + term(2);
}
