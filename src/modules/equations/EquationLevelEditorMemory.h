#pragma once

#include "modules/equations/EquationLevelSet.h"

#include <QString>

#include <optional>

// What a level editor shows, kept for the whole run: a teacher who leaves the
// module window and comes back finds the set as it was left, saved or not.
// Owned by the application and handed to each new module window.
struct EquationLevelEditorMemory {
    std::optional<EquationLevelSet> set; // empty until the editor was first closed
    QString lastFileName;
};
