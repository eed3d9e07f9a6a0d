#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "app/StepCycle.h"
#include "chem/ParsedEquation.h"
#include "modules/reactions/IonicEquation.h"
#include "modules/reactions/ReactionRecords.h"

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

// The step an exercise is at (TipExerciseState): the type is asked at the
// draw, each press of Next asks the next step. Levels below max end after the
// formulas and coefficients.
enum class TipStep {
    Type = 0,
    FormulasAndCoefficients = 1,
    Ions = 2,               // level max
    SimplifiedEquation = 3, // level max
};

// The formula boxes of the substances, one per part of the type's word
// equation in its order; a type has three or four.
enum class SubstanceField {
    First,  // RtfChem0
    Second, // RtfChem1
    Third,  // RtfChem2
    Fourth, // RtfChem3
    Count
};
inline constexpr std::size_t SubstanceFieldCount = FieldCount<SubstanceField>;
using SubstanceAnswer = FieldAnswer<SubstanceField>;
inline constexpr FieldNames<SubstanceFieldCount> SubstanceFieldNames = {"Formula1", "Formula2",
                                                                        "Formula3", "Formula4"};
static_assert(EveryFieldNamed(SubstanceFieldNames));

// Fields of the ion dialog: row * 4 + column, a row per formula of the
// equation (RtfKK0, RtfKf0, RtfAK0, RtfAf0, RtfKK1, ...).
enum IonColumn {
    CationCountColumn = 0,
    CationColumn,
    AnionCountColumn,
    AnionColumn,
    IonColumnCount
};
// A row per substance of the equation.
inline constexpr int IonGridRows = 4;
inline int IonField(int row, int column) {
    return row * IonColumnCount + column;
}
inline constexpr std::size_t IonBoxCount = IonGridRows * IonColumnCount;
// What the boxes of the ion dialog hold, indexed by IonField.
using IonFormationAnswer = FieldAnswer<int, IonBoxCount>;
// The whole row of a substance that forms no ions.
inline int IonRowField(int row) {
    return static_cast<int>(IonBoxCount) + row;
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

    // A new test: exercise 1, counters 0, SkipErrors cleared; the first
    // exercise is drawn next.
    void StartTest() { steps_.StartTest(); }

    // Seeds, draws the row of the level and parses its equation; the
    // exercise is at its type step. In a practice test the due items come
    // first (TakeDueItem): a due equation of the level is drawn without a
    // random number.
    const ReactionDrawn& Draw();
    // The equations the current level draws from: an exercise's key in the
    // item history is its equation ("4 Li + O2 -> 2 Li2O").
    QStringList LevelItems() const;
    const ReactionDrawn& current() const { return drawn_; }
    // The parsed equation of the drawn exercise; the coefficient dialog works on it.
    ParsedEquation& equation() { return equation_; }
    const ParsedEquation& equation() const { return equation_; }

    // Row n of the module text table in the current language.
    QString Text(int row) const;
    // The word equation of the drawn type.
    QString TypeText() const { return Text(drawn_.type); }

    // The step reached, and Next: the next step of the exercise, or the next
    // exercise (counted, drawn by the window), or nothing after the last one.
    TipStep Step() const { return static_cast<TipStep>(steps_.Step()); }
    NextStep Next() { return steps_.Next(); }
    // The exercise's last step has been asked and it ends the test.
    bool ScoreLineDue() const { return steps_.ScoreLineDue(); }

    // ---- Type (field 0: the option frame) --------------------------------
    // chosen: the option selected, -1 for none.
    JudgedItems CheckReactionType(int chosen) const;

    // ---- Formulas (fields SubstanceField) ---------------------------------
    // The labels of the formula rows: the parts of the type's word equation,
    // capitalised, with ":" ("Metal:", "Oxygen:", "Metal oxide:").
    QStringList FormulaLabels() const;
    JudgedItems CheckTipFormulas(const SubstanceAnswer& typed) const;

    // ---- Level max: ions (fields IonField) -------------------------------
    IonSlots ionSlots() const { return IonSlotsOf(equation_); }
    // "2 HCl:" for formula j.
    QString IonRowCaption(int j) const;
    JudgedItems CheckIonFormation(const IonFormationAnswer& boxes) const;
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

    // The names the fields of the dialogs have in the item history: the type,
    // the substances' formulas (SubstanceFieldNames), the ions of each
    // formula ("Cation2", "NoIons3"), the simplified equation ("Species1",
    // "Factor").
    static QString TypeFieldName(int field);
    static QString IonFieldName(int field);
    static QString SimplifiedFieldName(int field);

private:
    static const TypedEquation& LevelEquation(int level, int row);

    AppState& state_;
    Services& services_;
    StepCycle steps_;
    ReactionDrawn drawn_;
    ParsedEquation equation_;
};
