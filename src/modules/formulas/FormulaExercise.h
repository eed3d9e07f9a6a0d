#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "modules/formulas/CompoundRecord.h"
#include "modules/formulas/FormulaLevelSet.h"

#include <QLine>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The boxes of the answer dialog, as JudgedItem::field.
enum class FormulaField {
    Symbol1,  // TxtSym1(0)
    Symbol2,  // TxtSym2(0)
    Valence1, // TxtSym1(1), under the first symbol box
    Valence2, // TxtSym2(1)
    Formula,  // TxtFormel
    Name,     // TxtNumm
    Count
};

inline constexpr std::size_t FormulaFieldCount = FieldCount<FormulaField>;

// What the boxes of the answer dialog hold.
using FormulaAnswer = FieldAnswer<FormulaField>;
// The fields' names in the item history.
inline constexpr FieldNames<FormulaFieldCount> FormulaFieldNames = {
    "Symbol1", "Symbol2", "Valence1", "Valence2", "Formula", "Name"};
static_assert(EveryFieldNamed(FormulaFieldNames));

// The drawn exercise.
struct FormulaDrawn {
    CompoundRecord record;
    int index = 0;
    QString name;             // field 2 + language, alternatives included
    QString component1Name;   // ComponentName(Symbol1)
    QString component2Name;   // ComponentName(Symbol2)
    bool symbol1First = true; // the question names the Symbol1 component first
    QString question;
    bool levelFileRead = false;    // the default level-set file replaced the lists
    bool levelFileRefused = false; // the default level-set file did not fit
    bool fromBuiltIn = false;      // the working list was empty
};

// The solution panel after the check.
struct FormulaSolution {
    QString symbol1;  // RtfS1: the first symbol box as it stands
    QString symbol2;  // RtfS2
    QString valence1; // LblV1, LblV2: the valence boxes
    QString valence2;
    QString exchanged1; // LblV3, LblV4: crossed over
    QString exchanged2;
    QString simplified1; // LblV5, LblV6
    QString simplified2;
    QString formula;       // RtfFormel
    QString exceptionNote; // LblAusnahme: R(15) or empty
    QString name;          // LbLNumm, first letter capitalised
};

// Halves both when both are even, then divides both by 3 when both are
// divisible by 3; nothing more.
std::pair<int, int> SimplifyValences(int k, int m);

// The two green arrows of Pic1 for the symbols as the pupil's boxes show
// them (A first, B second), shaft first, then three lines of its head.
QList<QLine> CrossingArrowLines(const QString& symbolA, const QString& symbolB);

// The formula exercise: draws a compound of the working list of the level,
// asks for it, judges the answer and gives the six-step solution. It knows no
// widgets.
class FormulaExercise {
public:
    // lists: the working level set, shared with the level editor; it is
    // replaced by the data folder's default level-set file before each draw.
    FormulaExercise(AppState& state, Services& services, FormulaLevelSet& lists);

    enum class DefaultSet { None, Read, Refused };
    // Reads "DefaultBuildData.for" when the data folder holds it; a file that
    // does not fit is reported and the lists stay as they were.
    DefaultSet ReadDefaultLevelSet();

    // Reads the default level set, seeds, draws the record of the level and
    // the order of the question (in this order). In a practice test the due
    // items come first (TakeDueItem): a due formula the level holds is drawn
    // without a random number. SkipErrors was cleared by the start of the
    // test or by Next (TestCycle).
    const FormulaDrawn& Draw();
    // The formulas of the current level's records (an item's key in the
    // item history).
    QStringList LevelItems() const;
    const FormulaDrawn& current() const { return drawn_; }

    // The question for the drawn record; order 0 names the Symbol2
    // component first, 1 the Symbol1 component.
    QString BuildFormulaQuestion(int order) const;

    // Whether the name is asked (levels 0 to 2).
    bool AsksName() const { return state_.LevelIndex < 3; }

    // Judges the answer in the order of the checks: symbols, valences (of the
    // corrected symbol boxes), formula, name. Counters are not touched.
    JudgedItems Check(const FormulaAnswer& answer) const;

    // The boxes as the judged items leave them.
    static FormulaAnswer Corrected(FormulaAnswer answer, const JudgedItems& items);

    // The solution from the boxes after the check.
    FormulaSolution Solution(const FormulaAnswer& shown) const;

    // The accepted names of a full name: split at " oder ", " ou " or " or "
    // (the last of them found decides), else the name itself.
    static QStringList NameAlternatives(const QString& fullName);

    // A field's name in the item history.
    static QString FieldName(FormulaField field);

private:
    const QStringList& LevelRecords() const;
    QString Text(int row) const;
    QString QuestionPart(const QString& name, const QString& valence) const;
    QString CheckArticle(const QString& name) const;

    AppState& state_;
    Services& services_;
    FormulaLevelSet& lists_;
    FormulaDrawn drawn_;
    // Whether the pupil was told that the active level file held records in
    // their former form.
    bool mendedTold_ = false;
};
