#pragma once

#include "app/AppState.h"

#include <QString>

// The language of a session as the start sequence leaves it: LangIndex
// (0 German, 1 French, 2 English) and the matching LangCode ("Ge", "Fr",
// "Br"). The text tables then answer in that language.
inline void SetLanguage(AppState& state, int langIndex) {
    state.LangIndex = langIndex;
    state.LangCode = langIndex == 0   ? QStringLiteral("Ge")
                     : langIndex == 1 ? QStringLiteral("Fr")
                                      : QStringLiteral("Br");
}

// A fresh state in one language, at a level.
inline AppState StateIn(int langIndex, int levelIndex = 0) {
    AppState state;
    SetLanguage(state, langIndex);
    state.LevelIndex = levelIndex;
    return state;
}
