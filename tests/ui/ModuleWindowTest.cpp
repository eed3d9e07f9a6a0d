#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include "app/DataFiles.h"
#include "app/ScoreLine.h"
#include "ui/ModuleWindow.h"
#include "ui/ScreenFit.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A module that counts two correct answers and one error per exercise.
class ModuleDouble : public ModuleWindow {
public:
    // savesFiles: closing writes the data-folder files as a module does.
    ModuleDouble(AppState& state, Services& services, bool savesFiles = false)
        : ModuleWindow(state, services,
                       {QStringLiteral("FrmDouble"), 63, 117, QStringLiteral("balancing"), true}) {
        if (!savesFiles)
            setStore({[this](AppState&) { saved << QStringLiteral("scores"); },
                      [this](AppState&) { saved << QStringLiteral("options"); }, [](AppState&) {}});
        // An entry box, and a solution frame shown only once an exercise ran.
        auto* layout = new QVBoxLayout(contentArea());
        auto* entry = new QLineEdit(contentArea());
        entry->setObjectName(QStringLiteral("TxtEntry"));
        layout->addWidget(entry);
        solution = new QLabel(contentArea());
        solution->setObjectName(QStringLiteral("LblSolution"));
        solution->setMinimumSize(420, 160);
        solution->hide();
        layout->addWidget(solution);
    }
    QLabel* solution = nullptr;
    QList<int> exercisesRun;
    QList<int> scoreLinesWhenRun;
    QStringList saved;
    int levelDefs = 0;

    void next() { QTest::mouseClick(cmdSuite(), Qt::LeftButton); }

protected:
    void RunExercise() override {
        EXPECT_FALSE(state().SkipErrors);
        exercisesRun << state().ExerciseNo;
        scoreLinesWhenRun << static_cast<int>(state().LstScoresNew.size());
        state().CorrectCount += 2;
        state().ErrorCount += 1;
        ShowSessionStatus();
        state().SkipErrors = true; // as if the pupil skipped the messages
        solution->show();
    }
    void LevelDefClicked() override { ++levelDefs; }
};

class ModuleWindowTest : public ::testing::Test {
protected:
    ModuleWindowTest() {
        SetLanguage(state, 2);
        state.PlayerName = QStringLiteral("Nobody");
        state.ExerciseTotal = 10;
        state.LevelIndex = 1;
    }

    // Opens the window; the level dialog that its first activation shows is
    // answered with the given number of exercises (nullptr: Cancel).
    void Open(ModuleDouble& window, const char* exercises) {
        auto answered = exercises == nullptr ? CancelLevelDialog()
                                             : AnswerLevelDialog(QString::fromLatin1(exercises));
        window.show();
        ASSERT_TRUE(WaitUntilAnswered({answered}));
        QCoreApplication::processEvents();
    }

    QString Label(QWidget& w, const char* name) {
        return Child<QLabel>(&w, QString::fromLatin1(name))->text();
    }

    AppState state;
    TestServices ts;
};

TEST_F(ModuleWindowTest, CommonTextsAndStatusBeforeATest) {
    SetLanguage(state, 1);
    ModuleDouble w(state, ts.services);
    EXPECT_EQ(w.objectName(), "FrmDouble");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Équilibrage d'équations chimiques"));
    EXPECT_EQ(Child<QPushButton>(w, "CmdSuite")->text(), "Suite");
    EXPECT_EQ(Label(w, "LblEssaiTitle"), "Exercice");
    EXPECT_EQ(Label(w, "LblFautesTitle"), "Fautes");
    EXPECT_EQ(Label(w, "LblNiveauTitle"), "Niveau");
    EXPECT_EQ(Label(w, "LblNomTitle"), "Nom");
    EXPECT_EQ(Label(w, "LblScoreTitle"), "Score");
    EXPECT_EQ(Child<QGroupBox>(w, "FraResult")->title(), QStringLiteral("Résultats\u00a0:"));
    EXPECT_EQ(w.findChild<QMenu*>("mnuOptions")->title(), "&Options");
    EXPECT_EQ(w.findChild<QAction*>("mnuExercice")->text(), "&Devoir");
    EXPECT_EQ(w.findChild<QAction*>("mnuLevelDef")->text(), QStringLiteral("Définir les niveaux"));
    EXPECT_EQ(w.findChild<QAction*>("mnuScores")->text(), "&Scores");
    EXPECT_EQ(w.findChild<QAction*>("mnuQuit")->text(), QStringLiteral("&Table des matières"));
    EXPECT_EQ(w.findChild<QMenu*>("mnuHelp")->title(), "&Aide");
    EXPECT_EQ(w.findChild<QAction*>("mnuHelpfiles")->text(), "&Fichiers d'aide");
    EXPECT_EQ(w.findChild<QAction*>("mnuAbout")->text(), "À &propos de ce module");
    // The stored player, level and "0/" with the stored number of exercises.
    EXPECT_EQ(Label(w, "LblNom"), "Nobody");
    EXPECT_EQ(Label(w, "LblEssai"), "0/10");
    EXPECT_EQ(Label(w, "LblFautes"), "0");
    EXPECT_EQ(Label(w, "LblScore"), "0/0");
    EXPECT_EQ(Label(w, "LblNiveau"), "moyen");
}

TEST_F(ModuleWindowTest, OneExerciseTest) {
    ModuleDouble w(state, ts.services);
    Open(w, "1");
    EXPECT_EQ(w.exercisesRun, QList<int>({1}));
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isVisible());
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_EQ(state.LstScoresNew.first(), ScoreLine::FromState(state, ts.date.today()));
    const QString expected = QStringLiteral("Nobody") + QString(8, ' ') + " 2/3" + QString(6, ' ') +
                             " 1" + QString(9, ' ') + "medium  ";
    EXPECT_TRUE(state.LstScoresNew.first().startsWith(expected))
        << state.LstScoresNew.first().toStdString();
    EXPECT_EQ(Label(w, "LblEssai"), "1/1");
    EXPECT_EQ(Label(w, "LblScore"), "2/3");
    EXPECT_EQ(Label(w, "LblFautes"), "1");
}

TEST_F(ModuleWindowTest, ThreeExerciseTest) {
    ModuleDouble w(state, ts.services);
    Open(w, "3");
    EXPECT_EQ(w.exercisesRun, QList<int>({1}));
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isVisible());
    w.next();
    EXPECT_EQ(w.exercisesRun, QList<int>({1, 2}));
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isVisible());
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    w.next();
    EXPECT_EQ(w.exercisesRun, QList<int>({1, 2, 3}));
    // The line is added after the third exercise has been judged.
    EXPECT_EQ(w.scoreLinesWhenRun, QList<int>({0, 0, 0}));
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isVisible());
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_EQ(state.LstScoresNew.first().mid(14, 10), " 6/9      ");
    EXPECT_EQ(state.LstScoresNew.first().mid(24, 11), " 3         ");
    EXPECT_EQ(Label(w, "LblEssai"), "3/3");
}

TEST_F(ModuleWindowTest, CancelOnFirstActivationThenTestStartsOne) {
    ModuleDouble w(state, ts.services);
    Open(w, nullptr);
    EXPECT_TRUE(w.exercisesRun.isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.firstActivationDone());
    // No second level dialog on a later activation.
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    auto answered = AnswerLevelDialog(2);
    w.findChild<QAction*>("mnuExercice")->trigger();
    ASSERT_TRUE(*answered);
    EXPECT_EQ(w.exercisesRun, QList<int>({1}));
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isVisible());
}

TEST_F(ModuleWindowTest, NewTestAbandonsTheRunningOneWithoutScoreLine) {
    ModuleDouble w(state, ts.services);
    Open(w, "3");
    w.next();
    ASSERT_EQ(state.ExerciseNo, 2);
    auto answered = AnswerLevelDialog(3);
    w.findChild<QAction*>("mnuExercice")->trigger();
    ASSERT_TRUE(*answered);
    EXPECT_EQ(w.exercisesRun, QList<int>({1, 2, 1}));
    EXPECT_EQ(state.ExerciseNo, 1);
    EXPECT_EQ(state.CorrectCount, 2);
    EXPECT_EQ(state.ErrorCount, 1);
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    EXPECT_EQ(Label(w, "LblEssai"), "1/3");
}

TEST_F(ModuleWindowTest, ClosingSavesScoresThenOptions) {
    {
        ModuleDouble w(state, ts.services);
        Open(w, nullptr);
        w.findChild<QAction*>("mnuQuit")->trigger();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.saved, QStringList({"scores", "options"}));
        EXPECT_FALSE(w.firstActivationDone());
    }
    {
        ModuleDouble w(state, ts.services);
        Open(w, nullptr);
        w.close(); // the close box
        EXPECT_EQ(w.saved, QStringList({"scores", "options"}));
    }
    {
        // Escape does not close the window by accident.
        ModuleDouble w(state, ts.services);
        Open(w, nullptr);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.saved.isEmpty());
    }
}

TEST_F(ModuleWindowTest, ClosingWritesTheDataFolderFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    state.DataFolder = dir.path();
    SetModuleTags(state, QStringLiteral("Ern"));
    LoadOptions(state);
    LoadScores(state);
    state.PlayerName = QStringLiteral("Nobody");
    state.LevelIndex = 1;
    ModuleDouble w(state, ts.services, true);
    Open(w, "1");
    w.close();
    EXPECT_TRUE(ts.host.messages.empty());

    AppState reread;
    reread.DataFolder = dir.path();
    SetLanguage(reread, 2);
    SetModuleTags(reread, QStringLiteral("Ern"));
    LoadOptions(reread);
    LoadScores(reread);
    EXPECT_EQ(reread.ExerciseTotal, 1);
    EXPECT_EQ(reread.LevelIndex, 1);
    ASSERT_FALSE(reread.LstScoresNew.isEmpty());
    EXPECT_EQ(reread.LstScoresNew.first(), state.LstScoresNew.first());
}

// A folder stands where the two files should be (no user, root included, can
// write there): closing names the files that were not saved and what they
// hold, and on "Later" the score line and the options wait in memory for the
// next save.
TEST_F(ModuleWindowTest, AFailedSaveOnClosingIsToldAndNothingIsLost) {
    QTemporaryDir dir;
    state.DataFolder = dir.path();
    SetModuleTags(state, QStringLiteral("Ern"));
    LoadOptions(state);
    LoadScores(state);
    for (const QString& name : {ScoresFileName(), OptionsFileName()})
        ASSERT_TRUE(QDir().mkdir(DataFilePath(state, name)));
    {
        ModuleDouble w(state, ts.services, true);
        Open(w, "1");
        w.close();
    }
    // One question names both files and what they hold; "Later" keeps it.
    EXPECT_TRUE(ts.host.messages.empty());
    ASSERT_EQ(ts.host.choices.size(), 1u);
    const auto& asked = ts.host.choices[0];
    EXPECT_EQ(asked.text, "These changes could not be saved:\n• " +
                              DataFilePath(state, ScoresFileName()) + ": Nobody: 1 test\n• " +
                              DataFilePath(state, OptionsFileName()) +
                              ": the player name, the level and the number of exercises\n\n"
                              "Free some space on the disk or check the folder, then try again. "
                              "With Later, they wait in memory and are written by the next save "
                              "or when Zolvek ends.");
    EXPECT_EQ(asked.answers, QStringList({"&Try again", "&Later"}));
    EXPECT_EQ(asked.title, "Zolvek");
    EXPECT_EQ(asked.icon, MessageIcon::Warning);
    const QString scoreLine = state.LstScoresNew.first();

    // Another module opens and closes; then the folder can be written again.
    SetModuleTags(state, QStringLiteral("Tip"));
    LoadOptions(state);
    LoadScores(state);
    for (const QString& name : {ScoresFileName(), OptionsFileName()})
        ASSERT_TRUE(QDir().rmdir(DataFilePath(state, name)));
    {
        ModuleDouble w(state, ts.services, true);
        Open(w, "1");
        w.close();
    }
    EXPECT_EQ(ts.host.choices.size(), 1u);
    SetModuleTags(state, QStringLiteral("Ern"));
    state.Unsaved = {}; // read the disk
    LoadOptions(state);
    LoadScores(state);
    EXPECT_EQ(state.LstScoresNew, QStringList{scoreLine});
    EXPECT_EQ(state.ExerciseTotal, 1);
}

// The player's name in the results box is text: a name that looks like
// markup is shown with its angle brackets.
TEST_F(ModuleWindowTest, TheNameIsShownAsTyped) {
    ModuleDouble w(state, ts.services);
    state.PlayerName = QStringLiteral("<u>Uli</u>");
    w.ShowSessionStatus();
    auto* name = w.findChild<QLabel*>(QStringLiteral("LblNom"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "<u>Uli</u>");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
}

TEST_F(ModuleWindowTest, NextClearsSkipErrorsAndStopsAtTheLastExercise) {
    ModuleDouble w(state, ts.services);
    Open(w, "2");
    EXPECT_TRUE(state.SkipErrors);
    w.next(); // RunExercise checks that SkipErrors was cleared
    EXPECT_EQ(w.exercisesRun, QList<int>({1, 2}));
    EXPECT_EQ(state.LstScoresNew.size(), 1);
}

TEST_F(ModuleWindowTest, MenusReachTheirDialogs) {
    ModuleDouble w(state, ts.services);
    Open(w, nullptr);
    w.findChild<QAction*>("mnuHelpfiles")->trigger();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(ts.host.helpTopics, QStringList({QString(), QStringLiteral("balancing")}));
    w.findChild<QAction*>("mnuLevelDef")->trigger();
    EXPECT_EQ(w.levelDefs, 1);

    QString aboutTitle;
    QString aboutHeading;
    auto answered = AnswerModal(QStringLiteral("FrmApropos"), [&](QWidget* d) {
        aboutTitle = d->windowTitle();
        aboutHeading = Child<QLabel>(d, QStringLiteral("Lbl1"))->text();
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdOk")), Qt::LeftButton);
    });
    w.findChild<QAction*>("mnuAbout")->trigger();
    ASSERT_TRUE(*answered);
    EXPECT_EQ(aboutTitle, "About this module");
    EXPECT_EQ(aboutHeading, "Balancing chemical equations");

    answered = AnswerModal(QStringLiteral("FrmScores"), [](QWidget* d) {
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdQuit")), Qt::LeftButton);
    });
    w.findChild<QAction*>("mnuScores")->trigger();
    ASSERT_TRUE(*answered);
}

TEST_F(ModuleWindowTest, EnterRunsNextOnlyWhenNextHasTheFocus) {
    ModuleDouble w(state, ts.services);
    Open(w, "3");
    ASSERT_EQ(w.exercisesRun, QList<int>({1}));
    auto* entry = Child<QLineEdit>(&w, QStringLiteral("TxtEntry"));
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Enter);
    EXPECT_EQ(w.exercisesRun, QList<int>({1}));

    Child<QPushButton>(w, "CmdSuite")->setFocus();
    QTest::keyClick(Child<QPushButton>(w, "CmdSuite"), Qt::Key_Return);
    EXPECT_EQ(w.exercisesRun, QList<int>({1, 2}));
}

TEST_F(ModuleWindowTest, WindowKeepsItsSizeAndPlaceFromOneExerciseToTheNext) {
    ModuleDouble w(state, ts.services);
    auto answered = CancelLevelDialog();
    w.show();
    ASSERT_TRUE(WaitUntilAnswered({answered}));
    QCoreApplication::processEvents();
    // Before any exercise the window already has room for the solution.
    const QRect before = w.geometry();
    EXPECT_GE(w.height(), w.solution->minimumHeight());

    auto again = AnswerLevelDialog(3);
    w.NewTest();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.solution->isVisible());
    EXPECT_EQ(w.geometry(), before);

    // Hiding content again does not shrink the window.
    w.solution->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.geometry(), before);
}

// How large a window gets on a screen, and where it goes (logical pixels of
// 1366 x 768 at 100 and 150 %).
TEST(WindowPlacement, SizeFitsTheFreeAreaWithRoomForFrameAndScrollBar) {
    const QMargins frame(4, 30, 4, 4);
    const QRect laptop(0, 0, 1366, 728);   // 100 %, a task bar of 40 at the bottom
    const QRect laptop150(0, 0, 911, 485); // 150 %
    // It fits: the size it wants.
    EXPECT_EQ(SizeWithinArea({800, 600}, laptop, frame, 16), QSize(800, 600));
    // Too tall: as tall as the area less the title bar and border, and wider
    // by a scroll bar.
    EXPECT_EQ(SizeWithinArea({800, 858}, laptop150, frame, 16), QSize(816, 451));
    // Too tall and too wide: both cut.
    EXPECT_EQ(SizeWithinArea({1209, 774}, laptop150, frame, 16), QSize(903, 451));
    // Too wide only: taller by a scroll bar where there is room.
    EXPECT_EQ(SizeWithinArea({1209, 300}, laptop150, frame, 16), QSize(903, 316));

    // Centred in the free area; a window as large as the area starts at its
    // corner, so the title bar stays on the screen.
    EXPECT_EQ(CentredWithinArea({400, 300}, QRect(0, 0, 1000, 700)), QPoint(300, 200));
    EXPECT_EQ(CentredWithinArea({911, 485}, QRect(0, 20, 911, 485)), QPoint(0, 20));
    EXPECT_EQ(CentredWithinArea({1000, 900}, QRect(0, 20, 911, 485)), QPoint(0, 20));
}

} // namespace
