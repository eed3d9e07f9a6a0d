// The item history's costs, each beside the cost it is held to:
//   - the save at the end of a test with a 10,000-item history, beside the
//     save of a full Scores file (21 blocks of 100 lines);
//   - the draw of a practice test from a 10,000-item history (under 1 ms);
//   - the class's hardest items over 1,000 data folders with 200 items each,
//     beside the pupils' results (zolvek-scores) over the same folders.
#include "app/AppState.h"
#include "app/ClassItems.h"
#include "app/ClassReport.h"
#include "app/ClassScores.h"
#include "app/DataFiles.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"
#include "app/PracticeRun.h"
#include "app/ScoreLine.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

HistoryEvent Judged(const QString& pupil, const QString& item, bool wrong, int level = 0) {
    HistoryEvent e;
    e.pupil = pupil;
    e.module = QStringLiteral("For");
    e.level = level;
    e.item = item;
    e.outcome.date = QDate(2026, 12, 13);
    if (wrong)
        e.outcome.wrongFields << QStringLiteral("Formula") << QStringLiteral("Name");
    return e;
}

// A history of pupils * items records, every record with a full set of
// recent outcomes; a third of the items in box 1, a third in box 2.
QStringList HistoryLines(int pupils, int items, int levels = 1) {
    ItemHistory::History h;
    for (int p = 0; p < pupils; ++p)
        for (int l = 0; l < levels; ++l)
            for (int i = 0; i < items; ++i)
                for (int t = 0; t < ItemHistory::RecentOutcomesMax; ++t)
                    h.Apply(Judged(QStringLiteral("Pupil %1").arg(p),
                                   QStringLiteral("Compound%1(SO4)3").arg(i),
                                   t == ItemHistory::RecentOutcomesMax - 1 - (i % 3), l));
    QStringList lines{ItemHistory::HeaderLine()};
    for (const QString& key : h.order())
        lines += ItemHistory::Lines(h.groups().value(key));
    return lines;
}

// The Scores save as a module window's closing does it: a full file, one new
// line in the current block.
void BM_SaveScores(benchmark::State& state) {
    QTemporaryDir dir;
    AppState app;
    app.DataFolder = dir.path();
    app.LangCode = QStringLiteral("Br");
    QStringList lines;
    for (const ModuleEntry module : ExerciseModules)
        for (const char* lang : {"Ge", "Fr", "Br"}) {
            const QString tag = QStringLiteral("Score") + ModuleKey(module) + QLatin1String(lang);
            lines << tag;
            for (int i = 0; i < ScoreLinesMax; ++i)
                lines << ScoreLine::Build(QStringLiteral("Pupil %1").arg(i % 30), 8, 2, 10,
                                          QStringLiteral("middle"), QStringLiteral("2026-12-13"));
            lines << tag + QStringLiteral("End");
        }
    LineFile::WriteLines(app.DataFolder + QStringLiteral("/Scores"), lines);
    SetModuleTags(app, QStringLiteral("For"));
    for (auto _ : state) {
        LoadScores(app);
        app.LstScoresNew.prepend(ScoreLine::Build(QStringLiteral("Anna"), 9, 1, 10,
                                                  QStringLiteral("easy"),
                                                  QStringLiteral("2026-12-13")));
        benchmark::DoNotOptimize(SaveScores(app));
    }
}
BENCHMARK(BM_SaveScores)->Unit(benchmark::kMillisecond);

// The history save at the end of a test of 10 exercises: the file holds
// 10,000 records (50 pupils, 200 items each), the pupil's own among them.
void BM_SaveHistory10k(benchmark::State& state) {
    QTemporaryDir dir;
    AppState app;
    app.DataFolder = dir.path();
    LineFile::WriteLines(dir.filePath(ItemHistory::FileName()), HistoryLines(50, 200));
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            app.Unsaved.history << Judged(QStringLiteral("Pupil 7"),
                                          QStringLiteral("Compound%1(SO4)3").arg((n + i) % 200),
                                          i % 2 == 0);
        ++n;
        benchmark::DoNotOptimize(ItemHistory::SaveHistory(app));
    }
}
BENCHMARK(BM_SaveHistory10k)->Unit(benchmark::kMillisecond);

// The draw of a practice test: the pupil's items due in this practice test,
// among the items of the level, from a history of 10,000 items of one pupil
// at one level (the worst case: the whole history in one group).
void BM_DrawPractice10k(benchmark::State& state) {
    const ItemHistory::History h = ItemHistory::ReadLines(HistoryLines(1, 10000)).history;
    const ItemHistory::Group* group = h.find(QStringLiteral("Pupil 0"), QStringLiteral("For"), 0);
    QStringList levelItems;
    for (int i = 0; i < 10000; ++i)
        levelItems << QStringLiteral("Compound%1(SO4)3").arg(i);
    int due = 0;
    for (auto _ : state) {
        // A test of 99 exercises, the most the level dialog takes.
        const QStringList queue = group->Due(group->practiceTests + 2, levelItems, 99);
        due = static_cast<int>(queue.size());
        benchmark::DoNotOptimize(queue);
    }
    state.counters["due"] = due;
}
BENCHMARK(BM_DrawPractice10k)->Unit(benchmark::kMicrosecond);

// Reading the 10,000-item history when a test begins (once per test).
void BM_LoadHistory10k(benchmark::State& state) {
    QTemporaryDir dir;
    AppState app;
    app.DataFolder = dir.path();
    LineFile::WriteLines(dir.filePath(ItemHistory::FileName()), HistoryLines(50, 200));
    for (auto _ : state)
        benchmark::DoNotOptimize(ItemHistory::Load(app).history.groups().size());
}
BENCHMARK(BM_LoadHistory10k)->Unit(benchmark::kMillisecond);

// A school: 1,000 data folders, each with a Scores file (40 score lines) and
// a History of 200 items.
class School {
public:
    School() {
        const QStringList history = HistoryLines(1, 200);
        for (int c = 0; c < 25; ++c)
            for (int m = 0; m < 40; ++m) {
                const QString folder =
                    dir_.filePath(QStringLiteral("class%1/pupil%2/Zolvek data").arg(c).arg(m));
                QDir().mkpath(folder);
                const QString pupil = QStringLiteral("Pupil %1-%2").arg(c).arg(m);
                QStringList lines;
                for (const char* block : {"ScoreElmGe", "ScoreForFr", "ScoreErnBr", "ScoreTipGe"}) {
                    lines << QString::fromLatin1(block);
                    for (int t = 0; t < 10; ++t)
                        lines << ScoreLine::Build(pupil, t, 10 - t, 10, QStringLiteral("middle"),
                                                  QStringLiteral("%1.05.2026").arg(t + 10));
                    lines << QString::fromLatin1(block) + QStringLiteral("End");
                }
                LineFile::WriteLines(folder + QStringLiteral("/Scores"), lines);
                QStringList own = history;
                for (qsizetype i = 1; i < own.size(); ++i)
                    own[i].replace(QStringLiteral("\tPupil 0\t"), u'\t' + pupil + u'\t');
                LineFile::WriteLines(folder + QStringLiteral("/History"), own);
            }
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

const School& TheSchool() {
    static const School school;
    return school;
}

void BM_SchoolScores(benchmark::State& state) {
    const QString path = TheSchool().path();
    for (auto _ : state) {
        const ClassScores::ClassData data = ClassScores::ReadClass({path});
        benchmark::DoNotOptimize(
            ClassReport::Csv(ClassScores::Summarise(data.tests, {}, data.names)).size());
    }
}
BENCHMARK(BM_SchoolScores)->Unit(benchmark::kMillisecond);

void BM_SchoolItems(benchmark::State& state) {
    const QString path = TheSchool().path();
    int rows = 0;
    for (auto _ : state) {
        const ClassItems::ClassItemsData data = ClassItems::ReadClassItems({path});
        benchmark::DoNotOptimize(ClassItems::Csv(data.rows).size());
        rows = static_cast<int>(data.rows.size());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SchoolItems)->Unit(benchmark::kMillisecond);

} // namespace
