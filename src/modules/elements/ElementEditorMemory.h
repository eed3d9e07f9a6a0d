#pragma once

#include "modules/elements/ElementLevelGrid.h"

#include <QString>

#include <optional>

// What the element level editor shows, kept for the whole run: a teacher who
// leaves the module window and comes back finds the grid as it was left,
// built and saved or not. Owned by the application and handed to each new
// module window.
struct ElementEditorMemory {
    std::optional<ElementLevelGrid> grid; // empty until the editor was first closed
    QString lastChosen;
};
