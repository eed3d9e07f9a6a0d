/*
 * Shared helpers for the reaction exercise tests. A fixture wires an exercise to an app state and
 * to scripted test services. DrawRow scripts the next random value so that Draw lands on a chosen
 * row, and DrawEquation finds a row by its text in the list of the fixture's level. Sum and
 * FirstWrong read the judged items an exercise returns.
 */
#pragma once

// The fixture and helpers of the reaction exercise's rule tables.

#include "modules/reactions/ReactionData.h"
#include "modules/reactions/ReactionExercise.h"

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A language, a level and scripted services; draws chosen rows.
struct ReactionFixture {
    explicit ReactionFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.ExerciseNo = 1;
        state.ExerciseTotal = 1;
    }
    const ReactionDrawn& DrawRow(int row) {
        // (row + 0.5) / count falls in the middle of the row's share of [0, 1). For example, row 0
        // of 47 drawable rows gives 0.5/47, which stays clear of either edge.
        ts.random.push((row + 0.5) / ReactionExercise::DrawnRowCount(state.LevelIndex));
        return exercise.Draw();
    }
    // Draws the equation from the list of the fixture's level.
    const ReactionDrawn& DrawEquation(const QString& equation) {
        const ReactionData& data = ReactionData::Get();
        const auto& list = state.LevelIndex == 3 ? data.levelMaxEquations() : data.equations();
        for (int row = 0; row < list.size(); ++row)
            if (list.at(row).equation == equation)
                return DrawRow(row);
        ADD_FAILURE() << "not in the list: " << equation.toStdString();
        // On failure it falls back to the current draw, so the caller still gets a reference.
        return exercise.current();
    }

    // The exercise is declared after state and ts because it is built from them, and members are
    // initialised in declaration order.
    AppState state;
    TestServices ts;
    ReactionExercise exercise{state, ts.services};
};

inline int Sum(const JudgedItems& items, bool right) {
    return std::accumulate(items.begin(), items.end(), 0, [right](int sum, const JudgedItem& j) {
        // With right true this adds the rightWeight of each right item, and with right false the
        // wrongWeight of each wrong item. Items on the other side add 0.
        return sum + (j.right != right ? 0 : right ? j.rightWeight : j.wrongWeight);
    });
}

inline const JudgedItem* FirstWrong(const JudgedItems& items) {
    for (const JudgedItem& j : items)
        if (!j.right)
            return &j;
    return nullptr;
}

} // namespace
