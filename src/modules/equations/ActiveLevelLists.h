#pragma once

#include "app/FileMessages.h"
#include "app/Services.h"
#include "modules/equations/EquationLevelFileKind.h"

#include <QString>
#include <QStringList>

#include <array>

// The four level lists an equation exercise draws from. They are reloaded
// before every exercise from the module's active level file, or from the
// built-in lists when there is none, and keep their content when a file is
// refused.
class ActiveLevelLists {
public:
    enum class Source { BuiltIn, File, Refused };

    explicit ActiveLevelLists(const EquationLevelFileKind& kind) : kind_(kind) {}

    // Reads "Ldata.ern" / "Ldata.eqn" of dataFolder when it exists, as
    // EquationLevelSet reads it for an exercise: the header and the groups of
    // levels 0 to 3 (the excluded group is not read). A file with another
    // header, a count that is not a number or fewer lines than its counts
    // announce is Refused and changes nothing; fault() then names the line.
    Source Reload(const QString& dataFolder);
    const FaultyLine& fault() const { return fault_; }

    const QStringList& list(int level) const;

    // Row int(random * rows) of the list of the given level, the generator
    // seeded from the clock first. An empty list (a refused file on the first
    // exercise, an empty group) falls back to the built-in list of the level.
    QString Draw(int level, RandomSource& random) const;
    // The same from the built-in list of the level.
    QString DrawBuiltIn(int level, RandomSource& random) const;

private:
    const EquationLevelFileKind& kind_;
    std::array<QStringList, 4> lists_;
    FaultyLine fault_;
};
