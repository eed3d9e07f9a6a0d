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
    const QString folder = dir.filePath(QStringLiteral("pc/Zolvek data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString scores = folder + QStringLiteral("/Scores");
    ASSERT_TRUE(LineFile::WriteLines(
        scores,
        {"ScoreIsoFr", ScoreLine::Build("Zoé", 7, 1, 8, "dur", "02/03/2026"), "ScoreIsoFrEnd"}));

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
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.out.count(QStringLiteral("\r\n")), 3); // header, Zoé, the class
    EXPECT_TRUE(skipped.bytes.startsWith("pupil,"));

    // For Excel: the same CSV after a byte-order mark.
    const Outcome excel = Scores({QStringLiteral("--bom"), scores});
    EXPECT_EQ(excel.status, 0);
    EXPECT_EQ(excel.bytes, "\xef\xbb\xbf" + skipped.bytes);
    EXPECT_EQ(skipped.err,
              QDir::toNativeSeparators(missing) + QStringLiteral("\u00a0: ne peut pas être lu\n"));

    // A FIFO is refused at once, named as a place or found as a Scores file.
    const QString fifo = dir.filePath(QStringLiteral("fifo/Zolvek data/Scores"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fifo).absolutePath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Outcome fifos = Scores({dir.filePath(QStringLiteral("fifo")), fifo});
    EXPECT_EQ(fifos.status, 1);
    EXPECT_EQ(fifos.err, QString(fifo + ": cannot be read\n").repeated(2));

    for (const QStringList& usage :
         {QStringList{}, QStringList{"--format", "xml", scores}, QStringList{"--lang"},
          QStringList{"--colour", scores}, QStringList{"--bom", "--format", "json", scores}}) {
        const Outcome wrong = Scores(usage);
        EXPECT_EQ(wrong.status, 2) << usage.join(' ').toStdString();
        EXPECT_TRUE(wrong.out.isEmpty());
        EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("zolvek-scores: ")));
    }
}
