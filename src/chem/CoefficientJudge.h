#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the coefficient boxes, without any widget: what typing leaves in
// a box, which trial coefficient a box stands for, how OK judges the boxes and
// what the hint reveals.
namespace CoefficientJudge {

// The largest coefficient a box holds.
inline constexpr int MaxBoxValue = 999;

// What a box holds after the pupil typed `text`: nothing when it reads below
// 1 (empty, "0", "-2", "0.5", letters), "999" when it reads above 999, else
// the text unchanged. No value means "leave the box as it is".
std::optional<QString> ValidatedBoxText(const QString& text);

// The trial coefficient of a box: 1 when empty, else its number rounded
// half to even.
int TrialCoefficient(const QString& text);

// Judges the boxes against the right coefficients (formula i has box i, the
// item's field). Every box yields two items, each counting 1: first whether
// a 1 was written (it must not be), then whether the value is right. The
// correction text of each item is what the box shows once it is handled.
JudgedItems Judge(const AppState& state, const QStringList& boxTexts,
                  const QList<int>& coefficients, const QStringList& formulas);

// What the hint button says: the first wrong box, or that all are right.
struct Hint {
    bool allRight = true;
    int box = -1;
    QString message; // two-line form ("ó" line 1 "¥" line 2) when a box is wrong
    QString title;
};
Hint EquationHint(const AppState& state, const QStringList& boxTexts,
                  const QList<int>& trialCoefficients, const QList<int>& coefficients,
                  const QStringList& formulas);

// "2 H2 + O2 -> 2 H2O": the coefficient and a blank before a formula only
// when the coefficient exceeds 1.
QString BalancedEquationText(int reactantCount, const QList<int>& coefficients,
                             const QStringList& formulas);

// A box's name in the item history: "Coefficient1" for the first formula's.
QString FieldName(int box);

} // namespace CoefficientJudge
