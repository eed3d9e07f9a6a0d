#include "modules/equations/ActiveLevelLists.h"

#include "app/LineFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The four groups of a level file read field by field, or nothing when the
// file does not fit.
std::optional<std::array<QStringList, 4>> ReadGroups(const QStringList& lines,
                                                     const QString& header) {
    if (lines.isEmpty() || LineFile::Item(lines.first()) != header)
        return std::nullopt;
    std::array<QStringList, 4> groups;
    qsizetype next = 1;
    for (QStringList& group : groups) {
        if (next >= lines.size() || !LineFile::IsIntegerItem(lines.at(next)))
            return std::nullopt;
        const int n = LineFile::IntegerItem(lines.at(next++));
        if (n < 0 || n > lines.size() - next)
            return std::nullopt;
        for (int k = 0; k < n; ++k) {
            const QString equation = LineFile::Item(lines.at(next++));
            if (equation.trimmed().isEmpty())
                return std::nullopt;
            group.append(equation);
        }
    }
    return groups;
}

} // namespace

ActiveLevelLists::Source ActiveLevelLists::Reload(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(kind_.activeFileName);
    if (!QFileInfo::exists(path)) {
        for (int level = 0; level < 4; ++level)
            lists_.at(static_cast<size_t>(level)) = kind_.BuiltInList(level);
        return Source::BuiltIn;
    }
    const auto lines = LineFile::ReadLines(path);
    const auto groups = lines ? ReadGroups(*lines, kind_.header) : std::nullopt;
    if (!groups)
        return Source::Refused;
    lists_ = *groups;
    return Source::File;
}

const QStringList& ActiveLevelLists::list(int level) const {
    static const QStringList none;
    if (level < 0 || level >= 4)
        return none;
    return lists_.at(static_cast<size_t>(level));
}

namespace {

QString DrawRow(const QStringList& rows, RandomSource& random) {
    random.seedFromClock();
    if (rows.isEmpty())
        return {};
    const int n = static_cast<int>(rows.size());
    const int k = std::clamp(static_cast<int>(random.next() * n), 0, n - 1);
    return rows.at(k);
}

} // namespace

QString ActiveLevelLists::Draw(int level, RandomSource& random) const {
    const int lvl = std::clamp(level, 0, 3);
    return DrawRow(list(lvl).isEmpty() ? kind_.BuiltInList(lvl) : list(lvl), random);
}

QString ActiveLevelLists::DrawBuiltIn(int level, RandomSource& random) const {
    return DrawRow(kind_.BuiltInList(std::clamp(level, 0, 3)), random);
}
