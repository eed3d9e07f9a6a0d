#pragma once

#include "app/HistoryEvent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What this process changed in the data-folder files and no save has written
// yet (the disk was full, the folder could not be written). The loads show
// these changes over what the files hold; the next save of a file merges them
// into what is on disk at that moment, so that neither they nor the lines
// another process wrote in the meantime are lost.
struct UnsavedChanges {
    // The changes of one score block since it was read from the file.
    struct ScoreBlock {
        QStringList added;   // lines this process added, newest first
        QStringList removed; // lines of the file this process deleted
        bool operator==(const ScoreBlock&) const = default;
    };

    QString language;                    // a code Sprooch has yet to hold; empty: none
    QHash<QString, QStringList> options; // by record tag: name, level, number of exercises
    QHash<QString, ScoreBlock> scores;   // by block start tag
    QList<HistoryEvent> history;         // the item history's changes, in order

    bool isEmpty() const {
        return language.isEmpty() && options.isEmpty() && scores.isEmpty() && history.isEmpty();
    }
};
