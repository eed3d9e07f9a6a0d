#pragma once

#include "app/AppState.h"
#include "chem/ParsedEquation.h"

#include <QList>
#include <QString>
#include <QStringList>

// One message of the coefficient dialog's diagnosis in the equation checker.
struct CheckerDiagnosis {
    QString text;
    QString title;
    bool approving = false; // the approving picture, at half the screen height
};

// Diagnoses the coefficients typed in the checker's coefficient dialog: a
// written 1, then the first element whose atoms differ, then every prime that
// divides all coefficients, else "All coefficients are correct!". boxTexts are
// the texts of the coefficient boxes (formula order); TrialCoefficients hold
// their values. titleRow is the equation text row of the title (2 "Stop!" for
// OK, 4 "Hint" for the hint button).
QList<CheckerDiagnosis> CheckForErrors(const AppState& state, const ParsedEquation& equation,
                                       const QStringList& boxTexts, int titleRow);

// The warning after "Solve" when the solution is one of several.
CheckerDiagnosis NotUniqueWarning(const AppState& state);
