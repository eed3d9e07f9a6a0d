// The data folder under real failures and real neighbours: a second process
// whose files may not grow (as on a full disk), two Zolveks saving into one
// folder at once, and saves killed half way.

#include "app/AppState.h"
#include "app/DataFiles.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"
#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

class DataFolderProcesses : public ::testing::Test {
protected:
    void SetUp() override { RunStartSequence(state, documents.path(), QLocale(QLocale::English)); }
    QString File(const QString& name) const { return state.DataFolder + u'/' + name; }
    QStringList Leftovers() const {
        QStringList names;
        for (const QString& name : QDir(state.DataFolder).entryList(QDir::Files | QDir::Hidden))
            if (LineFile::IsSaveInProgressName(name))
                names << name;
        return names;
    }
    // Starts the writer with these arguments after the data folder.
    void Start(QProcess& process, const QStringList& before, const QStringList& after) const {
        process.start(QStringLiteral(ZOLVEK_TEST_WRITER),
                      before + QStringList{state.DataFolder} + after);
        ASSERT_TRUE(process.waitForStarted());
    }
    QStringList Block(const char* key) {
        SetModuleTags(state, QString::fromLatin1(key));
        LoadScores(state);
        return state.LstScoresNew;
    }

    QTemporaryDir documents;
    AppState state;
};

// Every file the system saves, written by a process that may not make a file
// larger than the limit (a full disk): the save fails, the old file keeps every
// byte, no temporary file is left, and a data-folder change waits for the next
// save. Without the limit the same save succeeds. The file manager's
// ".hidden" beside the data folder holds the user's own entries too.
TEST_F(DataFolderProcesses, AFullDiskLeavesTheOldFile) {
    const struct {
        const char* what;
        const char* file;
        const char* limit; // above the lock file's size, below the file's
        const char* waiting;
        const char* old = nullptr; // a file the writer adds to, or nothing
    } cases[] = {
        {"hidden", "../.hidden", "8", nullptr, "my own hidden folder\n"},
        {"places", "ClassPlaces", "8", nullptr, "/srv/class 7a\r\n"},
        {"scores", "Scores", "256", "Zoe new line"},
        {"options", "Options", "256", "Zoe"},
        {"sprooch", "Sprooch", "2", "Fr"},
        {"history", "History", "256", "Zoe NaCl 1",
         "ZolvekHistory 1\r\nT\tCarl\tElm\t2\t7\r\n"
         "I\tCarl\tElm\t2\tFe\t1\t0\t5\t5\t2026-01-02\t2026-01-02\t2026-01-02 Symbol;"
         "2026-01-02 Symbol;2026-01-02 Symbol;2026-01-02 Symbol;2026-01-02 Symbol\r\n"
         "I\tCarl\tElm\t2\tCu\t1\t0\t1\t1\t2026-01-02\t2026-01-02\t2026-01-02 Name\r\n"},
        {"elm", "set.elm", "1024", nullptr},
        {"for", "DefaultBuildData.for", "1024", nullptr},
        {"eqn", "Ldata.eqn", "1024", nullptr},
        {"ern", "set1.ern", "1024", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = File(QString::fromLatin1(c.file));
        QStringList args{QString::fromLatin1(c.what)};
        if (c.old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.old);
        } else if (!c.waiting) {
            ASSERT_TRUE(LineFile::WriteLines(path, {QStringLiteral("the teacher's old set")}));
            args << path;
        }
        const QByteArray before = ReadBytes(path);
        ASSERT_FALSE(before.isEmpty());

        QProcess limited;
        Start(limited, {QStringLiteral("--fsize"), QString::fromLatin1(c.limit)}, args);
        ASSERT_TRUE(limited.waitForFinished(30000));
        EXPECT_EQ(limited.exitCode(), 1);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(Leftovers(), QStringList());
        if (c.waiting) {
            EXPECT_TRUE(QString::fromUtf8(limited.readAllStandardOutput())
                            .split(u'\n')
                            .contains(QString::fromLatin1(c.waiting)));
        }

        QProcess free;
        Start(free, {}, args);
        ASSERT_TRUE(free.waitForFinished(30000));
        EXPECT_EQ(free.exitCode(), 0);
        EXPECT_NE(ReadBytes(path), before);
    }
}

// Two Zolveks on one folder, each opening and closing the periodic table and
// the formulas module by turns a hundred times: every score line of both is
// there afterwards, and every other block once.
TEST_F(DataFolderProcesses, TwoProcessesSavingAtOnceLoseNothing) {
    QProcess first;
    QProcess second;
    Start(first, {}, {QStringLiteral("sessions"), QStringLiteral("100"), QStringLiteral("Ann")});
    Start(second, {}, {QStringLiteral("sessions"), QStringLiteral("100"), QStringLiteral("Ben")});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);

    for (const char* key : {"Elm", "For"}) {
        const QStringList block = Block(key);
        EXPECT_EQ(block.size(), 100) << key;
        const int parity = QLatin1String(key) == QLatin1String("Elm") ? 0 : 1;
        for (const char* label : {"Ann", "Ben"})
            for (int n = parity; n < 100; n += 2)
                EXPECT_TRUE(
                    block.contains(QStringLiteral("%1 %2").arg(QLatin1String(label)).arg(n)))
                    << key << ' ' << label << ' ' << n;
    }
    const QStringList lines = *LineFile::ReadLines(File(QStringLiteral("Scores")));
    const QStringList options = *LineFile::ReadLines(File(QStringLiteral("Options")));
    EXPECT_EQ(lines.size(), 21 * 2 + 200);
    EXPECT_EQ(options.size(), 21 * 4);
    for (const char* key : {"Elm", "For", "Ern", "Eqn", "Iso", "Sel", "Tip"})
        for (const char* lang : {"Ge", "Fr", "Br"}) {
            const QString tag = QLatin1String(key) + QLatin1String(lang);
            EXPECT_EQ(lines.count(QStringLiteral("Score") + tag), 1) << tag.toStdString();
            EXPECT_EQ(options.count(QStringLiteral("Opt") + tag), 1) << tag.toStdString();
        }
    // The item history: every answer of both, each pupil's item once.
    const ItemHistory::ReadResult history = ItemHistory::Read(File(ItemHistory::FileName()));
    EXPECT_TRUE(history.damagedLines.isEmpty());
    for (const char* label : {"Ann", "Ben"}) {
        const ItemHistory::Group* g =
            history.history.find(QString::fromLatin1(label), QStringLiteral("For"), 0);
        ASSERT_NE(g, nullptr) << label;
        EXPECT_EQ(g->items.size(), 100) << label;
    }
    EXPECT_EQ(Leftovers(), QStringList());
}

// Saves killed at random moments never leave a torn file, and the next start
// removes the temporary files and the locks they left.
TEST_F(DataFolderProcesses, KilledSavesLeaveNothingBehindAfterTheNextStart) {
    for (int kill = 0; kill < 25; ++kill) {
        QProcess writer;
        Start(writer, {},
              {QStringLiteral("sessions"), QStringLiteral("1000"), QStringLiteral("K")});
        QThread::msleep(20 + QRandomGenerator::global()->bounded(60));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
    }
    const QStringList lines = *LineFile::ReadLines(File(QStringLiteral("Scores")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ScoreTipGeEnd")));
    RunStartSequence(state, documents.path(), QLocale(QLocale::English));
    // The item history is there once a save of it got through.
    QStringList names = QDir(state.DataFolder).entryList(QDir::Files | QDir::Hidden);
    names.removeOne(ItemHistory::FileName());
    EXPECT_EQ(names, QStringList({"Options", "Scores", "Sprooch"}));
}

// Which temporary files a start removes: those whose process is gone and old
// ones of another machine; a save under way in a living process, here or on
// another machine, keeps its file.
TEST_F(DataFolderProcesses, TheStartRemovesOnlyLeftovers) {
    // Named as this process's saves name them, with another process or
    // machine put in.
    const QStringList parts = QFileInfo(LineFile::SaveTemporaryPath(File(QStringLiteral("Scores"))))
                                  .fileName()
                                  .split(u'~');
    ASSERT_EQ(parts.size(), 4);
    auto leftover = [&](const QString& machine, const QString& pid, int ageSeconds) {
        const QString name = QStringList{parts[0], machine, pid, parts[3]}.join(u'~');
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a file");
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
        return name;
    };
    const QString here = parts[1];
    const QString running = QString::number(QCoreApplication::applicationPid());
    leftover(here, QStringLiteral("999999999"), 0); // its process is gone
    leftover(QStringLiteral("elsewhere"), QStringLiteral("12"), 7200);
    const QString underWay = leftover(here, running, 0);
    const QString farAway = leftover(QStringLiteral("elsewhere"), QStringLiteral("12"), 10);
    RunStartSequence(state, documents.path(), QLocale(QLocale::English));
    QStringList kept = Leftovers();
    kept.sort();
    QStringList expected{underWay, farAway};
    expected.sort();
    EXPECT_EQ(kept, expected);
}

} // namespace
