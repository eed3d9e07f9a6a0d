/*
 * Drives the elements exercise window with scripted services. Random values pick the element row
 * and whether the symbol or the name is given. Handlers registered before the call that opens them
 * answer the modal dialogs, and the host records messages instead of showing them. Each test
 * builds a WindowFixture from language, level and exercise count, scripts the draws, and queues an
 * answer to the next ElementAnswerDialog. It then starts the test and checks the AppState
 * counters, the window's labels and the recorded messages. Parameterised suites cover dialog
 * layout per level, the location marker per element and window size per language.
 */
#include "modules/elements/ui/ElementsWindow.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"
#include "modules/elements/ui/ElementAnswerDialog.h"
#include "modules/elements/ui/ElmLevelEditor.h"
#include "modules/elements/ui/LocationPicture.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TestElementsWindow = TestWindow<ElementsWindow>;

// A host whose message box offers "Skip errors" and the test presses it.
class SkippingHost : public RecordingHost {
public:
    explicit SkippingHost(AppState& state) : state_(state) {}
    // Records the message as usual, then sets SkipErrors in the shared state as if the user had
    // pressed Skip errors. Later mistakes in the same exercise then raise no message.
    int showRtfMessage(bool skip, bool approving, int top, const QString& text,
                       const QString& title) override {
        const int r = RecordingHost::showRtfMessage(skip, approving, top, text, title);
        state_.SkipErrors = true;
        return r;
    }

private:
    // Refers to the fixture's state, which must outlive the host.
    AppState& state_;
};

struct WindowFixture : ModuleWindowFixture<ElementsWindow> {
    using ModuleWindowFixture::ModuleWindowFixture;
    // Scripts the row of the symbol in the built-in set and the kind.
    void Script(const QString& symbol, int kind) {
        // n is read from LevelIndex when Script runs, so the scripted value fits only a draw made
        // at that same level.
        const int n = ElementLevelSet::BuiltIn().drawableCount(state.LevelIndex);
        // (row + 0.5) / n is the middle of the row's 1/n slice of [0, 1), so the draw lands on
        // that row away from the slice edges. For example, row 2 of 34 gives 2.5/34, about 0.0735.
        ts.random.push((ElementData::RowOfSymbol(symbol) + 0.5) / n);
        // 0.75 and 0.25 sit in opposite halves. Kind 1 shows the symbol and asks for the name;
        // kind 0 shows the name and asks for the symbol.
        ts.random.push(kind == 1 ? 0.75 : 0.25);
    }
};

// The dialog's controls, found by their names.
QLineEdit* Edit(const QWidget& dialog, const char* name) {
    // EXPECT rather than ASSERT so the helper can still return. A missing control fails the test
    // with its name and yields null.
    auto* box = Child<QLineEdit>(dialog, name);
    EXPECT_NE(box, nullptr) << name;
    return box;
}

QRadioButton* Option(const QWidget& dialog, const char* name) {
    auto* option = Child<QRadioButton>(dialog, name);
    EXPECT_NE(option, nullptr) << name;
    return option;
}

QPushButton* Button(const QWidget& dialog, const char* name) {
    auto* button = Child<QPushButton>(dialog, name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// Answers the next answer dialog with the given actions, then presses OK.
void AnswerNextDialog(std::function<void(ElementAnswerDialog&)> answer,
                      ElementAnswerDialog** seen = nullptr) {
    // The handler runs while the modal dialog is open; pressing CmdOK closes it so the call that
    // opened the dialog can return.
    AnswerModal<ElementAnswerDialog>([answer, seen](ElementAnswerDialog& dialog) {
        if (seen != nullptr)
            *seen = &dialog;
        answer(dialog);
        QTest::mouseClick(Button(dialog, "CmdOK"), Qt::LeftButton);
    });
}

void Click(QRadioButton* option) {
    // Clicks 6 pixels in from the left edge at mid-height, instead of the widget centre QTest uses
    // by default.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

bool IsYellow(const QColor& c) {
    // Only pure yellow counts, the colour the marker checks look for.
    return c.red() == 255 && c.green() == 255 && c.blue() == 0;
}

} // namespace

// At easy, two answers are scored here, the name and the metal option. Right answers give 2/2, one
// pause and no messages. With a single exercise the score line is stored at once and CmdSuite
// stays hidden.
TEST(ElementsWindow, OneExerciseTestAtEasyRightAnswers) {
    WindowFixture f(2, 0, 1);
    auto w = f.Window();
    f.Script("Fe", 1);
    QString shownSymbol;
    bool symbolLocked = false;
    AnswerNextDialog([&](ElementAnswerDialog& d) {
        shownSymbol = Edit(d, "TxtSymbol")->text();
        symbolLocked = Edit(d, "TxtSymbol")->isReadOnly();
        EXPECT_FALSE(Edit(d, "TxtName")->isReadOnly());
        EXPECT_EQ(
            Child<QLabel>(w, "LblFro")->text(),
            "Enter the name and some properties of the element with the following symbol: Fe!");
        EXPECT_TRUE(Child<QGroupBox>(w, "FraFro")->isVisibleTo(w.get()));
        EXPECT_FALSE(Child<QGroupBox>(w, "Franom")->isVisibleTo(w.get()));
        QTest::keyClicks(Edit(d, "TxtName"), "iron");
        Click(Option(d, "OptMNH0"));
    });
    w->StartTest();
    EXPECT_EQ(shownSymbol, "Fe");
    EXPECT_TRUE(symbolLocked);
    EXPECT_EQ(f.state.CorrectCount, 2);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_TRUE(f.ts.host.rtfMessages.empty());
    EXPECT_EQ(f.ts.pause.pauses, std::vector<double>{1});
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isVisibleTo(w.get()));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_EQ(Child<QLabel>(w, "LblName")->text(), "Iron (Eisen, fer)");
    EXPECT_EQ(Child<QLabel>(w, "LblSymbol")->text(), "Fe");
    EXPECT_EQ(Child<QLabel>(w, "LblMNHM")->text(), "• is a metal");
    EXPECT_TRUE(Child<QGroupBox>(w, "Frame1")->isVisibleTo(w.get()));
    EXPECT_FALSE(Child<QLabel>(w, "ImgElem")->pixmap().isNull());
    // The pictures say in words what they show.
    EXPECT_EQ(Child<QLabel>(w, "PicTp")->accessibleDescription(),
              "belongs to period 4; belongs to a transition group");
    EXPECT_EQ(Child<QLabel>(w, "ImgElem")->accessibleDescription(), "Iron (Eisen, fer)");
    EXPECT_EQ(w->findChild<QLabel*>("LblScore")->text(), "2/2");
}

TEST(ElementsWindow, WrongAnswersAtMaxAreMarkedExplainedAndCorrected) {
    WindowFixture f(2, 3, 1);
    auto w = f.Window();
    f.Script("Fe", 1);
    ElementAnswerDialog* dialog = nullptr;
    QStringList after;
    int marks = 0;
    bool numbersShown = false;
    std::string givenAway;
    AnswerNextDialog(
        [&](ElementAnswerDialog& d) {
            // At max the atomic and mass number boxes are shown.
            numbersShown = Edit(d, "TxtZ")->isVisible() && Edit(d, "TxtA")->isVisible();
            // Checked before anything is typed: every input has an accessible name and no two
            // share one. The texts given to assistive tools are kept to compare with the answers
            // later.
            EXPECT_EQ(UnnamedInputs(&d), "");
            EXPECT_EQ(SharedNames(&d), "");
            const QStringList given = GivenAccessibleTexts(&d);
            QTest::keyClicks(Edit(d, "TxtName"), "IRON");
            Click(Option(d, "Optgrp0"));
            // Read what the dialog shows once the check has run.
            QObject::connect(&d, &QDialog::accepted, [&d, &after, &marks, &givenAway, given] {
                // No name or description told a screen reader the answers.
                givenAway = GivenAwayAnswers(given, ShownAnswers(&d));
                after << Edit(d, "TxtName")->text() << Edit(d, "TxtZ")->text()
                      << Edit(d, "TxtA")->text() << Edit(d, "TxtPeriod")->text()
                      << QString::number(Option(d, "OptMNH0")->isChecked())
                      << QString::number(Option(d, "OptAgg0")->isChecked())
                      << QString::number(Option(d, "Optgrp1")->isChecked())
                      << QString::number(Option(d, "Optgrp0")->isChecked())
                      << QString::number(Option(d, "Optrad0")->isChecked());
                marks = static_cast<int>(d.marks().size());
            });
        },
        &dialog);
    w->StartTest();
    EXPECT_TRUE(numbersShown);
    EXPECT_EQ(f.state.ErrorCount, 9);
    EXPECT_EQ(f.state.CorrectCount, 0);
    EXPECT_EQ(marks, 8);
    // Each field now holds the right answer. The typed IRON becomes Iron, Z, A and period are
    // filled in, and Optgrp1 replaces the chosen Optgrp0.
    EXPECT_EQ(after, (QStringList{"Iron", "26", "56", "4", "1", "1", "1", "0", "1"}));
    EXPECT_EQ(givenAway, "");
    ASSERT_EQ(f.ts.host.rtfMessages.size(), 8u);
    EXPECT_EQ(f.ts.host.rtfMessages[0].text, "The name for Fe is iron!");
    // The first message offers the Skip errors button.
    EXPECT_TRUE(f.ts.host.rtfMessages[0].skipButton);
    EXPECT_EQ(f.ts.host.rtfMessages[6].text, "Iron belongs to a transition group!");
    EXPECT_EQ(f.ts.host.rtfMessages[6].title, "Group");
    EXPECT_EQ(Child<QLabel>(w, "LblZ")->text(), "26");
    EXPECT_EQ(Child<QLabel>(w, "LblA")->text(), "56");
    EXPECT_EQ(Child<QLabel>(w, "LblRad")->text(), "• is not radioactive");
}

TEST(ElementsWindow, SkipErrorsSilencesTheRestOfTheExerciseOnly) {
    // The first message turns on SkipErrors, so Fe's nine errors give one message. Cu's exercise
    // shows a message again, so the flag lasts only for one exercise.
    WindowFixture f(2, 3, 2);
    SkippingHost host(f.state);
    // The fixture's services with SkippingHost in place of the recording host, so the window is
    // built here rather than with f.Window().
    Services services{f.ts.random, f.ts.pause, f.ts.date, host};
    auto w = std::make_unique<TestElementsWindow>(f.state, services);
    w->setStore(NoStore());
    f.Script("Fe", 1);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->StartTest();
    EXPECT_EQ(host.rtfMessages.size(), 1u);
    EXPECT_EQ(f.state.ErrorCount, 9);
    f.Script("Cu", 0);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->NextClicked();
    EXPECT_EQ(host.rtfMessages.size(), 2u);
}

// Kind 0 shows the name capitalised and locked and asks for the symbol. The lowercase fe is
// answered with a message giving Fe.
TEST(ElementsWindow, KindZeroShowsTheCapitalisedNameLocked) {
    WindowFixture f(2, 0, 1);
    auto w = f.Window();
    f.Script("Fe", 0);
    AnswerNextDialog([&](ElementAnswerDialog& d) {
        EXPECT_EQ(Edit(d, "TxtName")->text(), "Iron");
        EXPECT_TRUE(Edit(d, "TxtName")->isReadOnly());
        EXPECT_FALSE(Edit(d, "TxtSymbol")->isReadOnly());
        EXPECT_EQ(Child<QLabel>(w, "LblFro")->text(),
                  "Enter the symbol and some properties of the following element: iron!");
        QTest::keyClicks(Edit(d, "TxtSymbol"), "fe");
    });
    w->StartTest();
    ASSERT_FALSE(f.ts.host.rtfMessages.empty());
    EXPECT_EQ(f.ts.host.rtfMessages[0].text, "The symbol for iron is Fe!");
}

// Expected dialog height and which frames show at a level; numbers stands for the Z and A boxes.
struct LayoutRow {
    const char* name;
    int level;
    int height;
    bool state, localisation, radioactivity, numbers;
};

class ElementsWindowLayout : public testing::TestWithParam<LayoutRow> {};

TEST_P(ElementsWindowLayout, DialogShowsTheFramesOfTheLevel) {
    const LayoutRow& e = GetParam();
    WindowFixture f(0, e.level, 1);
    auto w = f.Window();
    f.Script("Fe", 1);
    LayoutRow seen{};
    int okBottom = 0;
    AnswerNextDialog([&](ElementAnswerDialog& d) {
        seen = {e.name,
                e.level,
                d.height(),
                Child<QGroupBox>(d, "Frame2")->isVisible(),
                Child<QGroupBox>(d, "Frame4")->isVisible(),
                Child<QGroupBox>(d, "Frame3")->isVisible(),
                Edit(d, "TxtZ")->isVisible()};
        okBottom = Button(d, "CmdOK")->geometry().bottom();
    });
    w->StartTest();
    EXPECT_EQ(seen.height, e.height);
    EXPECT_EQ(seen.state, e.state);
    EXPECT_EQ(seen.localisation, e.localisation);
    EXPECT_EQ(seen.radioactivity, e.radioactivity);
    EXPECT_EQ(seen.numbers, e.numbers);
    // OK must end inside the dialog at every height.
    EXPECT_LT(okBottom, e.height);
    EXPECT_EQ(Child<QLabel>(w, "LblZ")->isVisibleTo(w.get()), e.numbers);
}

// Easy is the short dialog with no extra frames. Every other level is 270 high and adds the state
// frame first, then location and numbers, then radioactivity.
INSTANTIATE_TEST_SUITE_P(Levels, ElementsWindowLayout,
                         testing::Values(LayoutRow{"Easy", 0, 188, false, false, false, false},
                                         LayoutRow{"Middle", 1, 270, true, false, false, false},
                                         LayoutRow{"Hard", 2, 270, true, true, false, true},
                                         LayoutRow{"Max", 3, 270, true, true, true, true}),
                         RowName());

// Not MarkerRow: ElementExerciseTest.cpp has a row of that name, and two
// different types of one name in one program break its vectors of rows.
struct PictureMarkerRow {
    const char* name; // the element's symbol
    int x, y;         // the marker's top left corner in the picture
};

class ElementsWindowMarker : public testing::TestWithParam<PictureMarkerRow> {};

TEST_P(ElementsWindowMarker, SitsOnTheElementsCell) {
    const int x = GetParam().x;
    const int y = GetParam().y;
    WindowFixture f(2, 3, 1);
    auto w = f.Window();
    f.Script(QString::fromLatin1(GetParam().name), 1);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->StartTest();
    const QImage& image = w->locationImage();
    // The marker is a 5 by 4 yellow block from (x, y) to (x + 4, y + 3). The pixels just right of
    // it, below it and left of it are not yellow, and the whole picture holds exactly 5 × 4 = 20
    // yellow pixels.
    EXPECT_TRUE(IsYellow(LocationPicture::PixelAt(image, x, y)));
    EXPECT_TRUE(IsYellow(LocationPicture::PixelAt(image, x + 4, y + 3)));
    EXPECT_FALSE(IsYellow(LocationPicture::PixelAt(image, x + 5, y)));
    EXPECT_FALSE(IsYellow(LocationPicture::PixelAt(image, x, y + 4)));
    EXPECT_FALSE(IsYellow(LocationPicture::PixelAt(image, x - 1, y)));
    int yellow = 0;
    for (int py = 0; py < LocationPicture::Height; ++py)
        for (int px = 0; px < LocationPicture::Width; ++px)
            yellow += IsYellow(LocationPicture::PixelAt(image, px, py));
    EXPECT_EQ(yellow, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ElementsWindowMarker,
    testing::Values(PictureMarkerRow{"H", 1, 1}, PictureMarkerRow{"He", 187, 1},
                    PictureMarkerRow{"La", 13, 26}, PictureMarkerRow{"Ce", 19, 26},
                    PictureMarkerRow{"Fe", 127, 16}, PictureMarkerRow{"Lr", 97, 31}),
    RowName());

// In French (language 1) a one-letter symbol gets a leading space, and the French name leads. A
// second window, in English at level 2 with Ga, shows no element picture and hides Frame1.
TEST(ElementsWindow, OneLetterSymbolIsPaddedAndGasPictureFollowsTheLanguage) {
    WindowFixture f(1, 0, 1);
    auto w = f.Window();
    f.Script("H", 1);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->StartTest();
    EXPECT_EQ(Child<QLabel>(w, "LblSymbol")->text(), " H");
    EXPECT_EQ(Child<QLabel>(w, "LblName")->text(), "Hydrogène (Wasserstoff, hydrogen)");
    EXPECT_TRUE(Child<QGroupBox>(w, "Frame1")->isVisibleTo(w.get()));

    WindowFixture g(2, 2, 1);
    auto v = g.Window();
    g.Script("Ga", 1);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    v->StartTest();
    EXPECT_FALSE(Child<QGroupBox>(v, "Frame1")->isVisibleTo(v.get()));
    EXPECT_TRUE(Child<QLabel>(v, "ImgElem")->pixmap().isNull());
}

// Scores are stored only when the last exercise ends. After the first one CmdSuite is visible and
// LstScoresNew empty, and each CmdSuite click runs the next scripted exercise.
TEST(ElementsWindow, ThreeExercisesLeaveOneScoreLineAtTheEnd) {
    WindowFixture f(2, 0, 3);
    auto w = f.Window();
    f.Script("Fe", 1);
    AnswerNextDialog([](ElementAnswerDialog& d) { QTest::keyClicks(Edit(d, "TxtName"), "iron"); });
    w->StartTest();
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isVisibleTo(w.get()));
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());
    for (int i = 2; i <= 3; ++i) {
        f.Script("Cu", 1);
        AnswerNextDialog([](ElementAnswerDialog&) {});
        QTest::mouseClick(Child<QPushButton>(w, "CmdSuite"), Qt::LeftButton);
        EXPECT_EQ(f.state.ExerciseNo, i);
    }
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isVisibleTo(w.get()));
    ASSERT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_EQ(f.state.CorrectCount, 1);
    EXPECT_EQ(f.state.ErrorCount, 5);
    // Next after the last exercise does nothing.
    w->NextClicked();
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
}

// Both draws are scripted up front, while LevelIndex still holds 3, so their values fit a
// max-level draw. LevelIndex is then reset to 0 so the level dialog of the first showing must pick
// the level.
TEST(ElementsWindow, WholeTestFromTheLevelDialogOn) {
    WindowFixture f(0, 3, 1);
    auto w = f.Window();
    f.Script("Cu", 0);
    f.Script("Zn", 1);
    f.state.LevelIndex = 0;
    // The level dialog of the first activation: max, two exercises.
    AnswerLevelDialog(2, "OptMax");
    AnswerNextDialog([](ElementAnswerDialog& d) {
        QTest::keyClicks(Edit(d, "TxtSymbol"), "Cu");
        Click(Option(d, "OptMNH0"));
        Click(Option(d, "OptAgg0"));
        QTest::keyClicks(Edit(d, "TxtZ"), "29");
        QTest::keyClicks(Edit(d, "TxtA"), "64");
        QTest::keyClicks(Edit(d, "TxtPeriod"), "4");
        Click(Option(d, "Optgrp1"));
        Click(Option(d, "Optrad0"));
    });
    w->show();
    // The test starts from the window's first showing, not from a direct call. So wait up to 5 s
    // for the first exercise's Franom frame, which stays hidden while the answer dialog is open.
    QTRY_VERIFY_WITH_TIMEOUT(f.state.ExerciseNo == 1 && Child<QGroupBox>(w, "Franom")->isVisible(),
                             5000);
    EXPECT_EQ(f.state.LevelIndex, 3);
    // All eight answers right at max.
    EXPECT_EQ(f.state.CorrectCount, 8);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_EQ(Child<QLabel>(w, "LblName")->text(), "Kupfer (cuivre, copper)");
    AnswerNextDialog([](ElementAnswerDialog& d) { QTest::keyClicks(Edit(d, "TxtName"), "Zink"); });
    QTest::mouseClick(Child<QPushButton>(w, "CmdSuite"), Qt::LeftButton);
    EXPECT_EQ(f.state.ExerciseNo, 2);
    // Only the name was typed for Zn, so one more right answer; the score line appears after the
    // second and last exercise.
    EXPECT_EQ(f.state.CorrectCount, 9);
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isVisible());
    w->close();
}

TEST(ElementsWindow, LevelsAppliedInTheEditorAreDrawnFromNextTime) {
    WindowFixture f(2, 0, 1);
    auto w = f.Window();
    QAction* levelDef = w->findChild<QAction*>("mnuLevelDef");
    ASSERT_NE(levelDef, nullptr);
    EXPECT_EQ(levelDef->text(), "Define levels");
    int uRow = -1;
    // Clicking U's cell in the editor moves it into easy, Build and Apply write the active file,
    // and Command1 closes the editor.
    AnswerModal("ElmLevelEditor", [&](QWidget* modal) {
        auto* editor = qobject_cast<ElmLevelEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), "Periodic table of elements: Define levels");
        const int cell = ElementLevelGrid::CellOf("U");
        QTest::mouseClick(Child<QWidget>(editor, "PBoxElmts"), Qt::LeftButton, {},
                          QPoint((cell % 15) * 30 + 15, (cell / 15) * 30 + 15));
        QTest::mouseClick(Button(*editor, "CmdBuild"), Qt::LeftButton);
        QTest::mouseClick(Button(*editor, "CmdApply"), Qt::LeftButton);
        QTest::mouseClick(Button(*editor, "Command1"), Qt::LeftButton);
    });
    levelDef->trigger();
    ElmLevelEditor* editor = w->findChild<ElmLevelEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    const ElementLevelFile::ReadResult active =
        ElementLevelFile::Read(ElementLevelFile::ActivePath(f.dir.path()));
    ASSERT_EQ(active.status, ElementLevelFile::ReadStatus::Ok);
    EXPECT_EQ(active.set.counts.first(), "35");
    // Finds where U landed among the 35 easy records, since Build orders each level by grid
    // position.
    for (int i = 0; i < 35; ++i)
        if (RecordField(active.set.records.at(i), 1) == "U")
            uRow = i;
    ASSERT_GE(uRow, 0);

    // Draws that row out of 35, the easy count now in force.
    f.ts.random.push((uRow + 0.5) / 35);
    f.ts.random.push(0.75);
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->StartTest();
    EXPECT_EQ(w->exercise().current().element.symbol, "U");
    // The editor is the same window next time.
    AnswerModal("ElmLevelEditor", [](QWidget* modal) { Button(*modal, "Command1")->click(); });
    levelDef->trigger();
    EXPECT_EQ(w->findChild<ElmLevelEditor*>(), editor);
}

// Hand-made records out of range (an unknown symbol, a picture that does not
// exist, a line that is no record) refuse the active file: the message names
// the first of them, and the exercise runs on the built-in set whichever row
// is drawn.
TEST(ElementsWindow, HandMadeRecordsOutOfRangeDoNotBreakTheExercise) {
    WindowFixture f(2, 3, 1);
    ElementLevelSet set = ElementLevelSet::BuiltIn();
    // A symbol the table does not know; the next line is no record at all.
    set.records[0] = "Xy,0,0,Xa,xb,xc,7,5,9,IX,4,77,";
    set.records[1] = "garbage";
    ASSERT_TRUE(ElementLevelFile::Write(ElementLevelFile::ActivePath(f.dir.path()), set));
    for (const int row : {0, 1}) {
        f.ts.host.messages.clear();
        auto w = f.Window();
        // Divides by the full element count because the built-in set replaces the refused file.
        // Each new window reports the refusal once.
        f.ts.random.push((row + 0.5) / ElementData::ElementCount);
        f.ts.random.push(0.75);
        AnswerNextDialog([](ElementAnswerDialog&) {});
        w->StartTest();
        ASSERT_EQ(f.ts.host.messages.size(), 1u);
        EXPECT_EQ(f.ts.host.messages[0].text,
                  "Sorry, can't load, not a correct data file!\nLine 6: " + set.records[0]);
        EXPECT_EQ(w->exercise().current().element.symbol,
                  RecordField(ElementData::AllData().at(row), 1));
        EXPECT_TRUE(
            Child<QGroupBox>(w, "Frame1")->isVisibleTo(w.get())); // the built-in element's picture
        EXPECT_GT(f.state.ErrorCount, 0);
    }
}

struct LanguageRow {
    const char* name;
    int lang;
};

class ElementsWindowSize : public testing::TestWithParam<LanguageRow> {};

// Long names wrap onto a second line, short ones do not: the window neither
// grows nor moves from one solution to the next.
TEST_P(ElementsWindowSize, StaysTheSameFromOneElementToTheNext) {
    // Long and short names in turn; H is drawn with kind 0, the rest with kind 1.
    const char* const symbols[] = {"Fe", "Pa", "H", "Md", "W"};
    WindowFixture f(GetParam().lang, 3, 5);
    auto w = f.Window();
    for (const char* symbol : symbols)
        f.Script(QString::fromLatin1(symbol), symbol[0] == 'H' ? 0 : 1);
    // level is dereferenced in the wait below, so the wait also requires the level dialog to have
    // been answered; five exercises at max.
    auto level = AnswerLevelDialog(5, "OptMax");
    AnswerNextDialog([](ElementAnswerDialog&) {});
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(
        *level && f.state.ExerciseNo == 1 && Child<QGroupBox>(w, "Franom")->isVisible(), 5000);
    const QRect first = w->geometry();
    for (int exercise = 2; exercise <= 5; ++exercise) {
        AnswerNextDialog([](ElementAnswerDialog&) {});
        QTest::mouseClick(Child<QPushButton>(w, "CmdSuite"), Qt::LeftButton);
        ASSERT_EQ(f.state.ExerciseNo, exercise);
        // Lets pending layout and move events run before the geometry is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(w->geometry(), first) << symbols[exercise - 1];
    }
    EXPECT_EQ(w->exercise().current().element.symbol, "W");
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, ElementsWindowSize,
                         testing::Values(LanguageRow{"German", 0}, LanguageRow{"French", 1},
                                         LanguageRow{"English", 2}),
                         RowName());
