#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "modules/ions/IonExercise.h"

#include <QString>

#include <array>

// The salt question of levels middle and max: the ions of a salt.

// The boxes of SaltIonsDialog, in the order they are judged (the control of
// each in its comment).
enum class SaltField {
    Formula,           // RtfNom
    Cation,            // RtfSka
    CationName,        // TxtNka
    Anion,             // RtfSan
    AnionName,         // TxtNan
    IonicFormula,      // RtfIonF
    CationCoefficient, // TxtKoeff1
    AnionCoefficient,  // TxtKoeff2
    Count
};
inline constexpr std::size_t SaltFieldCount = FieldCount<SaltField>;
inline constexpr FieldNames<SaltFieldCount> SaltFieldNames = {
    "Formula",   "Cation",       "CationName",        "Anion",
    "AnionName", "IonicFormula", "CationCoefficient", "AnionCoefficient"};
static_assert(EveryFieldNamed(SaltFieldNames));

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
using SaltAnswer = FieldAnswer<SaltField>;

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

// The ions of a salt (SaltIonsDialog) and the worked solution of Fra4.
class SaltExercise {
public:
    SaltExercise(const AppState& state, SaltTask task);

    const SaltTask& task() const { return task_; }

    // The eight items of SaltIonsDialog in order; an ion counts two. A
    // correction that is a formula or an ion is meant to be shown rendered;
    // a coefficient of one is corrected to the empty box.
    JudgedItems Check(const SaltAnswer& answer) const;
    SaltSolution Solution() const;

private:
    const AppState& state_;
    SaltTask task_;
};
