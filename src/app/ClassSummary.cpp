// What the class overview and zolvek-scores make of the tests read: a row
// per pupil, the class's averages, and the order of names.
#include "app/ClassScores.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace ClassScores {

const ModuleResult* PupilResult::result(ModuleEntry module) const {
    for (const ModuleResult& r : modules)
        if (r.module == module)
            return &r;
    return nullptr;
}

// Both limits are inclusive: a test dated exactly from or to passes.
bool Filter::accepts(const Test& test) const {
    if (module && test.module != *module)
        return false;
    if (from.isValid() && test.date < from)
        return false;
    return !to.isValid() || test.date <= to;
}

const QList<ModuleEntry>& ModulesInMenuOrder() {
    // Built once, on the first call, from ModulesInScreenOrder; every later call returns the same
    // list.
    static const QList<ModuleEntry> order(ModulesInScreenOrder.begin(), ModulesInScreenOrder.end());
    return order;
}

int ComparePupilNames(const QString& a, const QString& b) {
    // The common order of the Latin script, which German, French and English
    // share: base letters first, then accents, then case.
    static thread_local const QCollator collator{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // The collator alone may return zero for names it ranks as equal. Falling back to the exact
    // comparison makes zero mean identical strings, so std::sort gets a strict order.
    const int c = collator.compare(a, b);
    if (c != 0)
        return c;
    return a < b ? -1 : (b < a ? 1 : 0);
}

QList<PupilResult> Summarise(const QList<Test>& tests, const Filter& filter,
                             const QStringList& names) {
    struct Pupil {
        QList<Test> tests;            // those the filter accepts
        const Test* newest = nullptr; // of all tests
        QString optionsName;
    };
    QHash<QString, Pupil> byPupil;
    QStringList keys;
    // Creates a pupil's entry on first sight and records its key, so keys holds each pupil once,
    // in the order first met.
    const auto pupilOf = [&byPupil, &keys](const QString& key) -> Pupil& {
        auto it = byPupil.find(key);
        if (it == byPupil.end()) {
            keys.append(key);
            it = byPupil.insert(key, {});
        }
        return *it;
    };
    for (const Test& test : tests) {
        Pupil& pupil = pupilOf(PupilKey(test.pupil));
        // The pointer refers into tests, which this function never changes, so it stays valid to
        // the end.
        if (pupil.newest == nullptr || test.isNewerThan(*pupil.newest))
            pupil.newest = &test;
        if (filter.accepts(test))
            pupil.tests.append(test);
    }
    for (const QString& name : names) {
        Pupil& pupil = pupilOf(PupilKey(name));
        // Of several Options names with one key, the first one read is kept.
        if (pupil.optionsName.isEmpty())
            pupil.optionsName = name;
    }
    QList<PupilResult> pupils;
    pupils.reserve(keys.size());
    for (const QString& key : std::as_const(keys)) {
        Pupil& found = byPupil[key];
        PupilResult pupil;
        pupil.tests = std::move(found.tests);
        pupil.anyTest = found.newest != nullptr;
        // isNewerThan with the arguments swapped sorts oldest first. The module loop below relies
        // on this so that its last test seen is the newest.
        std::sort(pupil.tests.begin(), pupil.tests.end(),
                  [](const Test& a, const Test& b) { return b.isNewerThan(a); });
        // The name comes from the newest accepted test, else the newest of all tests, else the
        // Options name. A pupil known only from Options therefore still gets a row.
        pupil.name = !pupil.tests.isEmpty()    ? pupil.tests.constLast().pupil
                     : found.newest != nullptr ? found.newest->pupil
                                               : found.optionsName;
        for (const ModuleEntry module : ModulesInMenuOrder()) {
            ModuleResult r;
            r.module = module;
            for (const Test& test : std::as_const(pupil.tests)) {
                if (test.module != module)
                    continue;
                // count stands for tests read several times, so each copy adds to the totals.
                r.tests += test.count;
                r.exercises += test.count * test.exercises;
                r.correct += static_cast<long long>(test.count) * test.correct;
                r.checked += static_cast<long long>(test.count) * test.checked;
                // A test with nothing checked has no percent and never becomes the best.
                if (const auto p = test.percent(); p && (!r.bestPercent || *p > *r.bestPercent))
                    r.bestPercent = p;
                // Oldest first: the last one seen is the newest.
                r.lastPercent = test.percent();
                // lastPercent is taken even when empty, so a newest test with nothing checked
                // leaves the last result empty.
                r.lastLevel = test.level;
                r.lastDate = test.date;
            }
            // Only modules holding accepted tests are listed, so result() returns null for the
            // others.
            if (r.tests == 0)
                continue;
            // Rounds half up in integers. With 7 correct of 8 checked: (1400 + 8) / 16 = 88, from
            // 87.5.
            if (r.checked > 0)
                r.averagePercent =
                    static_cast<int>((200 * r.correct + r.checked) / (2 * r.checked));
            pupil.modules.append(r);
        }
        pupils.append(std::move(pupil));
    }
    std::sort(pupils.begin(), pupils.end(), [](const PupilResult& a, const PupilResult& b) {
        return ComparePupilNames(a.name, b.name) < 0;
    });
    return pupils;
}

namespace {

// The mean of whole percentages, rounded half up; none for none.
std::optional<int> MeanPercent(long long sum, int count) {
    if (count == 0)
        return std::nullopt;
    // The same half-up rounding. With sum 175 and count 2: (350 + 2) / 4 = 88.
    return static_cast<int>((2 * sum + count) / (2 * count));
}

} // namespace

QList<ClassAverage> ClassAverages(const QList<PupilResult>& pupils) {
    QList<ClassAverage> averages;
    for (const ModuleEntry module : ModulesInMenuOrder()) {
        ClassAverage a;
        a.module = module;
        long long tests = 0;
        long long exercises = 0;
        long long correct = 0;
        long long checked = 0;
        long long best = 0;
        long long last = 0;
        int bestCount = 0;
        int lastCount = 0;
        for (const PupilResult& pupil : pupils) {
            const ModuleResult* r = pupil.result(module);
            if (r == nullptr)
                continue;
            // A pupil counts in a module only if Summarise listed that module for them, that is,
            // they have an accepted test there.
            ++a.pupils;
            tests += r->tests;
            exercises += r->exercises;
            correct += r->correct;
            checked += r->checked;
            if (r->bestPercent) {
                best += *r->bestPercent;
                ++bestCount;
            }
            if (r->lastPercent) {
                last += *r->lastPercent;
                ++lastCount;
            }
        }
        if (a.pupils == 0)
            continue;
        // The divisor is the number of pupils with a test in the module, not the class size.
        a.tests = static_cast<double>(tests) / a.pupils;
        a.exercises = static_cast<double>(exercises) / a.pupils;
        if (checked > 0)
            a.pooledPercent = static_cast<int>((200 * correct + checked) / (2 * checked));
        a.meanBestPercent = MeanPercent(best, bestCount);
        a.meanLastPercent = MeanPercent(last, lastCount);
        averages.append(a);
    }
    return averages;
}

} // namespace ClassScores
