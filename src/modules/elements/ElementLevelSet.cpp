#include "modules/elements/ElementLevelSet.h"

#include "app/LevelFileName.h"
#include "app/LineFile.h"
#include "app/NumberText.h"
#include "modules/elements/ElementData.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

ElementLevelSet ElementLevelSet::BuiltIn() {
    return {ElementData::DefaultLevels(), ElementData::AllData()};
}

int ElementLevelSet::drawableCount(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= counts.size())
        return 0;
    const double n = std::floor(NumberValue(counts.at(levelIndex)));
    if (!(n > 0))
        return 0;
    return static_cast<int>(std::min<double>(n, static_cast<double>(records.size())));
}

int ElementLevelSet::levelOfRow(int row) const {
    for (int k = 0; k < 4 && k < counts.size(); ++k)
        if (NumberValue(counts.at(k)) > row)
            return k;
    return 3;
}

namespace ElementLevelFile {

namespace {
constexpr int CountLines = 4;
} // namespace

ReadResult Read(const QString& path) {
    ReadResult result;
    const std::optional<QStringList> lines = LineFile::ReadLines(path);
    if (!lines) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (lines->isEmpty() || LineFile::Item(lines->first()) != QLatin1String(Header)) {
        result.status = ReadStatus::WrongHeader;
        return result;
    }
    if (lines->size() < 1 + CountLines + ElementData::ElementCount) {
        result.status = ReadStatus::Incomplete;
        return result;
    }
    for (int k = 0; k < CountLines; ++k) {
        if (!LineFile::IsIntegerItem(lines->at(1 + k))) {
            result.status = ReadStatus::BadCount;
            return result;
        }
    }
    result.set.counts = lines->mid(1, CountLines);
    result.set.records = lines->mid(1 + CountLines, ElementData::ElementCount);
    result.status = ReadStatus::Ok;
    return result;
}

bool Write(const QString& path, const ElementLevelSet& set) {
    QStringList lines;
    lines.reserve(1 + set.counts.size() + set.records.size());
    lines << QString::fromLatin1(Header) << set.counts << set.records;
    return LineFile::WriteLines(path, lines);
}

QString ActivePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QString::fromLatin1(ActiveFileName));
}

QString SaveName(const QString& chosen) {
    return LevelFileSaveName(chosen, QStringLiteral(".elm"));
}

QString ProposedSaveName(const QString& lastChosen) {
    return LevelFileProposedName(lastChosen, QStringLiteral(".elm"));
}

} // namespace ElementLevelFile
