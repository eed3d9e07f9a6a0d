#include "support/LanguageState.h"
#include "support/ModalHelper.h"

#include "app/AppState.h"
#include "ui/LevelDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

AppState EnglishState() {
    AppState s = StateIn(2);
    s.PlayerName = QStringLiteral("Ann");
    s.LevelIndex = 2;
    s.ExerciseTotal = 7;
    return s;
}

struct Entry {
    const char* name;
    const char* number;
    const char* option;
    QString expectedName;
    int expectedTotal;
    int expectedLevel;
};

// Fills the dialog through the keyboard like a pupil and presses OK.
void FillAndAccept(AppState& state, const Entry& e) {
    auto answered = AnswerModal(QStringLiteral("FrmNiveau"), [e](QWidget* d) {
        auto* name = Child<QLineEdit>(d, QStringLiteral("TxtNomJoueur"));
        auto* number = Child<QLineEdit>(d, QStringLiteral("TxtNbexo"));
        name->clear();
        // Typed as text, so letters outside the keyboard map arrive too.
        for (const QChar c : QString::fromUtf8(e.name))
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        number->clear();
        QTest::keyClicks(number, QString::fromUtf8(e.number));
        Child<QRadioButton>(d, QString::fromLatin1(e.option))->click();
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdOK")), Qt::LeftButton);
    });
    ShowLevelDialog(state);
    ASSERT_TRUE(*answered);
}

} // namespace

TEST(LevelDialog, ShowsTheStoredEntriesInTheLanguage) {
    AppState state = EnglishState();
    SetLanguage(state, 1);
    LevelDialog dialog(state);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Devoir"));
    EXPECT_EQ(Child<QLineEdit>(&dialog, QStringLiteral("TxtNomJoueur"))->text(), "Ann");
    EXPECT_EQ(Child<QLineEdit>(&dialog, QStringLiteral("TxtNbexo"))->text(), "7");
    EXPECT_TRUE(Child<QRadioButton>(&dialog, QStringLiteral("OptDur"))->isChecked());
    EXPECT_EQ(Child<QRadioButton>(&dialog, QStringLiteral("OptFacile"))->text(), "facile");
    EXPECT_EQ(Child<QRadioButton>(&dialog, QStringLiteral("OptMax"))->text(), "max!");
    EXPECT_EQ(Child<QPushButton>(&dialog, QStringLiteral("CmdOK"))->text(), "&OK");
    EXPECT_EQ(Child<QPushButton>(&dialog, QStringLiteral("CmdCancel"))->text(), "Annuler");
    EXPECT_EQ(Child<QLineEdit>(&dialog, QStringLiteral("TxtNbexo"))->accessibleName(),
              "Nombre d'exercices\u00a0:");
}

TEST(LevelDialog, OkStoresTheEntriesWithMends) {
    const Entry entries[] = {
        {"Marie", "12", "OptMoyen", "Marie", 12, 1},
        {"", "", "OptFacile", "Nobody", 1, 0}, // empty name and number
        {"Tom", "0", "OptMax", "Tom", 1, 3},   // 0 exercises: one
        {"Tom", "-3", "OptDur", "Tom", 1, 2},  // negative: one, so the test ends
        {"Tom", "ab", "OptDur", "Tom", 1, 2},  // not a number: one
        {"Abcdefghijklmnopq", "123", "OptDur", "Abcdefghijklmn", 12, 2}, // box limits 14 and 2
        {"Jo,\"e", "5", "OptFacile", "Joe", 5, 0}, // comma and quote cannot be typed
        // Letters the Options file cannot store cannot be typed either.
        {"Łucja Zoë", "5", "OptFacile", QString::fromUtf8("ucja Zoë"), 5, 0},
        // Nor control characters: a tab or a line break would split the
        // Options and Scores lines the name is written into.
        {"An\tn\x01\x1f\x7f\u0085a", "5", "OptFacile", "Anna", 5, 0},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        AppState state = EnglishState();
        FillAndAccept(state, e);
        EXPECT_TRUE(state.LevelDialogOk);
        EXPECT_EQ(state.PlayerName, e.expectedName);
        EXPECT_EQ(state.ExerciseTotal, e.expectedTotal);
        EXPECT_EQ(state.LevelIndex, e.expectedLevel);
    }
}

// A pasted name holding a line break ("a", "OptElmBr" on the next line) is
// refused as a whole, like one holding a comma.
TEST(LevelDialog, PastedControlCharactersAreRefused) {
    AppState state = EnglishState();
    LevelDialog dialog(state);
    auto* name = Child<QLineEdit>(&dialog, QStringLiteral("TxtNomJoueur"));
    for (const char* pasted : {"a\nOptElmBr", "x\rScoreIsoBr", "Tab\there", "\x01"}) {
        name->setText(QStringLiteral("Ann"));
        name->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        name->paste();
        EXPECT_EQ(name->text(), "Ann") << pasted;
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("Bea"));
    name->selectAll();
    name->paste();
    EXPECT_EQ(name->text(), "Bea");
}

TEST(LevelDialog, CancelKeepsTheGlobals) {
    AppState state = EnglishState();
    state.LevelDialogOk = true;
    auto answered = AnswerModal(QStringLiteral("FrmNiveau"), [](QWidget* d) {
        QTest::keyClicks(Child<QLineEdit>(d, QStringLiteral("TxtNomJoueur")), "Zed");
        Child<QRadioButton>(d, QStringLiteral("OptFacile"))->click();
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdCancel")), Qt::LeftButton);
    });
    ShowLevelDialog(state);
    ASSERT_TRUE(*answered);
    EXPECT_FALSE(state.LevelDialogOk);
    EXPECT_EQ(state.PlayerName, "Ann");
    EXPECT_EQ(state.LevelIndex, 2);
    EXPECT_EQ(state.ExerciseTotal, 7);
}

TEST(LevelDialog, EnterAcceptsAndEscapeCancels) {
    AppState state = EnglishState();
    auto answered = AnswerModal(QStringLiteral("FrmNiveau"), [](QWidget* d) {
        QTest::keyClick(Child<QLineEdit>(d, QStringLiteral("TxtNomJoueur")), Qt::Key_Return);
    });
    ShowLevelDialog(state);
    ASSERT_TRUE(*answered);
    EXPECT_TRUE(state.LevelDialogOk);

    answered = AnswerModal(QStringLiteral("FrmNiveau"), [](QWidget* d) {
        QTest::keyClick(Child<QLineEdit>(d, QStringLiteral("TxtNbexo")), Qt::Key_Escape);
    });
    ShowLevelDialog(state);
    ASSERT_TRUE(*answered);
    EXPECT_FALSE(state.LevelDialogOk);
}

// Tab from the number of exercises reaches the chosen level, and the arrow
// keys choose the next one, as in any group of option buttons.
TEST(LevelDialog, TabReachesTheChosenLevelAndArrowsChooseAnother) {
    AppState state = EnglishState(); // hard is chosen
    auto answered = AnswerModal(QStringLiteral("FrmNiveau"), [](QWidget* d) {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClick(Child<QLineEdit>(d, QStringLiteral("TxtNomJoueur")), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>(d, QStringLiteral("OptDur")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(Child<QRadioButton>(d, QStringLiteral("OptMax"))->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ShowLevelDialog(state);
    ASSERT_TRUE(*answered);
    EXPECT_EQ(state.LevelIndex, 3);
}
