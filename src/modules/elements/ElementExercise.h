#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "modules/elements/ElementLevelSet.h"
#include "modules/elements/ElementRecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The answer fields of the element exercise, in the order they are judged
// (the group number last: it is typed beside the main-group option and
// judged with the group). The control names in comments.
enum class ElementField {
    Name,          // TxtName
    Symbol,        // TxtSymbol
    AtomicNumber,  // TxtZ
    MassNumber,    // TxtA
    MaterialType,  // FraArt: OptMNH0 metal … OptMNH3
    StateOfMatter, // Frame2: OptAgg0 solid, OptAgg1 liquid, OptAgg2 gaseous
    Period,        // TxtPeriod
    Group,         // Frame4: Optgrp0 main group, Optgrp1 transition group
    Radioactivity, // Frame3: Optrad0 no, Optrad1 yes
    GroupNumber,   // TxtGroup
    Count
};

// What the pupil entered in the answer dialog, box by box; a choice among
// options holds the number of the chosen option (FieldAnswer::option).
using ElementAnswer = FieldAnswer<ElementField>;
inline constexpr FieldNames<FieldCount<ElementField>> ElementFieldNames = {
    "Name",          "Symbol", "AtomicNumber", "MassNumber",    "MaterialType",
    "StateOfMatter", "Period", "Group",        "Radioactivity", "GroupNumber"};
static_assert(EveryFieldNamed(ElementFieldNames));

// The field of a judged item of the element exercise.
inline ElementField ElementFieldOf(const JudgedItem& item) {
    return static_cast<ElementField>(item.field);
}

// The drawn exercise: the record, the kind of question and what the dialog
// and the task sentence show.
struct ElementDrawn {
    int row = 0;
    // 1: the symbol is shown and the name is asked; 0: the other way round.
    int kind = 1;
    ElementRecord element;
    QString taskSentence;
    QString shownName;   // TxtName when kind 0
    QString shownSymbol; // TxtSymbol when kind 1
    bool levelFileRefused = false;
};

// The texts and pictures of the solution panel.
struct ElementSolution {
    QString name;   // "Iron (Eisen, fer)"
    QString symbol; // padded on the left to two characters
    QString atomicNumber;
    QString massNumber;
    QString materialLine;
    QString stateLine;
    QString periodLine;
    QString groupLine;
    QString radioactivityLine;
    int pictureEntry = 0; // sample picture list entry, 0 for none
    QString mainGroupsCaption;
    QString transitionGroupsCaption;
    std::optional<std::pair<int, int>> marker; // top left of the yellow box
};

// Where the position marker of atomic number z sits on the periodic-table
// outline; no value for an atomic number outside the table.
std::optional<std::pair<int, int>> LocationMarker(int z);

// The logic of the element exercise: draws, judges and explains. It knows no
// widgets; the dialogs show what it returns.
class ElementExercise {
public:
    // active: the active level set (the level editor's lists), reloaded here
    // before every exercise.
    ElementExercise(AppState& state, Services& services, ElementLevelSet& active);

    // Loads the active set from the data folder's level file, or the built-in
    // one when there is none. A file that does not fit is reported and the
    // built-in set is used, so an exercise can always be drawn. Returns false
    // when the file was refused.
    bool LoadActiveSet();

    // Seeds, loads the active set, draws the row and the kind of question
    // (in this order) and builds the task sentence. In a practice test the
    // due items come first (TakeDueItem): a due element the level holds is
    // drawn without a random number for its row. SkipErrors was cleared by
    // the start of the test or by Next (TestCycle).
    ElementDrawn Draw();
    // The symbols of the elements the current level draws from in the active
    // set: an exercise's key in the item history is its element's symbol.
    QStringList LevelItems() const;

    const ElementDrawn& current() const { return drawn_; }

    // Which items the current level asks.
    bool Asks(ElementField field) const;

    // Judges every asked item in order; counts are not touched. The field of
    // each item is its ElementField; a wrong item carries the message and the
    // correction (text for a box, option for a frame).
    JudgedItems Check(const ElementAnswer& answer) const;

    ElementSolution Solution() const;

    // The name line of the solution in language langIndex: the name
    // capitalised, then the other two in brackets ("Iron (Eisen, fer)").
    static QString SolutionName(const ElementRecord& element, int langIndex);

private:
    QString Text(int row) const;
    // "!" as the language sets it after the name or number a message ends in.
    QString Bang() const;
    QString Art(bool capital) const;

    AppState& state_;
    Services& services_;
    ElementLevelSet& active_;
    ElementDrawn drawn_; // Whether the pupil was told that the active level file held records in
    // their former form.
    bool mendedTold_ = false;
};
