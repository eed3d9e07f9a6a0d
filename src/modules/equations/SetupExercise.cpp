/*
 * Runs the setting-up exercise without widgets. Draw reloads the level lists, takes a due equation
 * or draws one, and keeps the parsed equation, its stored row and a task sentence describing it.
 * The sorting and formula dialogs then ask for names, labels and layout, and hand back what the
 * pupil did to be judged against that equation. StepCycle tracks the step, and Next draws the
 * following exercise when the cycle says one begins. Every name list is rebuilt from equation_ on
 * each call, reactants first, so Draw must have run before any of them is used.
 */
#include "modules/equations/SetupExercise.h"
#include "chem/EquationRows.h"

#include "app/TextTable.h"
#include "chem/EquationData.h"
#include "chem/LanguageHelpers.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/LevelEquation.h"

#include <algorithm>

namespace {

// Starts at 1, so an empty list or all-empty labels still give a width of one character.
int Longest(const QStringList& texts) {
    qsizetype longest = 1;
    for (const QString& t : texts)
        longest = std::max(longest, t.size());
    return static_cast<int>(longest);
}

} // namespace

// Each label column is CharWidth per character, and each box adds 1680 form units to it. Example:
// a = 6, b = 8 gives leftBoxWidth 105*6+1680 = 2310, rightBoxLeft 120+2310+105 = 2535,
// rightBoxWidth 840+1680 = 2520 and dialogWidth 2535+840+1890 = 5265.
FormulaDialogLayout FormulaDialogLayout::Compute(int a, int b, int reactantCount,
                                                 int productCount) {
    a = std::max(a, 1);
    b = std::max(b, 1);
    FormulaDialogLayout l;
    // Row counts are clamped to 0..MaxRows, so a longer side cannot make the boxes taller than
    // four rows.
    l.reagentRows = std::clamp(reactantCount, 0, MaxRows);
    l.productRows = std::clamp(productCount, 0, MaxRows);
    l.leftBoxWidth = CharWidth * a + 1680;
    l.rightBoxLeft = BoxLeft + l.leftBoxWidth + 105;
    l.rightBoxWidth = CharWidth * b + 1680;
    // The height follows the longer side: 3 reagents and 2 products give 375*3+500 = 1625.
    l.boxHeight = RowStep * std::max(l.reagentRows, l.productRows) + 500;
    l.reagentLabelLeft = BoxLeft + 105;
    l.reagentLabelWidth = CharWidth * a + 105;
    l.reagentBoxLeft = l.reagentLabelLeft + CharWidth * a + 210;
    l.productLabelLeft = l.rightBoxLeft + 90;
    l.productLabelWidth = CharWidth * b + 105;
    l.productBoxLeft = l.productLabelLeft + CharWidth * b + 210;
    l.label1Left = BoxLeft + 105;
    l.label2Left = l.rightBoxLeft + 105;
    l.dialogWidth = l.rightBoxLeft + CharWidth * b + 1890;
    // OK ends 1200 units before the right edge and sits 105 units below the boxes; the dialog's
    // height adds the button and a 145-unit margin.
    l.okLeft = l.dialogWidth - 1200;
    l.okTop = BoxTop + l.boxHeight + 105;
    l.dialogHeight = l.okTop + OkHeight + 145;
    return l;
}

SetupExercise::SetupExercise(AppState& state, Services& services)
    : state_(state), services_(services), lists_(EquationLevelFileKind::SettingUp()),
      steps_(state) {}

QString SetupExercise::Text(int row) const {
    return EquationData::Text(state_, row);
}

bool SetupExercise::Draw() {
    // The lists are reloaded at every draw, so a changed level file counts from the next exercise
    // on. refused_ keeps the refusal, but an exercise is still drawn.
    refused_ = lists_.Reload(state_.DataFolder) == ActiveLevelLists::Source::Refused;
    // In a practice test an equation due from the item history comes first; only without one is a
    // random draw made from the level lists.
    const std::optional<LevelEquation> due = DueLevelEquation(lists_, state_.LevelIndex, state_);
    LevelEquation drawn =
        due ? *due
            : DrawLevelEquation(lists_, state_.LevelIndex, state_.LangIndex, services_.random);
    equation_ = drawn.equation;
    text_ = drawn.text;
    // The count of unusable rows is kept only when TellReplaced approves it for this draw and
    // exercise number; otherwise it is 0 and nothing is reported.
    replacedRowsToTell_ =
        lists_.TellReplaced(drawn.replaced, state_.ExerciseNo) ? lists_.unusableRows() : 0;
    // The sentence is built after equation_ is set because it describes that equation. The step
    // cycle then starts over with StepCount steps.
    task_ = DescribeReaction(equation_, state_, services_.random);
    steps_.BeginExercise(StepCount);
    return !refused_;
}

// When the cycle reaches a new exercise it is drawn here, so the new equation is in place when
// Next returns. The refusal from that draw is read through levelFileRefused().
NextStep SetupExercise::Next() {
    const NextStep next = steps_.Next();
    if (next == NextStep::NewExercise)
        Draw();
    return next;
}

QString SetupExercise::NameOf(int k) const {
    return CapitalizeFirst(equation_.FormulaNames.at(static_cast<size_t>(k)));
}

QStringList SetupExercise::Names() const {
    QStringList names;
    for (int k = 0; k < equation_.FormulaCount(); ++k)
        names.append(NameOf(k));
    return names;
}

QStringList SetupExercise::ReagentNames() const {
    return Names().mid(0, equation_.ReactantCount);
}

QStringList SetupExercise::ProductNames() const {
    return Names().mid(equation_.ReactantCount);
}

// Ten swaps move a random entry among the first n-1 to the end. r = int(random*(n-1)) is clamped
// to 0..n-2, so a random value of 1 cannot pick the last entry. With n = 1 the range is 0..0 and
// the list is left unchanged.
QStringList SetupExercise::ShuffledNames() const {
    QStringList names = Names();
    const int n = static_cast<int>(names.size());
    if (n == 0)
        return names;
    for (int swap = 0; swap < 10; ++swap) {
        const int r =
            std::clamp(static_cast<int>(services_.random.next() * (n - 1)), 0, std::max(n - 2, 0));
        names.swapItemsAt(r, n - 1);
    }
    return names;
}

// Any name not among the reagents counts as a product, including a name found in neither list.
SortTarget SetupExercise::TargetOf(const QString& name) const {
    return ReagentNames().contains(name) ? SortTarget::Reagents : SortTarget::Products;
}

// The field is the SortTarget value, 0 or 1. A right drop carries the name and row so the dialog
// moves that entry. A wrong one is unmarked, shown mid-screen and leaves the entry where it is.
JudgedItem SetupExercise::JudgeDrop(int row, const QString& name, SortTarget target) const {
    const bool reagents = target == SortTarget::Reagents;
    const int field = static_cast<int>(target);
    if ((reagents ? ReagentNames() : ProductNames()).contains(name)) {
        JudgedItem item = RightItem(field);
        item.correctionText = name;
        item.correctionOption = row;
        item.applyCorrection = true;
        return item;
    }
    JudgedItem item =
        WrongItem(field,
                  FrenchArticle(state_, name, true) +
                      Text(reagents ? EquationRow::IsNotAReactant : EquationRow::IsNotAProduct),
                  Text(EquationRow::Stop));
    item.messageAtScreenMiddle = true;
    item.marked = false;
    item.applyCorrection = false;
    return item;
}

// Items come out in reverse row order, each with its row in left as correctionOption and its name
// as the correction, so three leftovers yield rows 2, 1, 0.
JudgedItems SetupExercise::JudgeLeftovers(const QStringList& left) const {
    JudgedItems items;
    for (qsizetype r = left.size() - 1; r >= 0; --r) {
        const QString& name = left.at(r);
        const SortTarget target = TargetOf(name);
        JudgedItem item =
            WrongItem(static_cast<int>(target),
                      FrenchArticle(state_, name, true) + Text(target == SortTarget::Reagents
                                                                   ? EquationRow::IsAReactantOf
                                                                   : EquationRow::IsAProductOf),
                      Text(EquationRow::Stop), name);
        item.correctionOption = static_cast<int>(r);
        items.push_back(item);
    }
    return items;
}

// Each label is the capitalised name followed by the language's colon mark; the lengths of these
// labels are the a and b of the layout.
QStringList SetupExercise::ReagentLabels() const {
    QStringList labels;
    for (const QString& name : ReagentNames())
        labels.append(name + PunctuationMark(state_, u':'));
    return labels;
}

QStringList SetupExercise::ProductLabels() const {
    QStringList labels;
    for (const QString& name : ProductNames())
        labels.append(name + PunctuationMark(state_, u':'));
    return labels;
}

// Each side's width comes only from its own longest label, so a long product name widens the right
// box alone.
FormulaDialogLayout SetupExercise::FormulaLayout() const {
    return FormulaDialogLayout::Compute(Longest(ReagentLabels()), Longest(ProductLabels()),
                                        equation_.ReactantCount, equation_.ProductCount);
}

// A formula is right only when the typed text matches it exactly and case-sensitively. A box
// missing from typed counts as wrong, and every wrong item carries the correct formula as its
// correction.
JudgedItems SetupExercise::CheckFormulas(const QStringList& typed) const {
    JudgedItems items;
    for (int k = 0; k < equation_.FormulaCount(); ++k) {
        const QString& formula = equation_.Formulas.at(static_cast<size_t>(k));
        if (k < typed.size() && typed.at(k) == formula) {
            items.push_back(RightItem(k));
            continue;
        }
        const QString name = equation_.FormulaNames.at(static_cast<size_t>(k));
        items.push_back(WrongItem(k,
                                  Text(EquationRow::TheChemicalFormula) +
                                      FrenchArticle(state_, name, false) + Text(EquationRow::Is) +
                                      formula + PunctuationMark(state_, u'!'),
                                  Text(EquationRow::Stop), formula));
    }
    return items;
}

// Names are padded to the longest name of this side only, so the colons line up within a side:
// "Water" and "Oxygen" are both padded to 6 characters.
QStringList SetupExercise::NameFormulas(int first, int count) const {
    QStringList names;
    for (int k = first; k < first + count; ++k)
        names.append(NameOf(k));
    const int w = Longest(names);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString name = names.at(i);
        lines.append(PadRight(name, w) + PunctuationMark(state_, u':') + u' ' +
                     equation_.Formulas.at(static_cast<size_t>(first + i)));
    }
    return lines;
}

QStringList SetupExercise::ReagentNameFormulas() const {
    return NameFormulas(0, equation_.ReactantCount);
}

QStringList SetupExercise::ProductNameFormulas() const {
    return NameFormulas(equation_.ReactantCount, equation_.ProductCount);
}

// Any field other than Products, including an out-of-range value, is named "Reagents".
QString SetupExercise::SortFieldName(int field) {
    return static_cast<SortTarget>(field) == SortTarget::Products ? QStringLiteral("Products")
                                                                  : QStringLiteral("Reagents");
}

// Fields count from 0 and names from 1: field 0 gives "Formula1".
QString SetupExercise::FormulaFieldName(int field) {
    return QStringLiteral("Formula%1").arg(field + 1);
}
