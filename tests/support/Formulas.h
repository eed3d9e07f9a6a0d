#pragma once

#include <QString>
#include <QStringList>

// The formulas of an equation as the tables write it ("2 H2 + O2 -> 2 H2O"),
// split the way the equation parser does: at blanks, without separators and
// coefficients, without a leading "+" and the trailing gas-name marker "x".
inline QStringList FormulasOf(QString equation) {
    if (equation.endsWith(QLatin1Char('x')))
        equation.chop(1);
    QStringList formulas;
    for (QString word : equation.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('+')))
            word.remove(0, 1);
        bool letter = false;
        for (const QChar c : word)
            letter = letter || c.isLetter();
        if (letter)
            formulas << word;
    }
    return formulas;
}
