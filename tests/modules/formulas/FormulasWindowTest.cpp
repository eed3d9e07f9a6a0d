/*
 * Tests FormulasWindow, where a pupil is asked for the formula of a compound and answers six
 * fields in a FormulaAnswerDialog. Each test first scripts the random numbers of a draw. It then
 * registers a handler for the modal dialog that types an answer and presses OK, and finally starts
 * the test. It checks AppState's counts, the messages recorded by the test host and the solution
 * widgets, found by object name. A right click judges without messages, while Return in the
 * formula box or a left click explains each error. The last test runs whole tests through the
 * level dialog to follow the mistake history kept in the data folder.
 */
#include "modules/formulas/ui/FormulasWindow.h"
#include "modules/formulas/ui/ForLevelEditor.h"
#include "modules/formulas/ui/FormulaAnswerDialog.h"

#include "FormulaTestSupport.h"
#include "app/ItemHistory.h"
#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TestFormulasWindow = TestWindow<FormulasWindow>;

struct WindowFixture : ModuleWindowFixture<FormulasWindow> {
    // memory is declared before window, so it is built before this initialiser passes it to the
    // window. The test then sets and reads the editor's lists and flags through the same object.
    explicit WindowFixture(int lang = 2, int level = 0, int total = 1)
        : ModuleWindowFixture(lang, level, total), window(Window(nullptr, memory)) {}
    void Script(const QString& formula, int order = 1) {
        // Pushes the random numbers that make the next draw pick the given formula from the
        // working list of the fixture's level.
        ScriptDraw(ts.random, memory->lists, state.LevelIndex, formula, order);
    }

    std::shared_ptr<FormulaEditorMemory> memory = std::make_shared<FormulaEditorMemory>();
    std::unique_ptr<TestFormulasWindow> window;
};

// Fills the next answer dialog, then presses OK with the given button.
void AnswerNextDialog(std::function<void(FormulaAnswerDialog&)> answer,
                      Qt::MouseButton button = Qt::LeftButton) {
    // The handler runs once the dialog opens. Qt::NoButton stands for pressing Return in the
    // formula box, and any other button clicks OK with that button.
    AnswerModal<FormulaAnswerDialog>([answer, button](FormulaAnswerDialog& dialog) {
        answer(dialog);
        if (button == Qt::NoButton)
            QTest::keyClick(Child<RichTextBox>(dialog, "TxtFormel"), Qt::Key_Return);
        else
            QTest::mouseClick(Child<QPushButton>(dialog, "CmdOk"), button);
    });
}

void Type(FormulaAnswerDialog& d, const FormulaAnswer& a) {
    // Fills the symbol, valence and formula boxes in the dialog's order. The name box is skipped
    // when it is read-only, as at level 3 where the name is shown locked.
    QTest::keyClicks(Child<RichTextBox>(d, "TxtSym10"), a[FormulaField::Symbol1]);
    QTest::keyClicks(Child<RichTextBox>(d, "TxtSym20"), a[FormulaField::Symbol2]);
    QTest::keyClicks(Child<RichTextBox>(d, "TxtSym11"), a[FormulaField::Valence1]);
    QTest::keyClicks(Child<RichTextBox>(d, "TxtSym21"), a[FormulaField::Valence2]);
    QTest::keyClicks(Child<RichTextBox>(d, "TxtFormel"), a[FormulaField::Formula]);
    if (!Child<QLineEdit>(d, "TxtNumm")->isReadOnly())
        QTest::keyClicks(Child<QLineEdit>(d, "TxtNumm"), a[FormulaField::Name]);
}

QColor ColourAt(RichTextBox* box, int position) {
    QTextCursor cursor(box->document());
    // The cursor goes one past the position because charFormat gives the format of the character
    // before the cursor.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

// Whether a green arrow pixel lies within one pixel of (x, y).
bool GreenNear(const QImage& image, int x, int y) {
    // Checks the 3 by 3 block around (x, y) for the exact arrow green.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(x + dx, y + dy) == QColor(0, 204, 0))
                return true;
    return false;
}

FormulaAnswer Entered(const char* s1, const char* s2, const char* v1, const char* v2,
                      const char* formula, const char* name) {
    // The arguments follow FormulaAnswer's field order: symbols, valences, formula, name.
    return FormulaAnswer{s1, s2, v1, v2, formula, name};
}

} // namespace

TEST(FormulasWindow, ARightExerciseShowsTheSixSteps) {
    WindowFixture f(2, 0, 1);
    f.Script("Al2O3");
    QString question;
    bool solutionHidden = false;
    // Values seen while the dialog is open are captured in the handler and checked after StartTest
    // returns.
    AnswerNextDialog([&](FormulaAnswerDialog& d) {
        question = Child<QLabel>(f.window, "LblFro")->text();
        solutionHidden = !Child<QGroupBox>(f.window, "Frame1")->isVisibleTo(f.window.get());
        EXPECT_EQ(d.windowTitle(), "Data input");
        // The cursor starts in the first symbol box.
        EXPECT_EQ(d.focusWidget(), Child<RichTextBox>(d, "TxtSym10"));
        Type(d, Entered("Al", "O", "3", "2", "Al2O3", "aluminium oxide"));
        // Digits are set low while the pupil types.
        EXPECT_EQ(FormulaToRtf(Child<RichTextBox>(d, "TxtFormel")->plainText()).FormatCodes(),
                  "bb_b_");
    });
    f.window->StartTest();
    EXPECT_EQ(question, "What is the chemical formula of a compound containing aluminium and "
                        "oxygen?");
    EXPECT_TRUE(solutionHidden);
    // Six right fields, no error and no message, then one pause and one new score for a test of
    // one exercise.
    EXPECT_EQ(f.state.CorrectCount, 6);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_TRUE(f.ts.host.rtfMessages.empty());
    EXPECT_EQ(f.ts.pause.pauses, std::vector<double>{1});
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);

    FormulasWindow& w = *f.window;
    EXPECT_TRUE(Child<QGroupBox>(w, "Frame1")->isVisibleTo(&w));
    EXPECT_EQ(Child<RichTextBox>(w, "RtfS1")->plainText(), "Al");
    EXPECT_EQ(Child<RichTextBox>(w, "RtfS2")->plainText(), "O");
    const char* values[6] = {"3", "2", "2", "3", "2", "3"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Child<QLabel>(w, QStringLiteral("LblV%1").arg(i + 1))->text(), values[i])
            << "LblV" << i + 1;
    EXPECT_EQ(Child<RichTextBox>(w, "RtfFormel")->plainText(), "Al2O3");
    EXPECT_EQ(Child<QLabel>(w, "LblAusnahme")->text(), "");
    EXPECT_EQ(Child<QLabel>(w, "LbLNumm")->text(), "Aluminium oxide");
    // Symbols and formula are coloured, subscripts included, once the solution is shown.
    EXPECT_EQ(ColourAt(Child<RichTextBox>(w, "RtfS1"), 0), QColor(150, 100, 0));
    EXPECT_EQ(ColourAt(Child<RichTextBox>(w, "RtfFormel"), 2),
              QColor(0, 0, 40)); // the subscript too
    EXPECT_EQ(w.findChild<QLabel*>("LblScore")->text(), "6/6");

    // The arrows: green shafts from under each valence up to the other symbol.
    const QImage& arrows = w.arrowsImage();
    EXPECT_TRUE(GreenNear(arrows, 1, 15));  // shaft 1 from (0,16)
    EXPECT_TRUE(GreenNear(arrows, 31, 10)); // through the middle
    EXPECT_TRUE(GreenNear(arrows, 61, 3));  // to (62,3)
    EXPECT_TRUE(GreenNear(arrows, 55, 15)); // shaft 2 from (56,16)
    EXPECT_TRUE(GreenNear(arrows, 28, 10)); // to (0,3)
    EXPECT_FALSE(GreenNear(arrows, 40, 16));
    EXPECT_FALSE(GreenNear(arrows, 100, 8));
}

TEST(FormulasWindow, WrongAnswersAreMarkedExplainedAndCorrectedInTheDialog) {
    // Language 0 gives the German texts checked below.
    WindowFixture f(0, 0, 1);
    f.Script("Fe2O3");
    FormulaAnswerDialog* seen = nullptr;
    QStringList boxes;
    // AnswerModal is used directly so the handler can connect to accepted before clicking OK and
    // read the boxes as the dialog closes.
    AnswerModal<FormulaAnswerDialog>([&](FormulaAnswerDialog& dialog) {
        FormulaAnswerDialog* d = &dialog;
        seen = d;
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        // The accessible texts are taken before typing, to be compared with the shown answers once
        // the dialog is accepted.
        const QStringList given = GivenAccessibleTexts(d);
        // Symbol 2, valence 1, formula and name are wrong; symbol 1 and valence 2 are right.
        Type(*d, Entered("Fe", "Fe", "2", "2", "Fe3O2", ""));
        QObject::connect(d, &QDialog::accepted, [&, given] {
            // No name or description told a screen reader the answers.
            EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(d)), "");
            boxes << Child<RichTextBox>(d, "TxtSym20")->plainText()
                  << Child<RichTextBox>(d, "TxtSym11")->plainText()
                  << Child<RichTextBox>(d, "TxtFormel")->plainText()
                  << Child<QLineEdit>(d, "TxtNumm")->text();
            EXPECT_FALSE(d->marks().isEmpty());
        });
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    f.window->StartTest();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(f.state.CorrectCount, 2); // symbol 1, valence 2
    EXPECT_EQ(f.state.ErrorCount, 4);
    std::vector<QString> messages;
    for (const auto& m : f.ts.host.rtfMessages)
        messages.push_back(m.text);
    // One message for each wrong field, in field order.
    EXPECT_EQ(messages,
              (std::vector<QString>{"Das Symbol für das Element Sauerstoff ist O!",
                                    "Die Wertigkeit für das Element Eisen beträgt 3!",
                                    "Die Formel für diese Verbindung ist Fe2O3!",
                                    "Der Name für diese Verbindung ist Eisen(III)-oxid!"}));
    EXPECT_EQ(f.ts.host.rtfMessages.front().title, "Symbole");
    EXPECT_TRUE(f.ts.host.rtfMessages.front().skipButton);
    // On acceptance the wrong boxes hold the right answers, so the dialog corrects them before it
    // closes.
    EXPECT_EQ(boxes, QStringList({"O", "3", "Fe2O3", "Eisen(III)-oxid"}));
    // The solution uses the corrected valences.
    EXPECT_EQ(Child<QLabel>(f.window, "LblV1")->text(), "3");
    EXPECT_EQ(Child<QLabel>(f.window, "LblV5")->text(), "2");
    EXPECT_EQ(Child<QLabel>(f.window, "LblV6")->text(), "3");
}

TEST(FormulasWindow, TheRightButtonJudgesSilentlyAndTheKeyboardExplains) {
    // Each button gets a fresh fixture. The answer gets valence 1, formula and name wrong and the
    // other three fields right.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::NoButton}) {
        WindowFixture f(2, 0, 1);
        f.Script("ZnCl2");
        AnswerNextDialog(
            [](FormulaAnswerDialog& d) { Type(d, Entered("Zn", "Cl", "1", "1", "ZnCl", "zinc")); },
            button);
        f.window->StartTest();
        EXPECT_EQ(f.state.CorrectCount, 3) << button;
        EXPECT_EQ(f.state.ErrorCount, 3) << button;
        // Only Return explains, with one message per error. Either way the solution shows the
        // right formula and valence.
        EXPECT_EQ(f.ts.host.rtfMessages.size(), button == Qt::RightButton ? 0u : 3u) << button;
        EXPECT_EQ(Child<RichTextBox>(f.window, "RtfFormel")->plainText(), "ZnCl2") << button;
        EXPECT_EQ(Child<QLabel>(f.window, "LblV1")->text(), "2") << button;
    }
}

TEST(FormulasWindow, AtMaxTheNameIsShownLockedAndNotCounted) {
    // Level 3 with two exercises. Both draws are scripted before the first one starts.
    WindowFixture f(1, 3, 2);
    f.Script("Fe(SCN)3");
    f.Script("CuSO4.5 H2O");
    bool locked = false;
    bool framed = true;
    QString shownName;
    AnswerNextDialog([&](FormulaAnswerDialog& d) {
        locked = Child<QLineEdit>(d, "TxtNumm")->isReadOnly() &&
                 Child<QLineEdit>(d, "TxtNumm")->focusPolicy() == Qt::NoFocus;
        // The locked name box is also drawn without a frame.
        framed = Child<QLineEdit>(d, "TxtNumm")->hasFrame();
        shownName = Child<QLineEdit>(d, "TxtNumm")->text();
        Type(d, Entered("Fe", "SCN", "3", "1", "Fe(SCN)3", ""));
    });
    f.window->StartTest();
    EXPECT_TRUE(locked);
    EXPECT_FALSE(framed);
    EXPECT_EQ(shownName, "Thiocyanate de fer(III)");
    // Five fields are counted, since the name is shown rather than asked.
    EXPECT_EQ(f.state.CorrectCount, 5);
    // The next button shows while an exercise remains.
    EXPECT_TRUE(Child<QPushButton>(f.window, "CmdSuite")->isVisibleTo(f.window.get()));

    AnswerNextDialog([&](FormulaAnswerDialog& d) {
        Type(d, Entered("SO4", "Cu", "2", "2", "CuSO4.5 H2O", ""));
    });
    // NextClicked draws and asks the second exercise, whose counts add to the first for 10 in all.
    f.window->NextClicked();
    EXPECT_EQ(f.state.CorrectCount, 10);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_EQ(Child<RichTextBox>(f.window, "RtfS1")->plainText(), "SO4");
    EXPECT_EQ(Child<QLabel>(f.window, "LblV5")->text(), "1");
    // After the last exercise the next button hides, and the test of two exercises adds only one
    // score.
    EXPECT_FALSE(Child<QPushButton>(f.window, "CmdSuite")->isVisibleTo(f.window.get()));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
}

TEST(FormulasWindow, AnExerciseReadingTheAppliedSetDropsTheEditorsUnappliedChanges) {
    WindowFixture f(2, 0, 1);
    FormulaLevelSet applied;
    applied.setList(0, {FormulaData::BuiltInTable(0).at(0)}); // ZnCl2
    // The applied set, in the default file, holds ZnCl2 alone at level 0.
    ASSERT_TRUE(
        FormulaLevelFile::WriteLevelSetFile(FormulaLevelFile::DefaultPath(f.dir.path()), applied));
    // Built in the editor but not applied.
    f.memory->lists.setList(0, {FormulaData::BuiltInTable(0).at(1)});
    f.memory->unapplied = true;
    AnswerNextDialog(
        [](FormulaAnswerDialog& d) { Type(d, Entered("Zn", "Cl", "2", "1", "ZnCl2", "")); });
    // Starting the test reads the file, so ZnCl2 is drawn and the editor's list and unapplied flag
    // give way to the file's.
    f.window->StartTest();
    EXPECT_EQ(f.window->exercise().current().record.Formula, "ZnCl2");
    EXPECT_FALSE(f.memory->unapplied);
    EXPECT_EQ(f.memory->lists, applied);
}

// Practise my mistakes, as a pupil meets it: a plain test with two items
// wrong; practice tests then draw them first until they are learnt, and say
// when nothing is due. The history goes through the data folder's file.
TEST(FormulasWindow, MistakesComeBackInPracticeTestsUntilLearnt) {
    // Each test has two exercises at level 0.
    WindowFixture f(2, 0, 2);
    // One test through the level dialog: due is how many exercises the
    // practice draws without a random number; every other one draws the next
    // of randomDraws. Answers right where right says so. Returns the drawn
    // formulas.
    auto test = [&f](bool practise, int due, QStringList randomDraws, std::vector<bool> right) {
        for (int i = 0; i < 2; ++i) {
            // A due item is drawn without a random number, so only the question's order is pushed;
            // other exercises get a scripted draw.
            if (i < due)
                f.ts.random.push(0.75); // the order of the question only
            else
                f.Script(randomDraws.takeFirst());
        }
        QStringList drawn;
        std::size_t answered = 0;
        // ModalScript answers dialogs by object name. The level dialog sets the practice box. The
        // answer dialog types the right answer, spoils its formula when right says so, and judges
        // silently with the right button.
        ModalScript script({
            {QStringLiteral("FrmNiveau"),
             [practise](QWidget* d) {
                 auto* box = Child<QCheckBox>(d, QStringLiteral("ChkPractice"));
                 ASSERT_NE(box, nullptr);
                 box->setChecked(practise);
                 QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdOK")), Qt::LeftButton);
             }},
            {QStringLiteral("FrmForInput1"),
             [&](QWidget* w) {
                 auto& d = *static_cast<FormulaAnswerDialog*>(w);
                 const CompoundRecord& r = f.window->exercise().current().record;
                 drawn << r.Formula;
                 FormulaAnswer a = RightAnswer(r, 2);
                 if (!right.at(answered++))
                     a[FormulaField::Formula] = QStringLiteral("X");
                 Type(d, a);
                 QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::RightButton);
             }},
        });
        // NewTest runs the first exercise through both dialogs and NextClicked the second.
        // SaveHistory then writes the results of the test.
        f.window->NewTest();
        f.window->NextClicked();
        EXPECT_TRUE(ItemHistory::SaveHistory(f.state));
        return drawn;
    };
    const QString nothingDue = "Nothing is due for practice at this level now. The exercises "
                               "are drawn as usual.";
    // Returns the plain messages since the last call and clears them, so each test is checked on
    // its own.
    auto told = [&f] {
        QStringList texts;
        for (const auto& m : f.ts.host.messages)
            texts << m.text;
        f.ts.host.messages.clear();
        return texts;
    };

    // Both items are answered wrong in a plain test.
    EXPECT_EQ(test(false, 0, {"ZnCl2", "Al2O3"}, {false, false}), QStringList({"ZnCl2", "Al2O3"}));
    EXPECT_EQ(told(), QStringList());
    // Both mistakes are due in the first practice test and come first, answered right.
    EXPECT_EQ(test(true, 2, {}, {true, true}), QStringList({"Al2O3", "ZnCl2"}));
    EXPECT_EQ(told(), QStringList());
    // Box 2: not due in the next practice test ...
    EXPECT_EQ(test(true, 0, {"ZnO", "AgCl"}, {true, true}), QStringList({"ZnO", "AgCl"}));
    EXPECT_EQ(told(), QStringList({nothingDue}));
    // ... due in the one after, and learnt when answered right there.
    EXPECT_EQ(test(true, 2, {}, {true, true}), QStringList({"Al2O3", "ZnCl2"}));
    EXPECT_EQ(told(), QStringList());
    // BaO is answered wrong in this practice test.
    EXPECT_EQ(test(true, 0, {"CaO", "BaO"}, {true, false}), QStringList({"CaO", "BaO"}));
    EXPECT_EQ(told(), QStringList({nothingDue}));
    // A new mistake is due in the next practice test.
    EXPECT_EQ(test(true, 1, {"ZnS"}, {true, true}), QStringList({"BaO", "ZnS"}));

    // Read back from the file itself: five practice tests, and both first mistakes learnt.
    const ItemHistory::ReadResult read = ItemHistory::Read(f.dir.filePath(ItemHistory::FileName()));
    const ItemHistory::Group* g =
        read.history.find(QStringLiteral("Pupil"), QStringLiteral("For"), 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->practiceTests, 5);
    EXPECT_TRUE(g->items.value("Al2O3").learnt());
    EXPECT_TRUE(g->items.value("ZnCl2").learnt());
    // The field the lambda spoils is recorded as the wrong field of the last entry in Al2O3's
    // recent list.
    EXPECT_EQ(g->items.value("Al2O3").recent.last().wrongFields, QStringList{"Formula"});
    EXPECT_TRUE(f.state.PractiseMistakes); // kept for the next level dialog
}
