#include "app/ClassReport.h"
#include "app/ClassScores.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"

#include <QDir>
#include <QTemporaryDir>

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

} // namespace
