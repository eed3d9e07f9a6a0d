#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "modules/ions/IonExercise.h"

#include <QString>

#include <array>

// The salt questions: the ions of a salt (levels middle and max) and the
// formation equation of a salt from its elements (first step of level hard).

// The boxes of FrmSelIn3put1, in the order they are judged.
enum class SaltField { RtfNom, RtfSka, TxtNka, RtfSan, TxtNan, RtfIonF, TxtKoeff1, TxtKoeff2 };

// The drawn salt: its formula and name, and the ion-table rows of its ions.
struct SaltTask {
    QString formula;
    QString name;
    int cationRow = 0;
    int anionRow = 0;

    // Row of the salt table in a language.
    static SaltTask OfRow(int saltRow, int langIndex);
};

// The salt of a drawn exercise (levels middle and max).
SaltTask SaltTaskOf(const IonExerciseRecord& record);

// What the pupil typed (plain text of every box).
struct SaltAnswer {
    QString formula;      // RtfNom
    QString cation;       // RtfSka
    QString cationName;   // TxtNka
    QString anion;        // RtfSan
    QString anionName;    // TxtNan
    QString ionicFormula; // RtfIonF
    QString cationCoeff;  // TxtKoeff1
    QString anionCoeff;   // TxtKoeff2
};

// The worked solution of the frame Fra4.
struct SaltSolution {
    QString saltName;     // Lblnom4
    QString formula;      // RtfForm4
    QString cation;       // RtfSkat
    QString cationName;   // LblNomkat
    QString anion;        // RtfSion
    QString anionName;    // LblNomAn
    QString ionicFormula; // RtFFormm
    QString dissociation; // RtfGleichM: "(Al3+)2(O2-)3 --> 2 Al3+ + 3 O2-"
};

// The eight items of FrmSelIn3put1 in order; an ion counts two. A correction
// that is a formula or an ion is meant to be shown rendered; a coefficient of
// one is corrected to the empty box.
JudgedItems CheckSaltIons(const AppState& state, const SaltTask& task, const SaltAnswer& answer);
SaltSolution SaltIonsSolution(const AppState& state, const SaltTask& task);

// The boxes of FrmSelInglch, in the order they are judged.
enum class FormationField { RtfK1, RtfF1, RtfK2, RtfF2, RtfK3, RtFF3 };

// Coefficient and formula boxes, metal first.
struct FormationAnswer {
    std::array<QString, 3> coefficients;
    std::array<QString, 3> formulas;
};

// The six items of FrmSelInglch in order.
JudgedItems CheckFormationEquation(const AppState& state, const FormationTerms& equation,
                                   const FormationAnswer& answer);

// The equation written back from the table's values, coefficients of one
// left out: "2 Mg + O2 -> 2 MgO".
QString FormationEquationText(const FormationTerms& equation);
