/*
 * Runs the scores tool as a separate process against temporary data folders and checks its output,
 * its messages and its exit status. Scores starts the executable with the given arguments and
 * waits up to 30 seconds. It keeps standard output both as text and as raw bytes, the latter for
 * byte-exact checks such as a leading byte-order mark. The first test writes a Scores file through
 * LineFile and ScoreLine and covers CSV, JSON, unreadable places and usage errors. The second
 * saves practice histories with ItemHistory from AppState objects and checks how --items merges
 * them.
 */
#include "app/AppState.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
    QByteArray bytes; // of out
};

// Uses EXPECT rather than ASSERT because GoogleTest's ASSERT cannot be used in a function that
// returns a value. A process that timed out is still read and its exit code returned.
Outcome Scores(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZOLVEK_SCORES_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out),
            QString::fromUtf8(process.readAllStandardError()), out};
}

} // namespace

// The tool as a script calls it: its output, its messages and its exit status.
TEST(ScoresCommand, ExitStatusSaysWhetherAllWasRead) {
    QTemporaryDir dir;
    // The data folder lies two levels below the temporary directory, so passing dir.path() later
    // shows the tool finding a Scores file below the place it is given.
    const QString folder = dir.filePath(QStringLiteral("pc/Zolvek data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString scores = folder + QStringLiteral("/Scores");
    ASSERT_TRUE(LineFile::WriteLines(
        scores,
        {"ScoreIsoFr", ScoreLine::Build("Zoé", 7, 1, 8, "dur", "02/03/2026"), "ScoreIsoFrEnd"}));

    // The second JSON object is the class summary. It has a null pupil, counts written as decimals
    // (1.0, 8.0), and no last level or date. The pupil's 88 percent is 7 of 8 rounded, and the
    // level "dur" becomes "hard".
    const Outcome good = Scores({QStringLiteral("--format"), QStringLiteral("json"), dir.path()});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, QString::fromUtf8("[\n{\"pupil\":\"Zoé\",\"module\":\"atoms\",\"tests\":1,"
                                          "\"exercises\":8,\"average_percent\":88,"
                                          "\"best_percent\":88,\"last_percent\":88,"
                                          "\"last_level\":\"hard\",\"last_date\":\"2026-03-02\"},"
                                          "\n{\"pupil\":null,\"module\":\"atoms\",\"tests\":1.0,"
                                          "\"exercises\":8.0,\"average_percent\":88,"
                                          "\"best_percent\":88,\"last_percent\":88,"
                                          "\"last_level\":null,\"last_date\":null}\n]\n"));
    EXPECT_EQ(good.err, QString());

    const QString missing = dir.filePath(QStringLiteral("gone"));
    const Outcome skipped =
        Scores({QStringLiteral("--lang"), QStringLiteral("Fr"), scores, missing});
    // A missing path makes the status 1 while the readable file is still reported, as CSV with
    // CRLF line endings.
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.out.count(QStringLiteral("\r\n")), 3); // header, Zoé, the class
    EXPECT_TRUE(skipped.bytes.startsWith("pupil,"));

    // For Excel: the same CSV after a byte-order mark.
    const Outcome excel = Scores({QStringLiteral("--bom"), scores});
    // The --bom output must be the earlier CSV with exactly three bytes in front, so the earlier
    // run's bytes serve as the expected text.
    EXPECT_EQ(excel.status, 0);
    EXPECT_EQ(excel.bytes, "\xef\xbb\xbf" + skipped.bytes);
    // With --lang Fr, the message for the missing place is in French and names the path with
    // native separators.
    EXPECT_EQ(skipped.err,
              QDir::toNativeSeparators(missing) + QStringLiteral("\u00a0: ne peut pas être lu\n"));

    // A FIFO is refused at once, named as a place or found as a Scores file.
    const QString fifo = dir.filePath(QStringLiteral("fifo/Zolvek data/Scores"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fifo).absolutePath()));
    // Makes a named pipe where a Scores file would be. The tool is given it once through its
    // folder tree and once directly, and it must report both and exit without blocking.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Outcome fifos = Scores({dir.filePath(QStringLiteral("fifo")), fifo});
    EXPECT_EQ(fifos.status, 1);
    EXPECT_EQ(fifos.err, QString(fifo + ": cannot be read\n").repeated(2));

    // Each usage error must give status 2 and an empty standard output. The cases are: no place at
    // all, an unknown format, --lang without a value, an unknown option, and --bom combined with
    // JSON.
    for (const QStringList& usage :
         {QStringList{}, QStringList{"--format", "xml", scores}, QStringList{"--lang"},
          QStringList{"--colour", scores}, QStringList{"--bom", "--format", "json", scores}}) {
        const Outcome wrong = Scores(usage);
        EXPECT_EQ(wrong.status, 2) << usage.join(' ').toStdString();
        EXPECT_TRUE(wrong.out.isEmpty());
        EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("zolvek-scores: ")));
    }
}

// --items: the item histories as the program saves them, merged across
// machines (one pupil in two folders, a folder copied), ranked; a damaged
// history is named with its line and the exit status says so.
TEST(ScoresCommand, ItemsRankTheClassesHardestItems) {
    QTemporaryDir dir;
    // Creates a data folder under the named subfolder, holding an empty Scores file, and returns a
    // state pointing at it, so SaveHistory writes its History file there.
    auto folder = [&dir](const char* name) {
        const QString path =
            dir.filePath(QString::fromLatin1(name) + QStringLiteral("/Zolvek data"));
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_TRUE(LineFile::WriteLines(path + QStringLiteral("/Scores"), {}));
        AppState s;
        s.DataFolder = path;
        return s;
    };
    // Builds one judged attempt; a wrong answer carries one wrong field, and a right answer
    // carries none.
    auto judged = [](const char* pupil, const char* module, int level, const char* item,
                     bool wrong) {
        HistoryEvent e;
        e.pupil = QString::fromUtf8(pupil);
        e.module = QString::fromLatin1(module);
        e.level = level;
        e.item = QString::fromLatin1(item);
        e.outcome.date = QDate(2026, 12, 13);
        if (wrong)
            e.outcome.wrongFields << QStringLiteral("Formula");
        return e;
    };
    AppState pc1 = folder("pc1");
    pc1.Unsaved.history << judged("Anna", "For", 0, "Fe2O3", true)
                        << judged("Ben", "For", 0, "Fe2O3", false)
                        << judged("Ben", "For", 0, "NaCl", false)
                        << judged("Ben", "Elm", 1, "Fe", true);
    ASSERT_TRUE(ItemHistory::SaveHistory(pc1));
    AppState pc2 = folder("pc2"); // Anna on another machine, in another language
    // On pc2, Anna is written in lower case with a trailing space. The merged counts show she is
    // taken as the same pupil: Fe2O3 reaches 2 pupils, 3 tries and 1 wrong answer, and NaCl 2
    // pupils, 3 tries and 1 wrong answer.
    pc2.Unsaved.history << judged("anna ", "For", 0, "Fe2O3", false)
                        << judged("anna ", "For", 0, "NaCl", true)
                        << judged("anna ", "For", 0, "NaCl", false);
    ASSERT_TRUE(ItemHistory::SaveHistory(pc2));
    // A copy of pc1's folder counts once.
    AppState copy = folder("backup/pc1");
    // Were the copied History counted a second time, Fe2O3 would show 5 tries instead of 3.
    ASSERT_TRUE(QFile::copy(pc1.DataFolder + QStringLiteral("/History"),
                            copy.DataFolder + QStringLiteral("/History")));

    const Outcome csv = Scores({QStringLiteral("--items"), dir.path()});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, QString());
    // Module codes and level numbers come out as names: Elm at level 1 becomes elements, middle.
    // wrong_percent is the share of wrong tries, so 1 wrong of 3 gives 33.
    EXPECT_EQ(csv.out, QStringLiteral("module,level,item,pupils,tries,wrong,wrong_percent\r\n"
                                      "elements,middle,Fe,1,1,1,100\r\n"
                                      "formulas,easy,Fe2O3,2,3,1,33\r\n"
                                      "formulas,easy,NaCl,2,3,1,33\r\n"));
    // pc1 on its own: Fe2O3 has Anna and Ben, with 2 tries and 1 wrong (50 percent), and NaCl has
    // only Ben's single right try.
    const Outcome json =
        Scores({QStringLiteral("--items"), QStringLiteral("--format=json"), pc1.DataFolder});
    EXPECT_EQ(json.out,
              QStringLiteral("[\n{\"module\":\"elements\",\"level\":\"middle\",\"item\":\"Fe\","
                             "\"pupils\":1,\"tries\":1,\"wrong\":1,\"wrong_percent\":100},\n"
                             "{\"module\":\"formulas\",\"level\":\"easy\",\"item\":\"Fe2O3\","
                             "\"pupils\":2,\"tries\":2,\"wrong\":1,\"wrong_percent\":50},\n"
                             "{\"module\":\"formulas\",\"level\":\"easy\",\"item\":\"NaCl\","
                             "\"pupils\":1,\"tries\":1,\"wrong\":0,\"wrong_percent\":0}\n]\n"));

    AppState damaged = folder("pc3");
    const QString history = damaged.DataFolder + QStringLiteral("/History");
    ASSERT_TRUE(LineFile::WriteLines(history, {ItemHistory::HeaderLine(), "I\tCarl\tFor\t0\tKCl"}));
    const Outcome bad = Scores({QStringLiteral("--items"), damaged.DataFolder, pc1.DataFolder});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, QDir::toNativeSeparators(history) +
                           QStringLiteral(", line 2: is not a line of a practice history\n"));
    EXPECT_TRUE(bad.out.startsWith(QStringLiteral("module,level,item,")));
}
