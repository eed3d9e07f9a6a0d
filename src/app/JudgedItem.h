#pragma once

#include "app/AppState.h"

#include <QString>

#include <vector>

// One verdict of an answer dialog, in the order the dialog judges them. The
// exercise classes build these without knowing any widget; the answer-dialog
// base walks them: counts, marks, explains and corrects.
struct JudgedItem {
    // Where the verdict is shown and corrected: the dialog's own number for a
    // field (each module's exercise class names its fields with an enum).
    int field = 0;
    bool right = false;
    // What the item adds to CorrectCount when right and to ErrorCount when
    // wrong. Most items count 1; some count 2 or 6, a few count nothing when
    // right.
    int rightWeight = 1;
    int wrongWeight = 1;
    // For a wrong item: the message and its title.
    QString message;
    QString title;
    // The message of a wrong item stands 40 pixels below its field; a few sit
    // at half the screen height instead.
    bool messageAtScreenMiddle = false;
    // Whether the message offers "Skip errors".
    bool skipButton = true;
    // Whether a wrong item gets the red frame around its field.
    bool marked = true;
    // What the field shows once the item is handled (text box, option, count).
    // The dialog applies it; for a right item it is usually left empty.
    QString correctionText;
    int correctionOption = -1;
    bool applyCorrection = true;
};

using JudgedItems = std::vector<JudgedItem>;

// Adds one item to the counters of the test.
void CountJudgedItem(AppState& state, const JudgedItem& item);

// Shortcuts for the common cases.
JudgedItem RightItem(int field, int weight = 1);
JudgedItem WrongItem(int field, const QString& message, const QString& title,
                     const QString& correctionText = QString(), int weight = 1);
// RightItem or WrongItem, by the verdict.
JudgedItem JudgeItem(int field, bool right, const QString& message, const QString& title,
                     const QString& correctionText = QString(), int weight = 1);
