#pragma once

#include "modules/formulas/FormulaData.h"
#include "modules/formulas/FormulaExercise.h"
#include "modules/formulas/FormulaLevelSet.h"

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <QTemporaryDir>

// The row of a formula in a level's built-in table, -1 when not there.
inline int BuiltInRow(int level, const QString& formula) {
    const QStringList& table = FormulaData::BuiltInTable(level);
    for (qsizetype i = 0; i < table.size(); ++i)
        if (table.at(i).section(u',', 0, 0) == formula)
            return static_cast<int>(i);
    return -1;
}

// Scripts the two random numbers of a draw: the record of the working list
// and the order of the question (1: the Symbol1 component first).
inline void ScriptDraw(ScriptedRandom& random, const FormulaLevelSet& lists, int level,
                       const QString& formula, int order = 1) {
    const QStringList& list = lists.list(level);
    qsizetype row = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).section(u',', 0, 0) == formula)
            row = i;
    random.push((static_cast<double>(row) + 0.5) / static_cast<double>(list.size()));
    random.push(order == 1 ? 0.75 : 0.25);
}

// The entries of a pupil who knows the answer, symbols in the formula's order.
inline FormulaAnswer RightAnswer(const CompoundRecord& r, int lang) {
    FormulaAnswer a;
    a[FormulaField::Symbol1] = r.Symbol1;
    a[FormulaField::Symbol2] = r.Symbol2;
    a[FormulaField::Valence1] = QString::number(FormulaData::ValenceNumber(r.Valence1));
    a[FormulaField::Valence2] = QString::number(FormulaData::ValenceNumber(r.Valence2));
    a[FormulaField::Formula] = r.Formula;
    a[FormulaField::Name] = FormulaExercise::NameAlternatives(r.Name(lang)).constFirst();
    return a;
}

// A language, a level, a temporary data folder and scripted services.
struct FormulaFixture {
    explicit FormulaFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.DataFolder = dir.path();
    }
    const FormulaDrawn& Draw(const QString& formula, int order = 1) {
        ScriptDraw(ts.random, lists, state.LevelIndex, formula, order);
        return exercise.Draw();
    }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    FormulaLevelSet lists;
    FormulaExercise exercise{state, ts.services, lists};
};
