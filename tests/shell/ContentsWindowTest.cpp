/*
 * Tests the table-of-contents window by driving its entry labels Lblchx(0..7), menu actions and
 * language dialog with simulated mouse, keyboard and accessibility input. Each fixture runs the
 * start sequence in English over a temporary documents folder and registers three modules in the
 * catalog. Each registered module opens a stub dialog that records the shared state it saw in
 * `opened` and accepts itself at the next event-loop turn. Only then is the window built over that
 * catalog and shown. Tests check entry colours and boldness, the `opened` records, the help
 * topics, questions and messages recorded by the test host, and the files written to the data
 * folder.
 */
#include "shell/ContentsWindow.h"
#include "app/DataFiles.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"
#include "app/StartUp.h"
#include "shell/LanguageDialog.h"
#include "shell/ModuleCatalog.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// What a module window saw of the shared state when it was opened.
struct Opened {
    // Index from ModuleEntryIndex for the registered module; the tests compare it with the Lblchx
    // index of the entry that was clicked.
    int entry;
    QString optionsTag;
    QString scoreTag;
    QString scoreEndTag;
    QString playerName;
    QStringList scores;
    // The flag as the window was being opened; the checker test shows it false again once the
    // window has closed.
    bool checkerActive;
    // Reads 0 even when the test set another number before clicking, so opening an entry resets it
    // first.
    int exerciseNo;
};

class ContentsWindowTest : public ::testing::Test {
protected:
    // The catalog is filled before the window is constructed because the window receives it.
    // Entries whose module is not registered (entry 1, for one) come out disabled.
    void SetUp() override {
        RunStartSequence(state, documents.path(), QLocale(QLocale::English, QLocale::UnitedStates));
        for (ModuleEntry module :
             {ModuleEntry::Elements, ModuleEntry::Balancing, ModuleEntry::Checker})
            catalog.Register(module, [this, entry = ModuleEntryIndex(module)](
                                         AppState& s, Services&, QWidget* parent) {
                opened.push_back({entry, s.OptionsTag, s.ScoreTag, s.ScoreEndTag, s.PlayerName,
                                  s.LstScoresNew, s.CheckerActive, s.ExerciseNo});
                auto window = std::make_unique<QDialog>(parent);
                // If the window runs the dialog with exec, that call returns at the next
                // event-loop turn instead of blocking the test.
                QTimer::singleShot(0, window.get(), &QDialog::accept);
                return window;
            });
        window = std::make_unique<ContentsWindow>(state, test.services, catalog);
        window->show();
    }

    // The entry Lblchx(i), i = 0..7.
    QLabel* Entry(int i) const {
        return Child<QLabel>(window, QStringLiteral("Lblchx(%1)").arg(i));
    }
    QColor Colour(int i) const { return Entry(i)->palette().color(QPalette::WindowText); }
    bool Bold(int i) const { return Entry(i)->font().bold(); }
    // The centre is in the label's own coordinates, as QTest expects when the label is the target.
    // Tests that go through the window handle map it with mapTo first.
    QPoint Centre(int i) const { return Entry(i)->rect().center(); }
    void Click(int i, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Entry(i), button, {}, Centre(i));
    }
    QAction* Menu(const char* name) const {
        return window->findChild<QAction*>(QLatin1String(name));
    }

    // Members are destroyed in reverse order, so the window goes first, before the state, services
    // and catalog it holds references to. The temporary folder is removed last.
    QTemporaryDir documents;
    AppState state;
    TestServices test;
    ModuleCatalog catalog;
    std::vector<Opened> opened;
    std::unique_ptr<ContentsWindow> window;
};

// Colours compared as exact RGB values against the label palette's WindowText.
const QColor Black(0, 0, 0);
const QColor LightBlue(0, 0, 255);
const QColor LightRed(255, 0, 0);

TEST_F(ContentsWindowTest, EntriesStandInTheirScreenOrderWithTheirTexts) {
    // Lblchx indices from top to bottom on screen; each must lie strictly below the one before it.
    const int order[] = {0, 1, 7, 2, 3, 6, 4, 5};
    for (int k = 1; k < 8; ++k)
        EXPECT_LT(Entry(order[k - 1])->y(), Entry(order[k])->y());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zolvek - Chemistry exercises"));
    EXPECT_EQ(Entry(6)->text(), QStringLiteral("Reaction types"));
    EXPECT_EQ(Entry(7)->text(), QStringLiteral("Check an equation"));
    EXPECT_EQ(Menu("mnuAbout")->text(), QStringLiteral("&About this program"));
    // Entries without a window are greyed out.
    EXPECT_TRUE(Entry(0)->isEnabled());
    // Entry 1 has no registered module in this fixture.
    EXPECT_FALSE(Entry(1)->isEnabled());
}

TEST_F(ContentsWindowTest, HoverAndPressColours) {
    QTest::mouseMove(Entry(0), Centre(0));
    EXPECT_EQ(Colour(0), LightBlue);
    EXPECT_TRUE(Bold(0));
    QTest::mouseMove(Entry(2), Centre(2));
    EXPECT_EQ(Colour(2), LightBlue);
    EXPECT_EQ(Colour(0), Black);
    EXPECT_FALSE(Bold(0));
    QTest::mousePress(Entry(2), Qt::LeftButton, {}, Centre(2));
    EXPECT_EQ(Colour(2), LightRed);
    EXPECT_TRUE(Bold(2));
    // Moving between press and release turns it blue: the release opens nothing.
    QTest::mouseMove(Entry(2), Centre(2) + QPoint(2, 0));
    QTest::mouseRelease(Entry(2), Qt::LeftButton, {}, Centre(2) + QPoint(2, 0));
    EXPECT_TRUE(opened.empty());
    // Outside the entries everything is normal again.
    QTest::mouseMove(window->centralWidget(), QPoint(2, 2));
    // Disabled entries keep their greyed colour, so only the enabled ones are checked for black.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Bold(i)) << i;
        if (Entry(i)->isEnabled()) {
            EXPECT_EQ(Colour(i), Black) << i;
        }
    }
}

// The picture beside the table of contents and an entry without its module
// count as the window outside the entries: moving onto them leaves no entry lit.
TEST_F(ContentsWindowTest, MovingOntoThePictureOrAMissingModuleResetsTheEntries) {
    // Events sent to the window handle go through Qt's own delivery to the widget under the point,
    // so the hover moves between widgets as with a real mouse.
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    auto* emblem = window->findChild<QLabel*>(QStringLiteral("Emblem"));
    ASSERT_NE(emblem, nullptr);
    // The emblem lies wholly to the left of the table-of-contents group box.
    EXPECT_LT(emblem->geometry().right(), window->findChild<QGroupBox*>()->geometry().left());
    QTest::mouseMove(handle, Entry(0)->mapTo(window.get(), Centre(0)));
    ASSERT_EQ(Colour(0), LightBlue);
    QTest::mouseMove(handle, emblem->mapTo(window.get(), emblem->rect().center()));
    EXPECT_EQ(Colour(0), Black);
    EXPECT_FALSE(Bold(0));
    // Straight from an entry onto one whose module is missing.
    ASSERT_FALSE(Entry(1)->isEnabled());
    QTest::mouseMove(handle, Entry(0)->mapTo(window.get(), Centre(0)));
    ASSERT_EQ(Colour(0), LightBlue);
    // Entry 1 is disabled, so landing on it must clear entry 0 just as the emblem did.
    QTest::mouseMove(handle, Entry(1)->mapTo(window.get(), Centre(1)));
    EXPECT_EQ(Colour(0), Black);
    EXPECT_FALSE(Bold(0));
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // Yields an empty array when the file cannot be opened, so a comparison with expected bytes
    // then fails rather than crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Through the window, as the system delivers a real mouse: the entry pressed
// keeps the mouse until the button is released.
TEST_F(ContentsWindowTest, ReleasingOutsideTheEntryOpensNothing) {
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint inside = Entry(0)->mapTo(window.get(), Centre(0));
    const QPoint below = Entry(2)->mapTo(window.get(), Centre(2));
    // Press on entry 0, then move and release over entry 2. The pressed entry keeps the mouse, so
    // entry 2 never lights up and nothing opens.
    QTest::mousePress(handle, Qt::LeftButton, {}, inside);
    EXPECT_EQ(Colour(0), LightRed);
    QTest::mouseMove(handle, below);
    EXPECT_EQ(Colour(0), LightBlue); // the pressed entry still follows the mouse
    EXPECT_EQ(Colour(2), Black);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, below);
    EXPECT_TRUE(opened.empty());

    // A full click at the same point opens entry 0 exactly once.
    QTest::mouseClick(handle, Qt::LeftButton, {}, inside);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].entry, 0);
}

TEST_F(ContentsWindowTest, ClickOpensTheModuleOfTheCurrentLanguage) {
    // Each block is a tag, a player name and two numbers. In English the OptElmBr block applies,
    // so the player is Anna. The lines between ScoreElmBr and ScoreElmBrEnd give her scores,
    // ["Anna 1"].
    ASSERT_TRUE(
        LineFile::WriteLines(state.DataFolder + QStringLiteral("/Options"),
                             {"OptElmGe", "Karl", " 1", " 5", "OptElmBr", "Anna", " 2", " 7"}));
    ASSERT_TRUE(LineFile::WriteLines(state.DataFolder + QStringLiteral("/Scores"),
                                     {"ScoreElmBr", "Anna 1", "ScoreElmBrEnd"}));
    // Set to 4 here, yet the module sees 0.
    state.ExerciseNo = 4;
    Click(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].optionsTag, QStringLiteral("OptElmBr"));
    EXPECT_EQ(opened[0].scoreTag, QStringLiteral("ScoreElmBr"));
    EXPECT_EQ(opened[0].scoreEndTag, QStringLiteral("ScoreElmBrEnd"));
    EXPECT_EQ(opened[0].playerName, QStringLiteral("Anna"));
    EXPECT_EQ(opened[0].scores, QStringList{QStringLiteral("Anna 1")});
    EXPECT_EQ(opened[0].exerciseNo, 0);
    EXPECT_FALSE(opened[0].checkerActive);
    // Once the module's window has closed, the entry is drawn plainly again.
    EXPECT_EQ(Colour(0), Black);
    EXPECT_FALSE(Bold(0));

    LanguageDialog* dialog = window->ShowLanguageDialog();
    // After switching to German, the OptElmGe block gives Karl. The Scores file has no ScoreElmGe
    // block, so his list is empty.
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("CmdGe")), Qt::LeftButton);
    Click(0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].optionsTag, QStringLiteral("OptElmGe"));
    EXPECT_EQ(opened[1].scoreTag, QStringLiteral("ScoreElmGe"));
    EXPECT_EQ(opened[1].playerName, QStringLiteral("Karl"));
    EXPECT_TRUE(opened[1].scores.isEmpty());
}

TEST_F(ContentsWindowTest, CheckerIsActiveOnlyWhileItsWindowIsOpen) {
    // The checker sees CheckerActive set and has no options tag. The flag is cleared again after
    // its window closes.
    Click(7);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].checkerActive);
    EXPECT_TRUE(opened[0].optionsTag.isEmpty());
    EXPECT_FALSE(state.CheckerActive);
}

TEST_F(ContentsWindowTest, RightClickShowsHelpAndOpensNothing) {
    // A right click asks the host for the entry's help topic ("elements", then "checker") and
    // opens nothing. Entry 7 stays blue because the mouse is still over it.
    Click(0, Qt::RightButton);
    Click(7, Qt::RightButton);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(test.host.helpTopics, (QStringList{"elements", "checker"}));
    EXPECT_EQ(Colour(7), LightBlue);
    // A disabled entry does nothing at all.
    Click(1);
    Click(1, Qt::RightButton);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(test.host.helpTopics.size(), 2);
}

TEST_F(ContentsWindowTest, KeyboardReachesAndOpensTheEnabledEntries) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The first entry holds the focus unseen; the first move shows it.
    ASSERT_TRUE(Entry(0)->hasFocus());
    EXPECT_EQ(Colour(0), Black);
    // While the mouse lights another entry, Enter opens nothing.
    QTest::mouseMove(Entry(7), Centre(7));
    EXPECT_EQ(Colour(7), LightBlue);
    // Return on the focused entry 0 is ignored while the mouse lights entry 7.
    QTest::keyClick(Entry(0), Qt::Key_Return);
    EXPECT_TRUE(opened.empty());
    // Away from the entries, Enter opens the focused one, shown or not, as a
    // screen reader has announced it.
    QTest::mouseMove(window.get(), QPoint(2, window->height() - 2));
    EXPECT_EQ(Colour(7), Black);
    QTest::keyClick(Entry(0), Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].entry, 0);
    opened.clear();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(Entry(0)->hasFocus());
    EXPECT_EQ(Colour(0), Black);
    // After the window is reactivated, focus is back on entry 0 but not shown. Tab leaves focus
    // there and lights the entry.
    QTest::keyClick(Entry(0), Qt::Key_Tab);
    EXPECT_TRUE(Entry(0)->hasFocus());
    EXPECT_EQ(Colour(0), LightBlue);
    // Entry 1 has no window: the arrow skips it to the checker below it.
    QTest::keyClick(Entry(0), Qt::Key_Down);
    EXPECT_TRUE(Entry(7)->hasFocus());
    EXPECT_EQ(Colour(7), LightBlue);
    EXPECT_EQ(Colour(0), Black);
    // F1 requests the help topic of the focused entry, like a right click does.
    QTest::keyClick(Entry(7), Qt::Key_F1);
    EXPECT_EQ(test.host.helpTopics, QStringList{QStringLiteral("checker")});
    QTest::keyClick(Entry(7), Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].entry, 7);
}

// A screen reader meets each entry as a button named by its caption and opens
// the module through the press action; a missing module has nothing to press.
TEST_F(ContentsWindowTest, EntriesAreButtonsForAScreenReader) {
    // A snapshot of entry 0, compared after the presses to show they repaint nothing.
    const QImage before = Entry(0)->grab().toImage();
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Entry(i));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button) << i;
        EXPECT_EQ(face->text(QAccessible::Name), Entry(i)->text()) << i;
        EXPECT_TRUE(face->state().focusable) << i;
        EXPECT_EQ(face->state().disabled, !Entry(i)->isEnabled()) << i;
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_EQ(face->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
                  Entry(i)->isEnabled())
            << i;
    }
    // Pressing the disabled entry opens nothing; only entry 7's press appears in `opened` below.
    QAccessible::queryAccessibleInterface(Entry(1))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    state.ExerciseNo = 3;
    QAccessible::queryAccessibleInterface(Entry(7))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The module opens later from the event loop, so `opened` is still empty right after doAction.
    EXPECT_TRUE(opened.empty()); // the press returns before the window runs
    // QTRY_COMPARE processes events until the opening arrives. The processEvents that follows
    // confirms no second opening is queued.
    QTRY_COMPARE(opened.size(), 1u);
    EXPECT_EQ(opened[0].entry, 7);
    EXPECT_EQ(opened[0].exerciseNo, 0);
    EXPECT_TRUE(opened[0].checkerActive);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.size(), 1u);
    // Pressing draws nothing new: the entry looks as it did.
    EXPECT_EQ(Entry(0)->grab().toImage(), before);
}

TEST_F(ContentsWindowTest, HelpFilesMenuOpensTheContents) {
    Menu("mnuHelpfiles")->trigger();
    // The help-files menu requests an empty topic.
    EXPECT_EQ(test.host.helpTopics, QStringList{QString()});
}

TEST_F(ContentsWindowTest, QuitAsksAndCancelKeepsTheWindow) {
    int quits = 0;
    QObject::connect(window.get(), &ContentsWindow::quitConfirmed, [&] { ++quits; });
    // Answers are consumed in order. The menu's question gets No and the window stays. The first
    // close() gets No and returns false. The second close() gets Yes, so quitConfirmed fires once.
    test.host.answers = {false, false, true};
    Menu("mnuQuit")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(quits, 0);
    ASSERT_EQ(test.host.questions.size(), 2u);
    EXPECT_EQ(test.host.questions[0].text,
              QStringLiteral("Do you really want to quit the program?"));
    EXPECT_EQ(test.host.questions[0].title, QStringLiteral("Quit"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quits, 1);
}

// A finished test and a language choice wait in memory: the disk was full
// when the module closed and the language was chosen. Quit saves them once
// more; while that fails, one question names the files and what they hold.
// "Try again" after the space is back saves them, "Quit without them" lets
// them go, and a question closed without an answer keeps the program open.
TEST_F(ContentsWindowTest, QuitSavesWhatWaitsOrTheUserDecides) {
    const QString scores = DataFilePath(state, ScoresFileName());
    const QString sprooch = DataFilePath(state, SproochFileName());
    const QString line = ScoreLine::Build(QStringLiteral("Anna"), 9, 1, 10, QStringLiteral("easy"),
                                          QStringLiteral("2026-12-13"));
    // `answer` is the index of the chosen button (0 "Try again", 1 "Quit without them"); -1 closes
    // the question without one.
    const struct {
        const char* name;
        int answer;
        bool quits;
        bool saved;
    } rows[] = {
        {"TryAgainSaves", 0, true, true},
        {"QuitWithoutThem", 1, true, false},
        {"NoAnswerStays", -1, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row so what waits is only this row's score and language.
        state.Unsaved = {};
        for (const QString& path : {scores, sprooch}) {
            QFile::remove(path);
            // A folder at each file path makes both saves fail.
            ASSERT_TRUE(QDir().mkdir(path));
        }
        SetModuleTags(state, QStringLiteral("Elm"));
        LoadScores(state);
        state.LstScoresNew.prepend(line);
        // Both saves must fail here so the score line and the language are left waiting in
        // Unsaved.
        ASSERT_FALSE(SaveScores(state));
        ASSERT_FALSE(SaveLanguage(state));

        test.host.choices.clear();
        test.host.choiceAnswers = {row.answer};
        // The user frees the space while the question is shown.
        test.host.whileAsked = [&] {
            for (const QString& path : {scores, sprooch})
                QDir().rmdir(path);
        };
        int quits = 0;
        // Disconnected after each row so `quits` counts only that row's confirmation.
        const auto connection =
            QObject::connect(window.get(), &ContentsWindow::quitConfirmed, [&] { ++quits; });
        Menu("mnuQuit")->trigger();
        QObject::disconnect(connection);

        ASSERT_EQ(test.host.choices.size(), 1u);
        EXPECT_EQ(test.host.choices[0].text,
                  "These changes could not be saved:\n• " + scores + ": Anna: 1 test\n• " +
                      sprooch +
                      ": the language\n\nFree some space on the disk or check the folder, then "
                      "try again. If you quit without them, they are lost.");
        EXPECT_EQ(test.host.choices[0].answers, QStringList({"&Try again", "&Quit without them"}));
        EXPECT_EQ(quits, row.quits ? 1 : 0);
        // Unsaved is emptied exactly when the program quits, whether the data was saved or given
        // up.
        EXPECT_EQ(state.Unsaved.isEmpty(), row.quits);
        const auto lines = LineFile::ReadLines(scores);
        EXPECT_EQ(lines.has_value() && lines->contains(line), row.saved);
        EXPECT_EQ(ReadBytes(sprooch) == "Br\r\n", row.saved);
        // Rows that quit hide the window; it is shown again for the next row.
        window->show();
    }
}

TEST_F(ContentsWindowTest, FrenchReLocalisesTheTableOfContents) {
    LanguageDialog* dialog = window->ShowLanguageDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language"));
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("CmdFr")), Qt::LeftButton);
    // Lets queued updates reach the window before its texts are read.
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zolvek - Exercices de chimie"));
    EXPECT_EQ(window->findChild<QGroupBox*>(QStringLiteral("FraTdM"))->title(),
              QStringLiteral("Table des matières\u00a0:"));
    EXPECT_EQ(Entry(7)->text(), QStringLiteral("Vérifier une équation"));
    EXPECT_EQ(Menu("mnuQuit")->text(), QStringLiteral("&Quitter"));
    // French gives LangIndex 1, help file ZolvekFr, and Sprooch containing "Fr" plus CRLF.
    EXPECT_EQ(state.LangIndex, 1);
    EXPECT_EQ(state.HelpFile, QStringLiteral("ZolvekFr"));
    EXPECT_EQ(ReadBytes(state.DataFolder + QStringLiteral("/Sprooch")), "Fr\r\n");
}

TEST_F(ContentsWindowTest, ChoosingTheActiveLanguageStillSavesAndReLocalises) {
    QFile::remove(state.DataFolder + QStringLiteral("/Sprooch"));
    // The title is cleared first so that its English text can only come from re-localising.
    window->setWindowTitle(QString());
    LanguageDialog* dialog = window->ShowLanguageDialog();
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("CmdBr")), Qt::LeftButton);
    EXPECT_EQ(ReadBytes(state.DataFolder + QStringLiteral("/Sprooch")), "Br\r\n");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zolvek - Chemistry exercises"));
}

// Sprooch cannot be written (a folder stands in its place): the choice holds
// for this run, the user is told in the chosen language, and the next choice
// that can be saved writes it.
TEST_F(ContentsWindowTest, AChoiceThatCannotBeSavedIsTold) {
    const QString sprooch = DataFilePath(state, SproochFileName());
    ASSERT_TRUE(QFile::remove(sprooch));
    // A folder in place of Sprooch makes the language save fail.
    ASSERT_TRUE(QDir().mkdir(sprooch));
    LanguageDialog* dialog = window->ShowLanguageDialog();
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("CmdFr")), Qt::LeftButton);
    // The choice takes effect even though it was not saved. The warning is already in French, the
    // language just chosen.
    EXPECT_EQ(state.LangCode, QStringLiteral("Fr"));
    ASSERT_EQ(test.host.messages.size(), 1u);
    EXPECT_EQ(test.host.messages[0].text,
              "Le fichier n'a pas pu être enregistré\u00a0:\n" + sprooch);
    EXPECT_EQ(test.host.messages[0].icon, MessageIcon::Warning);

    ASSERT_TRUE(QDir().rmdir(sprooch));
    dialog = window->ShowLanguageDialog();
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("CmdFr")), Qt::LeftButton);
    // Choosing French again once the folder is gone writes Sprooch and shows no second message.
    EXPECT_EQ(test.host.messages.size(), 1u);
    EXPECT_EQ(ReadBytes(sprooch), "Fr\r\n");
}

TEST(LanguageDialog, ClosesOnlyThroughALanguageButton) {
    QTemporaryDir documents;
    AppState state;
    // A German locale starts the session in German, so the dialog's title is German.
    RunStartSequence(state, documents.path(), QLocale(QLocale::German, QLocale::Germany));
    LanguageDialog dialog(state);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sprache"));
    // The dialog has no close button, and both Escape and close() leave it open.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    int chosen = 0;
    QObject::connect(&dialog, &LanguageDialog::languageChosen, [&] { ++chosen; });
    auto* english = dialog.findChild<QToolButton*>(QStringLiteral("CmdBr"));
    english->setFocus();
    // Return on the focused English button closes the dialog and emits languageChosen once. It
    // sets LangCode "Br" and LangIndex 2.
    QTest::keyClick(english, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(state.LangCode, QStringLiteral("Br"));
    EXPECT_EQ(state.LangIndex, 2);
}

} // namespace
