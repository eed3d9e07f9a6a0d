#pragma once

#include "app/AppState.h"
#include "app/FileMessages.h"
#include "app/Services.h"
#include "chem/ParsedEquation.h"
#include "modules/equations/EquationLevelFileKind.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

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

    // Rows of the levels read from the active file that no exercise can use
    // (PrepareLevelEquation refuses them): a draw replaces them by built-in
    // equations. 0 when the lists are the built-in ones.
    int unusableRows() const { return unusable_; }
    // The path of the active file read by the last Reload.
    const QString& filePath() const { return path_; }

    // Whether a draw should tell that rows of the active file are replaced:
    // true for the first replaced draw of a test (exercise 1 begins a new one),
    // so the pupil or teacher hears it once per test.
    bool TellReplaced(bool replaced, int exerciseNo);

    // Row int(random * rows) of the list of the given level, the generator
    // seeded from the clock first. An empty list (a refused file on the first
    // exercise, an empty group) falls back to the built-in list of the level.
    QString Draw(int level, RandomSource& random) const;
    // The same from the built-in list of the level.
    QString DrawBuiltIn(int level, RandomSource& random) const;
    // The equations Draw draws from at the given level: an exercise's key in
    // the item history is its equation as the list holds it.
    const QStringList& DrawnList(int level) const;
    // The list the next exercise will draw from at the given level: the
    // lists reloaded from dataFolder on a copy, this one left as it is.
    QStringList DrawnListAfterReload(const QString& dataFolder, int level) const;

private:
    const EquationLevelFileKind& kind_;
    std::array<QStringList, 4> lists_;
    FaultyLine fault_;
    QString path_;
    QStringList countedLines_; // the file the unusable rows were counted for
    int unusable_ = 0;
    bool told_ = false;
};

// Draws the equation of an exercise: a row of the level's active list, or,
// when that row does not qualify, a row of the level's built-in list.
// replaced tells whether the active row was refused.
struct LevelEquation {
    ParsedEquation equation;
    QString text;
    bool replaced = false;
};
LevelEquation DrawLevelEquation(const ActiveLevelLists& lists, int level, int langIndex,
                                RandomSource& random);

// In a practice test, the next due equation (TakeDueItem) that the level's
// list holds and an exercise can use; due equations the list no longer holds
// are passed over. Nothing when none is left: the exercise is drawn as usual.
std::optional<LevelEquation> DueLevelEquation(const ActiveLevelLists& lists, int level,
                                              AppState& state);
