#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "modules/ions/IonExercise.h"

#include <QString>

#include <array>

// The boxes of FormationEquationDialog, in the order they are judged.
enum class FormationField { RtfK1, RtfF1, RtfK2, RtfF2, RtfK3, RtFF3 };

// Coefficient and formula boxes, metal first.
struct FormationAnswer {
    std::array<QString, 3> coefficients;
    std::array<QString, 3> formulas;
};

// The first step of level hard: the formation equation of a salt from its
// elements (FormationEquationDialog).
class FormationExercise {
public:
    FormationExercise(const AppState& state, FormationTerms equation);

    const FormationTerms& terms() const { return equation_; }

    // The six items of FormationEquationDialog in order.
    JudgedItems Check(const FormationAnswer& answer) const;

    // The equation written back from the table's values, coefficients of one
    // left out: "2 Mg + O2 -> 2 MgO".
    QString EquationText() const;

private:
    const AppState& state_;
    FormationTerms equation_;
};
