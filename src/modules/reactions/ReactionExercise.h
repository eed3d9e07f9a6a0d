#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "chem/ParsedEquation.h"
#include "modules/reactions/IonicEquation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The drawn exercise of the reaction-types module.
struct ReactionDrawn {
    int row = 0;           // row of the list drawn from
    bool levelMax = false; // drawn from the level-max list
    int type = 0;          // 0..9, the row of its word equation
    QString equation;
    QString sentence; // the reaction in words, with its full stop
};

// How far an exercise has come (TipExerciseState).
enum class TipStep {
    TypeAndFormulas = 0, // the type was asked; formulas and coefficients next
    Ions = 1,            // level max: the ions next
    Simplified = 2,      // level max: the simplified equation next
    Complete = 3,
};

// What the module window does for a press on Next.
enum class TipAction {
    None,
    FormulasAndCoefficients,
    Ions,
    SimplifiedEquation,
    NextExercise, // the next exercise was counted in; draw it
};

// The entries of one row of the ion dialog.
struct IonRowAnswer {
    QString cationCount;
    QString cation;
    QString anionCount;
    QString anion;
};

// Fields of the ion dialog: row * 4 + column.
enum IonColumn { CationCountColumn = 0, CationColumn, AnionCountColumn, AnionColumn };
inline int IonField(int row, int column) {
    return row * 4 + column;
}
// The whole row of a substance that forms no ions.
inline int IonRowField(int row) {
    return 16 + row;
}

// Fields of the simplified-equation dialog: the species boxes 0..7, and the
// factor box.
inline constexpr int FactorField = 100;

// The logic of the reaction-types exercise: draws, asks and judges; no widgets.
class ReactionExercise {
public:
    ReactionExercise(AppState& state, Services& services);

    // How many rows a level draws from: the easy level only the types it
    // offers (rows 0 to 46); the last row of either list is never drawn.
    static int DrawnRowCount(int level);
    // Options of the type dialog and the height of their frame (form units).
    static int TypeOptionCount(int level);
    static int TypeFrameHeight(int level);

    // A new test: the first step of the first exercise.
    void StartTest() { step_ = TipStep::TypeAndFormulas; }

    // Seeds, draws the row of the level and parses its equation. SkipErrors
    // was cleared by the start of the test or by Next (TestCycle).
    const ReactionDrawn& Draw();
    const ReactionDrawn& current() const { return drawn_; }
    // The parsed equation of the drawn exercise; the coefficient dialog works on it.
    ParsedEquation& equation() { return equation_; }
    const ParsedEquation& equation() const { return equation_; }

    // Row n of the module text table in the current language.
    QString Text(int row) const;
    // The word equation of the drawn type.
    QString TypeText() const { return Text(drawn_.type); }

    // The step reached, and Next: clears SkipErrors, moves on and says what
    // comes.
    TipStep tipExerciseState() const { return step_; }
    TipAction NextTipStep();

    // ---- Type (field 0: the option frame) --------------------------------
    // chosen: the option selected, -1 for none.
    JudgedItems CheckReactionType(int chosen) const;

    // ---- Formulas (field i: row i) ---------------------------------------
    // The labels of the formula rows: the parts of the type's word equation,
    // capitalised, with ":" ("Metal:", "Oxygen:", "Metal oxide:").
    QStringList FormulaLabels() const;
    JudgedItems CheckTipFormulas(const QStringList& typed) const;

    // ---- Level max: ions (fields IonField) -------------------------------
    IonSlots ionSlots() const { return IonSlotsOf(equation_); }
    // "2 HCl:" for formula j.
    QString IonRowCaption(int j) const;
    JudgedItems CheckIonFormation(const std::array<IonRowAnswer, 4>& rows) const;
    QString FullIonicEquation() const { return ::FullIonicEquation(ionSlots()); }

    // ---- Level max: simplified equation ----------------------------------
    std::vector<Species> species() const { return SpeciesOf(ionSlots()); }
    // Whether species k belongs to the simplified equation.
    std::vector<bool> EssentialSpecies() const;
    int SimplificationFactor() const { return ::SimplificationFactor(EssentialSlots(ionSlots())); }
    // The equation as the dialog shows it for the selection and factor.
    QString SimplifiedEquation(const std::vector<bool>& selected, const QString& factorText) const {
        return ::SimplifiedEquation(species(), selected, factorText);
    }
    // The right simplified equation.
    QString SimplifiedSolution() const;
    // Items in order: the factor, then every species box.
    JudgedItems CheckSimplifiedEquation(const std::vector<bool>& selected,
                                        const QString& factorText) const;

private:
    AppState& state_;
    Services& services_;
    ReactionDrawn drawn_;
    ParsedEquation equation_;
    TipStep step_ = TipStep::TypeAndFormulas;
};
