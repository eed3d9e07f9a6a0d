/*
 * Loads the JSON tables from the program's resources on first use and caches each one as a map
 * from key to either a plain list or a list of sublists. Every lookup goes through object(), which
 * parses under a mutex and hands out a reference into the cached copy. A resource that is missing
 * or is not a JSON object is cached as empty, so every key lookup on it misses, and the lookups
 * return the shared empty list or zero. MendedRecord uses the sublist lookup to map a former
 * record to its current row.
 */
#include "app/BuiltInData.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <vector>

namespace {

// Only one member is filled, chosen in parseObject by the shape of the value.
struct Entry {
    QStringList plain;
    std::vector<QStringList> nested;
};

using DataObject = QHash<QString, Entry>;

QStringList toStrings(const QJsonArray& array) {
    QStringList out;
    out.reserve(array.size());
    for (const auto& v : array)
        out.append(v.toString());
    return out;
}

std::unique_ptr<DataObject> parseObject(const QString& name) {
    auto object = std::make_unique<DataObject>();
    QFile file(QStringLiteral(":/data/%1.json").arg(name));
    // An unopenable resource still yields an object, which gets cached, so it is not retried and
    // every key misses.
    if (!file.open(QIODevice::ReadOnly))
        return object;
    // Invalid JSON or a root that is not an object gives an empty QJsonObject, hence an empty
    // table.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        Entry entry;
        const QJsonArray array = it.value().toArray();
        // Only the first element decides: for [["a"],"b"] the entry becomes nested, and the string
        // "b" turns into an empty sublist because toArray on a non-array gives an empty array.
        if (!array.isEmpty() && array.first().isArray()) {
            for (const auto& sub : array)
                entry.nested.push_back(toStrings(sub.toArray()));
        } else {
            entry.plain = toStrings(array);
        }
        object->insert(it.key(), std::move(entry));
    }
    return object;
}

// The parsed objects live for the whole run and are never changed once
// parsed; the cache is filled lazily, under a lock because the solver's
// search runs on a worker thread.
struct Cache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const DataObject>> objects;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The reference points into the heap object owned by the shared pointer. That object does not move
// when the hash grows and is never removed, so the reference stays valid after the lock is
// released.
const DataObject& object(const QString& name) {
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    auto it = c.objects.find(name);
    if (it == c.objects.end())
        it = c.objects.insert(name, std::shared_ptr<const DataObject>(parseObject(name)));
    return *it.value();
}

const QStringList& empty() {
    static const QStringList none;
    return none;
}

} // namespace

namespace BuiltInData {

const QStringList& list(const QString& objectName, const QString& key) {
    const DataObject& o = object(objectName);
    auto it = o.constFind(key);
    return it == o.constEnd() ? empty() : it->plain;
}

const QStringList& sublist(const QString& objectName, const QString& key, int index) {
    const DataObject& o = object(objectName);
    auto it = o.constFind(key);
    // A plain entry has no sublists, so every index is out of range for it.
    if (it == o.constEnd() || index < 0 || index >= static_cast<int>(it->nested.size()))
        return empty();
    return it->nested[static_cast<size_t>(index)];
}

int sublistCount(const QString& objectName, const QString& key) {
    const DataObject& o = object(objectName);
    auto it = o.constFind(key);
    return it == o.constEnd() ? 0 : static_cast<int>(it->nested.size());
}

bool hasKey(const QString& objectName, const QString& key) {
    return object(objectName).contains(key);
}

QString MendedRecord(const QString& objectName, const QString& line) {
    static const QString key = QStringLiteral("LstFormerRecords");
    const QStringList& former = sublist(objectName, key, 0);
    const QStringList& current = sublist(objectName, key, 1);
    // For example, "X" is looked up as "X,". Its row in the former list picks the same row of the
    // current list, and the result is empty if the current list is shorter.
    const QString withComma = line.endsWith(u',') ? line : line + u',';
    const qsizetype row = former.indexOf(withComma);
    return row >= 0 && row < current.size() ? current.at(row) : QString();
}

} // namespace BuiltInData
