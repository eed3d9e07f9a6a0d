#pragma once

#include "chem/EquationData.h"

#include <QString>
#include <QStringList>

// What tells the two equation modules' level sets apart: the file header, the
// active file, the extension, where the built-in lists live and the editor's
// names. Everything else about level sets is shared.
struct EquationLevelFileKind {
    QString editorName;     // objectName of the editor window
    QString header;         // first line of a level file
    QString activeFileName; // the set the exercises use, in DataFolder
    QString extension;      // with the dot
    EquationModule module;  // whose built-in lists
    int captionRow = 0;     // main text row before ": " + main row 131

    // The balancing module ("ErnData", "Ldata.ern").
    static const EquationLevelFileKind& Balancing();
    // The setting-up module ("EqnData", "Ldata.eqn").
    static const EquationLevelFileKind& SettingUp();

    // The built-in list of level 0..3 (empty for any other level).
    const QStringList& BuiltInList(int level) const;
};
