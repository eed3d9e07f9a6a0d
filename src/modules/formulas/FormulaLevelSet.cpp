#include "modules/formulas/FormulaLevelSet.h"

#include "app/LineFile.h"
#include "modules/formulas/CompoundRecord.h"
#include "modules/formulas/FormulaExercise.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

FormulaLevelSet::FormulaLevelSet() {
    ResetWorkingLists();
}

void FormulaLevelSet::ResetWorkingLists() {
    for (int level = 0; level < LevelCount; ++level)
        lists_[static_cast<size_t>(level)] = FormulaData::BuiltInTable(level);
}

const QStringList& FormulaLevelSet::list(int level) const {
    static const QStringList none;
    if (level < 0 || level >= LevelCount)
        return none;
    return lists_[static_cast<size_t>(level)];
}

void FormulaLevelSet::setList(int level, QStringList records) {
    if (level >= 0 && level < LevelCount)
        lists_[static_cast<size_t>(level)] = std::move(records);
}

void FormulaLevelSet::RefillEmptyLevels() {
    for (int level = 0; level < LevelCount; ++level)
        if (lists_[static_cast<size_t>(level)].isEmpty())
            lists_[static_cast<size_t>(level)] = FormulaData::BuiltInTable(level);
}

namespace FormulaLevelFile {

namespace {

const QString Header = QStringLiteral("ForData");

// A count line: optional leading blanks, then digits only.
bool ReadCount(const QString& line, int& count) {
    const QString digits = line.trimmed();
    if (digits.isEmpty() || digits.size() > 6)
        return false;
    for (const QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    count = digits.toInt();
    return true;
}

// A valence field: one digit 1 to 8, or a Roman numeral whose value
// ValenceNumber knows.
bool IsValence(const QString& text) {
    if (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'8')
        return true;
    return !text.isEmpty() && !text.at(0).isDigit() && FormulaData::ValenceNumber(text) > 0;
}

// A component written with a count: an atom group (more than one capital or a
// digit, "OH", "NH4", "SO4") goes in brackets, an element does not.
QString WithCount(const QString& symbol, int count) {
    if (count == 1)
        return symbol;
    qsizetype capitals = 0;
    bool digit = false;
    for (const QChar c : symbol) {
        capitals += c.isUpper() ? 1 : 0;
        digit = digit || c.isDigit();
    }
    const QString n = QString::number(count);
    return capitals > 1 || digit ? u'(' + symbol + u')' + n : symbol + n;
}

// What may follow the formula of a hydrate: ".H2O" or ".n H2O" with n from 2.
bool IsHydratePart(const QString& part) {
    if (part.isEmpty() || part == QLatin1StringView(".H2O"))
        return true;
    static const QRegularExpression water(QStringLiteral("^\\.[1-9][0-9]? H2O$"));
    return water.match(part).hasMatch() && part != QLatin1StringView(".1 H2O");
}

// No control character and no byte Windows-1252 leaves undefined (read as
// the C1 control of the same value) in the line.
bool HasOnlyText(const QString& line) {
    for (const QChar c : line)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

bool FormulaFollowsFromValences(const CompoundRecord& r) {
    const int v1 = FormulaData::ValenceNumber(r.Valence1);
    const int v2 = FormulaData::ValenceNumber(r.Valence2);
    if (v1 <= 0 || v2 <= 0)
        return false;
    // Exchanged, then simplified: the first component takes the second's valence.
    const auto [k, m] = SimplifyValences(v2, v1);
    const QString first = WithCount(r.Symbol1, k);
    const QString second = WithCount(r.Symbol2, m);
    const qsizetype dot = r.Formula.indexOf(u'.');
    const QString formula = dot < 0 ? r.Formula : r.Formula.left(dot);
    if (!IsHydratePart(dot < 0 ? QString() : r.Formula.mid(dot)))
        return false;
    // An exception to the ordering rules may write the second component first
    // (H2Se).
    return formula == first + second ||
           (r.RegularOrder == QLatin1StringView("0") && formula == second + first);
}

QString DefaultPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("DefaultBuildData.for"));
}

bool IsCompoundRecord(const QString& line) {
    if (!HasOnlyText(line))
        return false;
    // Fields after the ninth would be ignored silently; a line with more
    // commas than a record holds is not one.
    const qsizetype commas = line.count(QLatin1Char(','));
    if (commas < 8 || commas > 9 || (commas == 9 && !line.endsWith(QLatin1Char(','))))
        return false;
    const CompoundRecord r = CompoundRecord::FromText(line);
    for (const QString* field :
         {&r.Formula, &r.NameGe, &r.NameFr, &r.NameBr, &r.Symbol1, &r.Symbol2}) {
        if (field->trimmed().isEmpty())
            return false;
    }
    const QStringList& symbols = FormulaData::ComponentSymbols();
    if (!symbols.contains(r.Symbol1) || !symbols.contains(r.Symbol2))
        return false;
    if (!IsValence(r.Valence1) || !IsValence(r.Valence2))
        return false;
    if (r.RegularOrder != QLatin1String("0") && r.RegularOrder != QLatin1String("1"))
        return false;
    // An oxidation number in a name ("Eisen(III)-chlorid") is the valence of
    // the first component: a name must not teach another one.
    static const QRegularExpression numeral(QStringLiteral("\\(([IVX]+)\\)"));
    const int v1 = FormulaData::ValenceNumber(r.Valence1);
    for (const QString* name : {&r.NameGe, &r.NameFr, &r.NameBr})
        for (auto it = numeral.globalMatch(*name); it.hasNext();)
            if (FormulaData::ValenceNumber(it.next().captured(1)) != v1)
                return false;
    // The exercise judges the pupil's formula against this one and shows how
    // the valences give it: the two must agree.
    return FormulaFollowsFromValences(r);
}

ReadStatus ReadLevelSetFile(const QString& path, FormulaLevelSet& set, FaultyLine* fault,
                            int* mended) {
    const std::optional<QStringList> lines = LineFile::ReadLines(path);
    if (!lines.has_value())
        return ReadStatus::CannotOpen;
    if (lines->isEmpty() || lines->constFirst() != Header)
        return ReadStatus::WrongHeader;
    auto malformed = [&](qsizetype index) {
        if (fault)
            *fault = {static_cast<int>(index) + 1, lines->value(index)};
        return ReadStatus::Malformed;
    };
    FormulaLevelSet read;
    int corrected = 0;
    qsizetype next = 1;
    for (int level = 0; level < FormulaLevelSet::LevelCount; ++level) {
        int count = 0;
        const qsizetype countLine = next;
        if (next >= lines->size() || !ReadCount(lines->at(next), count))
            return malformed(countLine);
        ++next;
        if (count > lines->size() - next)
            return malformed(countLine);
        QStringList records = lines->mid(next, count);
        for (qsizetype k = 0; k < records.size(); ++k) {
            const QString current = FormulaData::MendedRecord(records.at(k));
            if (!current.isEmpty()) {
                records[k] = current;
                ++corrected;
            }
            if (!IsCompoundRecord(records.at(k)))
                return malformed(next + k);
        }
        next += count;
        read.setList(level, std::move(records));
    }
    set = std::move(read);
    if (mended)
        *mended = corrected;
    return ReadStatus::Ok;
}

bool WriteLevelSetFile(const QString& path, FormulaLevelSet& set) {
    set.RefillEmptyLevels();
    QStringList lines{Header};
    for (int level = 0; level < FormulaLevelSet::LevelCount; ++level) {
        lines.append(QString::number(set.count(level)));
        lines.append(set.list(level));
    }
    return LineFile::WriteLines(path, lines);
}

} // namespace FormulaLevelFile
