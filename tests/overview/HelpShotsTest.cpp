// The help pages' picture of the class overview, taken from the real window in
// each language. It runs only when ZOLVEK_HELP_SHOTS names the help folder
// (scripts/help-shots.sh does); the class it shows lives where a teacher's
// would, in /home/teacher/class, with pupils who are nobody in particular.

#include "overview/ClassOverviewWindow.h"

#include "app/ClassPlaces.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"

#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString ClassFolder = QStringLiteral("/home/teacher/class");

// A small repeatable source of numbers, so that every run draws the same class.
class Draw {
public:
    int Next(int below) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(below));
    }

private:
    unsigned state_ = 20260907u;
};

void Write(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(LineFile::WriteLines(path, lines)) << path.toStdString();
}

// 25 pupils, each with a data folder (two of them on two machines, one copied
// from a USB stick without scores); one damaged line.
void WriteClass() {
    QDir(ClassFolder).removeRecursively();
    const QStringList pupils = {"Anna", "Ben",   "Clara", "David", "Elif", "Felix", "GRETA",
                                "Hugo", "Ines",  "Jonas", "Karim", "Lea",  "Mia",   "Noah",
                                "Olga", "Paul",  "Rosa",  "Sami",  "Timo", "Uma",   "Vera",
                                "Wim",  "Xenia", "Yusuf", "Zoe"};
    const char* modules[] = {"Elm", "For", "Ern", "Eqn", "Iso", "Sel", "Tip"};
    const char* levels[] = {"easy", "medium", "hard", "max!"};
    const QDate first(2026, 9, 7);
    Draw draw;
    for (const QString& pupil : pupils) {
        QStringList lines;
        for (const char* module : modules) {
            if (draw.Next(4) == 0 && pupil != u"Anna")
                continue;
            const QString tag = QStringLiteral("Score") + QLatin1String(module) + "Br";
            lines << tag;
            const int tests = 1 + draw.Next(4);
            QDate day = first.addDays(draw.Next(30));
            for (int i = 0; i < tests; ++i) {
                const int total = 5 + 5 * draw.Next(3);
                const int checked = total * (3 + draw.Next(4));
                const int correct = checked - draw.Next(checked / 2 + 1);
                lines << ScoreLine::Build(pupil, correct, checked - correct, total,
                                          levels[draw.Next(4)], ScoreLine::DateText(day, 2));
                day = day.addDays(7 + draw.Next(21));
            }
            lines << tag + QStringLiteral("End");
        }
        Write(ClassFolder + u'/' + pupil + QStringLiteral("/Zolvek data/Scores"), lines);
    }
    Write(ClassFolder + QStringLiteral("/Ben/pc02/Zolvek data/Scores"),
          {"ScoreTipBr", ScoreLine::Build("Ben", 7, 3, 5, "easy", "2026-11-20"), "?? 7/10",
           "ScoreTipBrEnd"});
    Write(ClassFolder + QStringLiteral("/Wim/usb/Zolvek data/Scores"), {QString()});
}

TEST(HelpShots, ClassOverviewInEachLanguage) {
    const QString help = qEnvironmentVariable("ZOLVEK_HELP_SHOTS");
    if (help.isEmpty())
        GTEST_SKIP() << "ZOLVEK_HELP_SHOTS is not set";
    WriteClass();
    const struct {
        int langIndex;
        const char* folder;
    } languages[] = {{0, "ZolvekGe"}, {1, "ZolvekFr"}, {2, "ZolvekBr"}};
    for (const auto& l : languages) {
        QTemporaryDir data;
        AppState state = StateIn(l.langIndex);
        state.DataFolder = data.path();
        ASSERT_TRUE(SaveClassPlaces(state, {ClassFolder}));
        TestServices t;
        ClassOverviewWindow window(state, t.services);
        window.resize(900, 820);
        window.show();
        auto* progress = Child<QProgressBar>(&window, QStringLiteral("PrgReading"));
        ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
        auto* table = Child<QTableView>(&window, QStringLiteral("TblClass"));
        // Most of the height for the table, as a teacher would drag it.
        if (auto* split = window.findChild<QSplitter*>())
            split->setSizes({400, 260});
        table->setFocus();
        table->selectRow(0);
        QTest::qWait(200);
        const QString path =
            help + u'/' + QLatin1String(l.folder) + QStringLiteral("/shots/overview.png");
        ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
    }
}

} // namespace
