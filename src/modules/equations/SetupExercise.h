#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "app/StepCycle.h"
#include "chem/ParsedEquation.h"
#include "modules/equations/ActiveLevelLists.h"

#include <QString>
#include <QStringList>

// The lists of the sorting dialog an entry can be judged into; also the
// fields of its judged items (the frame around each list).
enum class SortTarget { Reagents = 0, Products = 1 };

// Where the formula dialog puts its controls, in form units (1/1440 inch).
// a and b are the lengths of the longest reagent and product labels (name
// and ":"), at least 1.
struct FormulaDialogLayout {
    static constexpr int MaxRows = 4;
    static constexpr int CharWidth = 105;
    static constexpr int BoxLeft = 120; // the left shaded box
    static constexpr int BoxTop = 120;  // both shaded boxes
    static constexpr int HeadingTop = BoxTop + 90;
    static constexpr int HeadingHeight = 255;
    static constexpr int FirstRowTop = BoxTop + 375;
    static constexpr int RowStep = 375;
    static constexpr int RowHeight = 360;
    static constexpr int FormulaBoxWidth = 1350;
    static constexpr int OkWidth = 975;
    static constexpr int OkHeight = 375;

    int reagentRows = 0;
    int productRows = 0;
    int leftBoxWidth = 0;
    int rightBoxLeft = 0;
    int rightBoxWidth = 0;
    int boxHeight = 0;
    int reagentLabelLeft = 0;
    int reagentLabelWidth = 0;
    int reagentBoxLeft = 0; // RtfE(i)
    int productLabelLeft = 0;
    int productLabelWidth = 0;
    int productBoxLeft = 0; // RtfP(i)
    int label1Left = 0;
    int label2Left = 0;
    int dialogWidth = 0;
    int okLeft = 0;
    int okTop = 0;
    int dialogHeight = 0;

    static int RowTop(int row) { return FirstRowTop + row * RowStep; }
    static FormulaDialogLayout Compute(int a, int b, int reactantCount, int productCount);
};

// The setting-up exercise: a reaction in words, then three steps, each
// judged in its own dialog: sort the substances into reagents and products,
// write their formulas, balance the equation. Knows no widgets: the module
// window and the dialogs show what it returns and hand back what the pupil
// did.
class SetupExercise {
public:
    // The step an exercise is at: its task sentence from the draw, then one
    // step per press of Next.
    enum class Step { Task = 0, Sorting = 1, Formulas = 2, Balancing = 3 };
    static constexpr int StepCount = 4;

    SetupExercise(AppState& state, Services& services);

    // A new test: exercise 1, counters at zero; the first exercise is drawn
    // next.
    void StartTest() { steps_.StartTest(); }

    // One exercise (DrawSetupExercise; SkipErrors was cleared by StartTest
    // or Next): reloads the level lists ("Ldata.eqn" or the built-in
    // lists), draws and parses an equation. Returns false when the level file was refused (the
    // caller shows the message); an exercise is drawn either way. In a
    // practice test the due equations the level holds come first
    // (DueLevelEquation).
    bool Draw();
    // The equations the next exercise draws from: an exercise's key in the
    // item history is its equation row (equationText).
    QStringList LevelItems() const {
        return lists_.DrawnListAfterReload(state_.DataFolder, state_.LevelIndex);
    }
    // The level file was refused at the last draw.
    bool levelFileRefused() const { return refused_; }
    // The line that refused it.
    const FaultyLine& levelFileFault() const { return lists_.fault(); }
    // Rows of the active level file that cannot be used, when the last draw
    // was the first of the test to replace one (tell the user); else 0.
    int replacedRowsToTell() const { return replacedRowsToTell_; }
    const QString& levelFilePath() const { return lists_.filePath(); }

    // Next: the exercise's next step, or the next exercise, already counted
    // and drawn (see levelFileRefused()), or nothing after the last one.
    NextStep Next();

    // After the balancing step: this exercise ends the test.
    bool ScoreLineDue() const { return steps_.ScoreLineDue(); }

    Step step() const { return static_cast<Step>(steps_.Step()); }
    const ParsedEquation& equation() const { return equation_; }
    // The coefficient dialog works on the equation in place.
    ParsedEquation& equation() { return equation_; }
    // The task sentence (DescribeReaction alone).
    const QString& taskSentence() const { return task_; }
    // The equation row drawn, as stored.
    const QString& equationText() const { return text_; }

    // ---- Sorting ----------------------------------------------------------
    // The capitalised names in equation order, reactants first.
    QStringList Names() const;
    QStringList ReagentNames() const;
    QStringList ProductNames() const;
    // The names shuffled for LstAlles: ten times r = int(random * (n - 1))
    // swaps entry r with the last one.
    QStringList ShuffledNames() const;
    // A drop of entry `row` of LstAlles (text `name`) on a list: right moves
    // it (correctionOption = row), wrong explains at half the screen height
    // and leaves it.
    JudgedItem JudgeDrop(int row, const QString& name, SortTarget target) const;
    // OK: every entry left, from the last to the first, costs one error and
    // moves to its list (field: the target list; correctionOption: the row).
    JudgedItems JudgeLeftovers(const QStringList& left) const;
    // Where an entry belongs.
    SortTarget TargetOf(const QString& name) const;

    // ---- Formulas ---------------------------------------------------------
    // "Water:" for every reagent and product.
    QStringList ReagentLabels() const;
    QStringList ProductLabels() const;
    FormulaDialogLayout FormulaLayout() const;
    // typed: the plain text of every box in formula order (reactants first).
    // One item per formula, field = formula index.
    JudgedItems CheckFormulas(const QStringList& typed) const;

    // The names of the sorting and formula dialogs' fields in the item
    // history: the list an entry belongs to ("Reagents", "Products"), the
    // formula by its place in the equation ("Formula1", reactants first).
    static QString SortFieldName(int field);
    static QString FormulaFieldName(int field);

    // ---- What the window shows after each step ----------------------------
    // "Water : H2O": name padded to the longest name of its side, ": ",
    // formula.
    QStringList ReagentNameFormulas() const;
    QStringList ProductNameFormulas() const;

private:
    QString Text(int row) const;
    QString NameOf(int k) const;
    QStringList NameFormulas(int first, int count) const;

    AppState& state_;
    Services& services_;
    ActiveLevelLists lists_;
    ParsedEquation equation_;
    QString text_;
    QString task_;
    StepCycle steps_;
    bool refused_ = false;
    int replacedRowsToTell_ = 0;
};
