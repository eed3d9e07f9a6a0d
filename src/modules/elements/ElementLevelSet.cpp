/*
 * Reads, checks and writes element level sets. It also answers two questions an exercise asks of a
 * loaded set: how many records a level may draw from, and which level a row belongs to. Read walks
 * the file line by line, mends each record through ElementData, judges it with IsValidRecord and
 * stops at the first failing line. IsValidRecord compares each record with the built-in table;
 * Rules derives the per-field limits once from ElementData::AllData and keeps them for the life of
 * the program. Counts are kept as the text that was read, so every use parses them again.
 */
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
    // NumberValue of the count text is cut down to a whole number, so "12.7" gives 12; below, a
    // count of 200 with 103 records present gives 103.
    const double n = std::floor(NumberValue(counts.at(levelIndex)));
    // Written as !(n > 0) so that zero, a negative count and a value that is not a number all give
    // 0.
    if (!(n > 0))
        return 0;
    return static_cast<int>(std::min<double>(n, static_cast<double>(records.size())));
}

int ElementLevelSet::levelOfRow(int row) const {
    // The counts are cumulative, so the first one above the row names its level. With counts 10,
    // 30, 60, 103, row 10 fails the first count (10 is not above 10) and gets level 1. Only the
    // first four counts are looked at.
    for (int k = 0; k < 4 && k < counts.size(); ++k)
        if (NumberValue(counts.at(k)) > row)
            return k;
    return 3;
}

namespace ElementLevelFile {

namespace {

constexpr int CountLines = 4;
// Fields 2 to 11 of a record (0-based 1 to 10) are judged by the exercise;
// the last one only chooses the sample picture.
constexpr qsizetype JudgedFieldLast = 10;

// What the built-in table allows in each field of a record.
struct FieldRules {
    qsizetype fields = 0;
    QStringList symbols;
    QList<bool> numeric; // per field: every built-in value is a whole number
    QList<std::pair<long long, long long>> range; // numeric fields: lowest and highest
    QList<QStringList> values;                    // coded fields (few distinct values): the values
};

const FieldRules& Rules() {
    // Built on the first call from the built-in table and shared by every later check, so the
    // limits never follow a loaded set.
    static const FieldRules rules = [] {
        FieldRules r;
        const QStringList& all = ElementData::AllData();
        // The number of fields comes from the first built-in record alone; an empty table gives
        // none.
        r.fields = all.isEmpty() ? 0 : all.first().split(u',').size();
        for (qsizetype f = 0; f < r.fields; ++f) {
            bool numeric = true;
            bool first = true;
            long long low = 0;
            long long high = 0;
            QStringList distinct;
            for (const QString& record : all) {
                const QString value = record.split(u',').value(f);
                bool ok = false;
                const long long v = value.toLongLong(&ok);
                // A single value that is not a whole number makes the whole field non-numeric; low
                // and high then hold whatever numbers the field did have.
                if (!ok) {
                    numeric = false;
                } else {
                    low = first ? v : std::min(low, v);
                    high = first ? v : std::max(high, v);
                    first = false;
                }
                if (!distinct.contains(value))
                    distinct << value;
            }
            r.numeric << numeric;
            r.range << std::pair{low, high};
            // Names differ from element to element; group codes and the like
            // take only a few values.
            r.values << (distinct.size() <= 20 ? distinct : QStringList());
        }
        // Symbols keep the built-in order, so the index of a symbol is also its row in
        // ElementData::AllData.
        for (const QString& record : all)
            r.symbols << record.section(u',', 0, 0);
        return r;
    }();
    return rules;
}

} // namespace

bool IsValidRecord(const QString& record) {
    const FieldRules& rules = Rules();
    const QStringList fields = record.split(u',');
    // The first field is the symbol; an unknown symbol gives -1 and refuses the record.
    const qsizetype row = rules.symbols.indexOf(fields.first());
    if (fields.size() != rules.fields || row < 0)
        return false;
    // Every field the exercise judges (number, mass number, names, kind,
    // state, period, group, radioactivity) is the built-in element's: a pupil
    // is never judged against a contradicting record.
    const QStringList builtIn = ElementData::AllData().at(row).split(u',');
    for (qsizetype f = 1; f <= JudgedFieldLast && f < fields.size(); ++f)
        if (fields.at(f) != builtIn.value(f))
            return false;
    // By here fields 1 to 10 already equal the built-in ones, so these limits mostly decide the
    // last field: the picture index must lie in the built-in lowest..highest range.
    for (qsizetype f = 1; f < fields.size(); ++f) {
        const QString& value = fields.at(f);
        if (rules.numeric.at(f)) {
            bool ok = false;
            const long long v = value.toLongLong(&ok);
            if (!ok || v < rules.range.at(f).first || v > rules.range.at(f).second)
                return false;
        } else if (!rules.values.at(f).isEmpty()) {
            if (!rules.values.at(f).contains(value))
                return false;
        } else if (value.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

ReadResult Read(const QString& path) {
    ReadResult result;
    std::optional<QStringList> lines = LineFile::ReadLines(path);
    if (!lines) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (lines->isEmpty() || LineFile::Item(lines->first()) != QLatin1String(Header)) {
        result.status = ReadStatus::WrongHeader;
        return result;
    }
    auto fault = [&](ReadStatus status, qsizetype index) {
        result.status = status;
        // Lines are reported numbered from 1; a line past the end of the file is reported with
        // empty text.
        result.fault = {static_cast<int>(index) + 1, lines->value(index)};
        return result;
    };
    // The header, four counts, then one record per element; any lines after these are not read.
    constexpr qsizetype LineCount = 1 + CountLines + ElementData::ElementCount;
    for (qsizetype i = 1; i < LineCount; ++i) {
        if (i >= lines->size())
            return fault(ReadStatus::Incomplete, i);
        // Mending comes before the check, so an outdated record that MendedRecord can correct is
        // accepted in its corrected form and counted in mended.
        if (i > CountLines) {
            const QString current = ElementData::MendedRecord(lines->at(i));
            if (!current.isEmpty()) {
                (*lines)[i] = current;
                ++result.mended;
            }
        }
        const QString& line = lines->at(i);
        if (i <= CountLines) {
            if (!LineFile::IsIntegerItem(line))
                return fault(ReadStatus::BadCount, i);
            // A count must first parse as a whole number (else BadCount) and then lie in
            // 0..ElementCount (else BadEntry).
            const int count = LineFile::IntegerItem(line);
            if (count < 0 || count > ElementData::ElementCount)
                return fault(ReadStatus::BadEntry, i);
        } else if (!IsValidRecord(line)) {
            return fault(ReadStatus::BadEntry, i);
        }
    }
    // The counts are stored as the line texts, not as the parsed numbers.
    result.set.counts = lines->mid(1, CountLines);
    result.set.records = lines->mid(1 + CountLines, ElementData::ElementCount);
    result.status = ReadStatus::Ok;
    return result;
}

bool Write(const QString& path, const ElementLevelSet& set) {
    QStringList lines;
    lines.reserve(1 + set.counts.size() + set.records.size());
    // Nothing is checked here; the counts and records are written after the header exactly as the
    // set holds them.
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
