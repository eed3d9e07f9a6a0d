#pragma once

#include "modules/formulas/FormulaLevelMarks.h"
#include "modules/formulas/FormulaLevelSet.h"

#include <QString>

// The formulas module's working level set and what its level editor shows,
// kept for the whole run and shared by every module window: the exercise
// draws from the lists, the editor builds them. Owned by the application.
struct FormulaEditorMemory {
    FormulaEditorMemory() {
        marks.setSelectedLevel(1);
        marks.MarkLevel(lists, 1);
    }

    FormulaLevelSet lists; // LstBuildAll
    FormulaLevelMarks marks;
    bool withHydrates = false; // ChkWater
    QString lastChosen;        // the last file chosen in a file dialog
    // Built or loaded since the default set was last written or reset.
    bool unapplied = false;
};
