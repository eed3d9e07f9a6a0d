// The class overview's reader on any bytes: a Scores file read line by line,
// merged and summed up per pupil, and the CSV and JSON written from it.
// Whatever the file held, every figure stays in range and every test counted
// is one of the file's lines.
#include "FuzzSupport.h"

#include "app/ClassReport.h"
#include "app/ClassScores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = WriteFuzzFile(QStringLiteral("Scores"), data, size);
    const ClassScores::ClassData read = ClassScores::ReadClass({path});
    qint64 tests = 0;
    for (const ClassScores::Test& test : read.tests) {
        if (test.count < 1 || test.correct > test.checked || test.level < 0 || test.level > 3 ||
            !test.date.isValid() || test.pupil.isEmpty())
            FuzzFail("a test out of range");
        if (const auto p = test.percent(); p && (*p < 0 || *p > 100))
            FuzzFail("a percentage out of range");
        tests += test.count;
    }
    qint64 lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        lines += data[i] == '\n' || data[i] == '\r' ? 1 : 0;
    if (tests > lines)
        FuzzFail("more tests than lines");
    if (read.problems.size() > ClassScores::LineProblemsPerFile + 2)
        FuzzFail("a problem for every line");
    qint64 summed = 0;
    for (const ClassScores::PupilResult& pupil : ClassScores::Summarise(read.tests))
        for (const ClassScores::ModuleResult& r : pupil.modules) {
            summed += r.tests;
            for (const auto& p : {r.averagePercent, r.bestPercent, r.lastPercent})
                if (p && (*p < 0 || *p > 100))
                    FuzzFail("a result out of range");
        }
    if (summed != tests)
        FuzzFail("the summary lost or doubled a test");
    const auto pupils = ClassScores::Summarise(read.tests);
    (void)ClassReport::Csv(pupils);
    (void)ClassReport::Json(pupils);
    for (const ClassScores::Problem& problem : read.problems)
        (void)ClassScores::ProblemText(problem, static_cast<int>(size % 3));
    return 0;
}
