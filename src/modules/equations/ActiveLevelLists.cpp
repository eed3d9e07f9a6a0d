/*
 * Keeps the four level lists an equation exercise draws from and draws rows out of them. Reload
 * must run before a draw: it fills the lists from the module's active file, or from the built-in
 * lists when there is no file. Draw picks a random row, and DrawLevelEquation swaps a row that
 * cannot be prepared for a built-in one. DueLevelEquation offers due practice items first.
 */
#include "modules/equations/ActiveLevelLists.h"

#include "app/LineFile.h"
#include "app/PracticeRun.h"
#include "modules/equations/EquationLevelSet.h"
#include "modules/equations/LevelEquation.h"

#include <QDir>
#include <QFileInfo>

// path_ is updated even when the file is then refused, so filePath always names the file last
// looked for.
ActiveLevelLists::Source ActiveLevelLists::Reload(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(kind_.activeFileName);
    path_ = path;
    // Clearing countedLines_ here forces a recount as soon as a file appears again, even if its
    // content matches the last file counted.
    if (!QFileInfo::exists(path)) {
        for (int level = 0; level < 4; ++level)
            lists_.at(static_cast<size_t>(level)) = kind_.BuiltInList(level);
        unusable_ = 0;
        countedLines_.clear();
        return Source::BuiltIn;
    }
    fault_ = {};
    const auto lines = LineFile::ReadLines(path);
    // When the file cannot be read, FromLines is not called, so the result is Refused with an
    // empty fault_.
    const auto set = lines ? EquationLevelSet::FromLines(
                                 *lines, kind_.header, EquationLevelSet::Reading::Exercise, &fault_)
                           : std::nullopt;
    // A refused file leaves lists_ untouched. On the very first exercise the lists are still
    // empty, and DrawnList then falls back to the built-in lists.
    if (!set)
        return Source::Refused;
    for (auto& list : lists_)
        list.clear();
    // Reading::Exercise reads only the groups of levels 0 to 3, so set->level(row) always indexes
    // inside the four-element array.
    for (int row = 0; row < set->size(); ++row)
        lists_.at(static_cast<size_t>(set->level(row))).append(set->equation(row));
    // Counted once per content of the file, not before every exercise.
    if (*lines != countedLines_) {
        countedLines_ = *lines;
        unusable_ = 0;
        for (const QStringList& list : lists_)
            for (const QString& equation : list)
                unusable_ += PrepareLevelEquation(equation, 0) ? 0 : 1;
    }
    return Source::File;
}

// exerciseNo 1 or lower starts a new test and resets told_. Example: exercise 1 is not replaced
// and gives false; exercise 3 is replaced and gives true; exercise 5 is replaced again and gives
// false.
bool ActiveLevelLists::TellReplaced(bool replaced, int exerciseNo) {
    if (exerciseNo <= 1)
        told_ = false;
    if (!replaced || told_)
        return false;
    told_ = true;
    return true;
}

const QStringList& ActiveLevelLists::list(int level) const {
    // A static empty list, so a level outside 0..3 still gets a reference that stays valid.
    static const QStringList none;
    if (level < 0 || level >= 4)
        return none;
    return lists_.at(static_cast<size_t>(level));
}

namespace {

QString DrawRow(const QStringList& rows, RandomSource& random) {
    // The generator is reseeded on every call, even when the list turns out to be empty.
    random.seedFromClock();
    if (rows.isEmpty())
        return {};
    const int n = static_cast<int>(rows.size());
    // The clamp keeps k within 0..n-1 whatever next() returns. For example, with n = 12 a value of
    // 0.5 gives row 6, and 1.0 would give 12, which is held at 11.
    const int k = std::clamp(static_cast<int>(random.next() * n), 0, n - 1);
    return rows.at(k);
}

} // namespace

// The level is clamped to 0..3 first. The returned reference points either into lists_ or to the
// kind's built-in list.
const QStringList& ActiveLevelLists::DrawnList(int level) const {
    const int lvl = std::clamp(level, 0, 3);
    return list(lvl).isEmpty() ? kind_.BuiltInList(lvl) : list(lvl);
}

// The lists are reloaded on a copy so this object's lists, fault and counts stay as they are. The
// result is returned by value because the copy dies on return.
QStringList ActiveLevelLists::DrawnListAfterReload(const QString& dataFolder, int level) const {
    ActiveLevelLists reloaded = *this;
    reloaded.Reload(dataFolder);
    return reloaded.DrawnList(level);
}

QString ActiveLevelLists::Draw(int level, RandomSource& random) const {
    return DrawRow(DrawnList(level), random);
}

QString ActiveLevelLists::DrawBuiltIn(int level, RandomSource& random) const {
    return DrawRow(kind_.BuiltInList(std::clamp(level, 0, 3)), random);
}

LevelEquation DrawLevelEquation(const ActiveLevelLists& lists, int level, int langIndex,
                                RandomSource& random) {
    LevelEquation drawn;
    drawn.text = lists.Draw(level, random);
    if (auto eq = PrepareLevelEquation(drawn.text, langIndex)) {
        drawn.equation = *eq;
        return drawn;
    }
    // The built-in draw reseeds and uses the same generator as the first draw.
    drawn.replaced = true;
    // The built-in lists hold only equations that qualify.
    drawn.text = lists.DrawBuiltIn(level, random);
    if (auto eq = PrepareLevelEquation(drawn.text, langIndex))
        drawn.equation = *eq;
    return drawn;
}

std::optional<LevelEquation> DueLevelEquation(const ActiveLevelLists& lists, int level,
                                              AppState& state) {
    const QStringList& rows = lists.DrawnList(level);
    // Each due item is taken out of state, whether it is used or not. Items the list no longer
    // holds, or that fail to prepare, are therefore dropped for good.
    while (const auto due = TakeDueItem(state)) {
        if (!rows.contains(*due))
            continue;
        if (auto eq = PrepareLevelEquation(*due, state.LangIndex))
            return LevelEquation{*eq, *due, false};
    }
    return std::nullopt;
}
