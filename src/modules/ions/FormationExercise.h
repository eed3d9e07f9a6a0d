#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "modules/ions/IonExercise.h"

#include <QString>

#include <array>

// The boxes of FormationEquationDialog, in the order they are judged: the
// coefficient and the formula of each term (2 i and 2 i + 1), metal first.
enum class FormationField {
    MetalCoefficient,    // RtfK1
    Metal,               // RtfF1
    NonMetalCoefficient, // RtfK2
    NonMetal,            // RtfF2
    SaltCoefficient,     // RtfK3
    Salt,                // RtFF3
    Count
};
inline constexpr std::size_t FormationFieldCount = FieldCount<FormationField>;
inline constexpr FieldNames<FormationFieldCount> FormationFieldNames = {
    "MetalCoefficient", "Metal", "NonMetalCoefficient", "NonMetal", "SaltCoefficient", "Salt"};
static_assert(EveryFieldNamed(FormationFieldNames));
using FormationAnswer = FieldAnswer<FormationField>;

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
