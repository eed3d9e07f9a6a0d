#include "app/AppState.h"
#include "app/ClassPlaces.h"
#include "app/ClassReport.h"
#include "app/ClassScores.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

// A school's worth of data folders: 1,000 Scores files (25 classes of 40
// machines or accounts) with 40 score lines each, in four blocks.
class SchoolFolder {
public:
    SchoolFolder() {
        const std::array<const char*, 4> blocks = {"ScoreElmGe", "ScoreForFr", "ScoreErnBr",
                                                   "ScoreTipGe"};
        const std::array<const char*, 4> levels = {"leicht", "moyen", "hard", "max!"};
        for (int c = 0; c < 25; ++c)
            for (int m = 0; m < 40; ++m) {
                const QString folder =
                    dir_.filePath(QStringLiteral("class%1/pupil%2/Zolvek data").arg(c).arg(m));
                QDir().mkpath(folder);
                QStringList lines;
                for (const char* block : blocks) {
                    lines << QString::fromLatin1(block);
                    for (int t = 0; t < 10; ++t)
                        lines << ScoreLine::Build(QStringLiteral("Pupil %1-%2").arg(c).arg(m), t,
                                                  10 - t, 10, QString::fromLatin1(levels[t % 4]),
                                                  QStringLiteral("%1.05.2026").arg(t + 10));
                    lines << QString::fromLatin1(block) + QStringLiteral("End");
                }
                LineFile::WriteLines(folder + QStringLiteral("/Scores"), lines);
            }
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Finding, reading and summing up the whole school, and writing the CSV.
void BM_ReadSchool(benchmark::State& state) {
    static const SchoolFolder school;
    int lines = 0;
    for (auto _ : state) {
        const ClassScores::ClassData data = ClassScores::ReadClass({school.path()});
        const QString csv = ClassReport::Csv(ClassScores::Summarise(data.tests));
        benchmark::DoNotOptimize(csv.size());
        lines = static_cast<int>(data.tests.size());
    }
    state.counters["score_lines"] = lines;
}
BENCHMARK(BM_ReadSchool)->Unit(benchmark::kMillisecond);

// The class overview's remembered places: 10,000 and 100,000 of them. Time
// that grows with the length keeps the two figures ten times apart.
void BM_LoadClassPlaces(benchmark::State& state) {
    QTemporaryDir dir;
    AppState app;
    app.DataFolder = dir.path();
    QStringList places;
    for (int i = 0; i < state.range(0); ++i)
        places << QStringLiteral("/srv/homes/pupil%1/Documents/Zolvek data").arg(i);
    SaveClassPlaces(app, places);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadClassPlaces(app).size());
    state.counters["places"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoadClassPlaces)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The peak memory of this process so far, in MiB.
double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One Scores file of 200 MB (a class's results copied over and over, as a
// file that grew without bound might be): read line by line, its memory stays
// that of the different results, not of the file. Run it on its own
// (--benchmark_filter=BM_ReadHugeScoresFile) so that peak_MiB is its own.
void BM_ReadHugeScoresFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scores"));
    {
        QByteArray block = "ScoreElmGe\r\n";
        for (int p = 0; p < 30; ++p)
            for (int t = 0; t < 10; ++t)
                block += ScoreLine::Build(QStringLiteral("Pupil %1").arg(p), t, 10 - t, 10,
                                          QStringLiteral("leicht"),
                                          QStringLiteral("%1.05.2026").arg(t + 10))
                             .toLatin1() +
                         "\r\n";
        block += "ScoreElmGeEnd\r\n";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const qint64 target = qint64(200) * 1000 * 1000;
        while (file.size() < target)
            file.write(block);
    }
    const double before = PeakMemoryMiB();
    qint64 tests = 0;
    for (auto _ : state) {
        const ClassScores::ClassData data = ClassScores::ReadClass({path});
        tests = 0;
        for (const ClassScores::Test& test : data.tests)
            tests += test.count;
        benchmark::DoNotOptimize(ClassReport::Csv(ClassScores::Summarise(data.tests)).size());
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["tests"] = static_cast<double>(tests);
    state.counters["peak_MiB"] = PeakMemoryMiB();
    state.counters["peak_before_MiB"] = before;
}
BENCHMARK(BM_ReadHugeScoresFile)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
