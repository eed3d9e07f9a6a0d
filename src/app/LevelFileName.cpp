/*
 * Both functions judge only the file name, and accept the extension only after at least one other
 * character.
 */
#include "app/LevelFileName.h"

#include <QFileInfo>

QString LevelFileSaveName(const QString& chosen, const QString& extension) {
    const QString name = QFileInfo(chosen).fileName();
    if (name.size() > extension.size() && name.endsWith(extension))
        return chosen;
    return chosen + extension;
}

QString LevelFileProposedName(const QString& lastChosen, const QString& extension) {
    const QString name = QFileInfo(lastChosen).fileName();
    // A path "/lv/set1.ern" proposes "set1.ern"; ".ern" proposes nothing.
    if (name.size() > extension.size() && name.endsWith(extension))
        return name;
    return {};
}
