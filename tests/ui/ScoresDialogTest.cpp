/*
 * Tests the score table dialog: its headings, captions and fixed-pitch font, its list of items not
 * yet learnt, and how delete, delete-all and the player's progress chart act on the score lines in
 * state.LstScoresNew. Edits made in the open dialog reach the state only when it closes through
 * OK. Delete-all first asks the host, whose answers are scripted. The fixture sets language 2 and
 * three plain lines, and Run answers the modal dialog from a handler registered before it opens.
 */
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include "app/ItemHistory.h"
#include "app/ScoreLine.h"
#include "ui/ScoreChart.h"
#include "ui/ScoreTableDialog.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class ScoresDialogTest : public ::testing::Test {
protected:
    // Language 2 gives the English captions and question; tests that need another language or
    // other lines set them again.
    ScoresDialogTest() {
        SetLanguage(state, 2);
        state.LstScoresNew = {"line 1", "line 2", "line 3"};
    }

    // Opens the dialog, lets `act` work on it, and returns whether it closed.
    void Run(std::function<void(QWidget*)> act) {
        // The handler is registered first because ShowScoresDialog blocks until the modal dialog
        // closes; the assert fails if the handler never ran.
        auto answered = AnswerModal("FrmScores", act);
        ShowScoresDialog(state, ts.host);
        ASSERT_TRUE(*answered);
    }

    static void Click(QWidget* d, const char* name) {
        QTest::mouseClick(Child<QPushButton>(d, name), Qt::LeftButton);
    }

    AppState state;
    TestServices ts;
};

TEST_F(ScoresDialogTest, ShowsTheLinesUnderTheHeadingInAFixedPitchFont) {
    // Language 0 gives the German headings and button captions, while the title stays Scores.
    SetLanguage(state, 0);
    ScoreTableDialog dialog(state, ts.host);
    EXPECT_EQ(dialog.windowTitle(), "Scores");
    auto* heading = Child<QLabel>(&dialog, "Label1");
    // The heading's spaces line up with the list's columns only because both use the same
    // fixed-pitch font, checked below.
    EXPECT_EQ(heading->text(), "Name              Score   Aufgaben   Stufe     Datum");
    EXPECT_EQ(Child<QPushButton>(&dialog, "CmdDel")->text(), QStringLiteral("Löschen"));
    EXPECT_EQ(Child<QPushButton>(&dialog, "CmdClear")->text(), QStringLiteral("Alles löschen"));
    EXPECT_EQ(Child<QPushButton>(&dialog, "CmdQuit")->text(), "&OK");
    ASSERT_EQ(Child<QListWidget>(dialog, "LstScores")->count(), 3);
    EXPECT_EQ(Child<QListWidget>(dialog, "LstScores")->item(0)->text(), "line 1");
    // QFontInfo checks the font actually resolved, so a font that is named Courier New but is not
    // fixed pitch would fail.
    for (QWidget* w : {static_cast<QWidget*>(heading),
                       static_cast<QWidget*>(Child<QListWidget>(dialog, "LstScores"))}) {
        EXPECT_EQ(w->font().family(), "Courier New");
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.25);
        EXPECT_TRUE(QFontInfo(w->font()).fixedPitch());
    }
}

// The items not learnt yet are shown whole: a long equation under the
// English column headings needs no scrolling sideways.
TEST_F(ScoresDialogTest, WeakSpotsShowTheirWidestRowWhole) {
    ItemHistory::WeakSpot spot;
    spot.level = 3;
    spot.record.item = "3 Ca(OH)2 + 2 H3PO4 -> Ca3(PO4)2 + 6 H2O";
    spot.record.wrong = 2;
    spot.record.lastWrongDate = QDate(2026, 12, 13);
    spot.dueNext = true;
    const QList<ItemHistory::WeakSpot> spots{spot};
    // Passing the weak spots as the fourth argument adds the LstWeakSpots browser; the third
    // argument is left null.
    ScoreTableDialog dialog(state, ts.host, nullptr, &spots);
    dialog.show();
    // Events are processed once so the shown browser lays out its text before the scroll bar is
    // read; a maximum of 0 means no sideways scrolling.
    QCoreApplication::processEvents();
    auto* list = Child<QTextBrowser>(dialog, "LstWeakSpots");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ScoresDialogTest, DeleteTakesEffectThroughOk) {
    Run([](QWidget* d) {
        auto* list = Child<QListWidget>(d, "LstScores");
        list->setCurrentRow(1);
        Click(d, "CmdDel");
        Click(d, "CmdQuit");
    });
    EXPECT_EQ(state.LstScoresNew, QStringList({"line 1", "line 3"}));

    // Without Ok nothing changes.
    Run([](QWidget* d) {
        Child<QListWidget>(d, "LstScores")->setCurrentRow(0);
        Click(d, "CmdDel");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(state.LstScoresNew, QStringList({"line 1", "line 3"}));

    // Delete with nothing selected does nothing.
    Run([](QWidget* d) {
        Child<QListWidget>(d, "LstScores")->clearSelection();
        Click(d, "CmdDel");
        Click(d, "CmdQuit");
    });
    EXPECT_EQ(state.LstScoresNew, QStringList({"line 1", "line 3"}));
}

TEST_F(ScoresDialogTest, DeleteAllAsksFirst) {
    // The scripted answer false declines the question, so the list still holds all three lines
    // while the dialog is open.
    ts.host.answers = {false};
    Run([](QWidget* d) {
        Click(d, "CmdClear");
        EXPECT_EQ(Child<QListWidget>(d, "LstScores")->count(), 3);
        Click(d, "CmdQuit");
    });
    ASSERT_EQ(ts.host.questions.size(), 1u);
    EXPECT_EQ(ts.host.questions[0].text, "Do you really want to delete all the scores?");
    EXPECT_EQ(ts.host.questions[0].title, "Delete all");
    EXPECT_EQ(state.LstScoresNew.size(), 3);

    // Answering true empties the list, and OK stores the empty list.
    ts.host.answers = {true};
    Run([](QWidget* d) {
        Click(d, "CmdClear");
        Click(d, "CmdQuit");
    });
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
}

TEST_F(ScoresDialogTest, ChartOfThePlayersScoresFollowsDeletions) {
    state.PlayerName = "Anna";
    // Anna's lines score 90 and 40 and Ben's line is not charted; the chart holds Anna's scores in
    // reverse list order, 40 then 90, the older date first.
    state.LstScoresNew = {ScoreLine::Build("Anna", 9, 1, 10, "easy", "13.12.2026"),
                          ScoreLine::Build("Ben", 2, 8, 10, "easy", "12.12.2026"),
                          ScoreLine::Build("Anna", 4, 6, 10, "easy", "11.12.2026")};
    Run([](QWidget* d) {
        auto* chart = Child<ScoreChart>(d, "ScoreChart");
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(chart->isVisible());
        EXPECT_EQ(chart->scores(), (QList<double>{40.0, 90.0}));
        EXPECT_EQ(chart->accessibleName(), "Progress: Anna");
        // One line of the player left: no chart.
        Child<QListWidget>(d, "LstScores")->setCurrentRow(0);
        // Deleting row 0 removes Anna's 90 line; with one of her lines left, the chart hides at
        // once, before OK.
        Click(d, "CmdDel");
        EXPECT_FALSE(chart->isVisible());
        Click(d, "CmdQuit");
    });
}

} // namespace
