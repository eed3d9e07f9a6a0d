/*
 * Builds the verdicts the exercise classes hand to the answer dialog, and adds them to the test's
 * counters; WrongItem starts from a RightItem, and JudgeItem picks one of the two by the verdict.
 */
#include "app/JudgedItem.h"

void CountJudgedItem(AppState& state, const JudgedItem& item) {
    if (item.right)
        state.CorrectCount += item.rightWeight;
    else
        state.ErrorCount += item.wrongWeight;
}

JudgedItem RightItem(int field, int weight) {
    JudgedItem item;
    item.field = field;
    item.right = true;
    item.rightWeight = weight;
    // Both weights get the same value, so a WrongItem built on it counts weight errors.
    item.wrongWeight = weight;
    // A right item leaves its field as it is.
    item.applyCorrection = false;
    return item;
}

JudgedItem WrongItem(int field, const QString& message, const QString& title,
                     const QString& correctionText, int weight) {
    // A wrong item is a right one turned round, with its message and correction.
    JudgedItem item = RightItem(field, weight);
    item.right = false;
    item.applyCorrection = true;
    item.message = message;
    item.title = title;
    item.correctionText = correctionText;
    return item;
}

JudgedItem JudgeItem(int field, bool right, const QString& message, const QString& title,
                     const QString& correctionText, int weight) {
    return right ? RightItem(field, weight)
                 : WrongItem(field, message, title, correctionText, weight);
}
