#pragma once

#include "app/ClassScores.h"
#include "app/ModuleEntry.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The class's hardest items: the item histories ("History") of many pupils'
// data folders, merged per module, level and item. Like the reader of the
// Scores files it only reads, finds the data folders the same way and merges
// a pupil's records across machines and languages: by the pupil's name
// (blanks trimmed, case ignored); a record read twice (a copied folder) counts
// once.
namespace ClassItems {

struct ItemRow {
    ModuleEntry module = ModuleEntry::Elements;
    int level = 0;
    QString item;
    int pupils = 0; // pupils who were asked it
    int tries = 0;
    int wrong = 0;
    // 100 * wrong / tries, rounded half up.
    int wrongPercent() const;
    // The pupils who got it wrong at least once, as their names were last
    // written, in the order of ComparePupilNames.
    QStringList wrongPupils;
};

// What the histories of a class hold.
struct ClassItemsData {
    QList<ItemRow> rows; // in the order of Rank
    QList<ClassScores::Problem> problems;
    int filesRead = 0;
};

// Which records count: those whose last answer falls in the period (null
// dates: no limit) and, when given, of one module.
struct ItemFilter {
    QDate from;
    QDate to;
    std::optional<ModuleEntry> module;
};

// The history files of the places (beside each Scores file found), read,
// merged and ranked.
ClassItemsData ReadClassItems(const QStringList& places, const ItemFilter& filter = {});

// Adds one history file's records; its damaged lines become problems (the
// first LineProblemsPerFile each, the rest counted).
class Merger {
public:
    explicit Merger(ItemFilter filter = {}) : filter_(std::move(filter)) {}
    void ReadFile(const QString& path, QList<ClassScores::Problem>& problems);
    QList<ItemRow> Rows() const;

private:
    // Pupils by number (pupilNumbers_): a school's hundred thousand records
    // are counted without hashing a name for each.
    struct Item {
        QHash<int, QString> names; // by pupil: the name as written
        QSet<int> wrongPupils;
        QSet<size_t> records; // records counted, so a copy counts once
        int tries = 0;
        int wrong = 0;
    };
    ItemFilter filter_;
    QHash<QString, int> pupilNumbers_; // by pupil key
    // By the bytes of module key, level and item as a history file holds them.
    QHash<QByteArray, Item> items_;
};

// Sorted by wrong_percent from the highest, then by item; an item of several
// modules or levels then in the order of the table of contents and by level.
void Rank(QList<ItemRow>& rows);

// The report: CSV (UTF-8, CR LF) with the header
// "module,level,item,pupils,tries,wrong,wrong_percent", or JSON, an array of
// one object per row with the same keys in the same order.
QString CsvHeader();
QString Csv(const QList<ItemRow>& rows);
QString Json(const QList<ItemRow>& rows);

} // namespace ClassItems
