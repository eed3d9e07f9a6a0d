#pragma once

#include <QString>

// The texts of the item history and the practice of mistakes (the level
// dialog's choice, its messages, the history file's problems), in the text
// table of FrmPracticeData.
namespace PracticeText {

enum Row {
    PractiseMistakes = 0, // the level dialog's check box
    PracticeTitle,        // title of the practice messages
    NothingDue,
    DamagedLines,      // %1 the file, %2 how many lines, %3 the first
    UnreadableHistory, // %1 the file
    WaitingHistory,    // %1 exercises whose outcome waits to be saved
    NotHistoryLine,    // a problem of zolvek-scores --items
    // The score table's list of the items not learnt yet.
    WeakSpots,
    ItemColumn,
    WrongColumn,
    LastWrongColumn,
    DueNextColumn,
    DueYes,
    NothingToPractise,
};

// Row row in the language langIndex (0 German, 1 French, 2 English).
QString Text(int langIndex, int row);

} // namespace PracticeText
