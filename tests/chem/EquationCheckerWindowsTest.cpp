/*
 * Drives the equation checker window and its two dialogs through Qt Test, asserting on widgets
 * found by object name. MaxCoefficientDialog is first checked on its own: the value it reports and
 * writes back on accept, and its title and label in each of three languages. CheckerFixture opens
 * an EquationCheckerWindow over a shared AppState, TestServices and CheckerMemory, so text typed
 * in one window can still be there in the next. Each check starts with a click on CmdOk.
 * ModalScript handlers, keyed by dialog object name, answer the dialogs that click opens, and
 * script.seen is then compared with the dialogs expected. Shown messages are read back from
 * services.host as plain or rich-text entries.
 */
#include "chem/ui/CoefficientDialog.h"
#include "chem/ui/EquationCheckerWindow.h"
#include "chem/ui/MaxCoefficientDialog.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Language 2 is English, as the titles list in the next test shows. The box must read "20" before
// anything is typed.
TEST(MaxCoefficientDialog, StartsAtTwentyAndKeepsTheValueInRangeWhenTaken) {
    AppState state;
    SetLanguage(state, 2);
    MaxCoefficientDialog dialog(state);
    QLineEdit* box = dialog.findChild<QLineEdit*>(QStringLiteral("TextMaxCoeff"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog.MaxCoefficient(), 20);

    // Each pair is the typed text and the value read back, both from MaxCoefficient before
    // accepting and from the box after accept. "150" gives 99, while "0", an empty box and "-3"
    // all give 1.
    const std::vector<std::pair<const char*, const char*>> typed = {
        {"150", "99"}, {"100", "100"}, {"0", "1"}, {"", "1"}, {"7", "7"}, {"-3", "1"}};
    for (const auto& [text, taken] : typed) {
        box->setText(QString::fromUtf8(text));
        // setText alone must not reformat the box. Only accept writes the taken value back, and
        // the next pass types over that value.
        EXPECT_EQ(box->text(), QString::fromUtf8(text)) << "unchanged while typing: " << text;
        EXPECT_EQ(dialog.MaxCoefficient(), QString::fromUtf8(taken).toInt()) << text;
        dialog.accept();
        EXPECT_EQ(box->text(), QString::fromUtf8(taken)) << text;
    }
    // Clearing the box and typing 5 gives 5, not 15; "150" typed key by key
    // stays as typed until OK takes it.
    box->selectAll();
    // Backspace on a full selection leaves an empty box, so the following "5" is not appended to
    // anything.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("150"));
    EXPECT_EQ(box->text(), QStringLiteral("150"));
    // Clicking OK must take the typed "150" just as the direct accept() calls above did.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("99"));
    EXPECT_EQ(dialog.MaxCoefficient(), 99);
}

// Index 0 is German, 1 French and 2 English. The French label has a no-break space before its
// colon, and the comparison is exact.
TEST(MaxCoefficientDialog, SpeaksTheUsersLanguageAndOkHides) {
    AppState state;
    const std::vector<std::pair<const char*, const char*>> titles = {
        {"System nicht eindeutig lösbar", "Maximaler Koeffizient:"},
        {"Système indéterminé", "Coefficient maximal\u00a0:"},
        {"No unique solution", "Maximum coefficient:"}};
    for (int lang = 0; lang < 3; ++lang) {
        SetLanguage(state, lang);
        MaxCoefficientDialog dialog(state);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(titles[lang].first));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LblMaxCoeff"))->text(),
                  QString::fromUtf8(titles[lang].second));
        // The warning label only has to be non-empty, in every language.
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblWarning"))->text().isEmpty());
        // The dialog is shown first so that a hide on OK can be seen through isVisible.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

} // namespace

namespace {

// Presses the push button with the given object name under parent, using a left mouse click.
void Click(QWidget* parent, const char* name) {
    QTest::mouseClick(Child<QPushButton>(parent, name), Qt::LeftButton);
}

// Boxes are named TxtK0, TxtK1 and so on, so values[0] goes to the box TxtK0.
void TypeCoefficients(QWidget* dialog, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i)
        Child<QLineEdit>(dialog, QStringLiteral("TxtK%1").arg(i))->setText(values.at(i));
}

// Every check runs in English with CheckerActive set. state, services and memory outlive each
// window that Open creates.
struct CheckerFixture : testing::Test {
    CheckerFixture() {
        SetLanguage(state, 2);
        state.CheckerActive = true;
    }
    // Each call builds a new window over the same memory, which is how a later window can show
    // text left by an earlier one.
    std::unique_ptr<EquationCheckerWindow> Open() {
        auto window = std::make_unique<EquationCheckerWindow>(state, services.services, memory);
        window->setWindowTitle(QStringLiteral("Input equation"));
        window->show();
        return window;
    }
    // Clears the box first so each call replaces the equation instead of extending it. It then
    // sends the text key by key so that formatting as typed runs.
    void Type(EquationCheckerWindow& window, const QString& text) {
        Child<RichTextBox>(window, "Text1")->clear();
        QTest::keyClicks(Child<RichTextBox>(window, "Text1"), text);
    }
    // Collects the texts of plain messages only; rich-text diagnoses are read from
    // services.host.rtfMessages directly.
    QStringList PlainMessages() const {
        QStringList texts;
        for (const auto& m : services.host.messages)
            texts << m.text;
        return texts;
    }
    AppState state;
    TestServices services;
    CheckerMemory memory;
};

TEST_F(CheckerFixture, OkBalancesAndCmdOldRestoresTheTypedText) {
    auto window = Open();
    // CmdOld stays hidden until a check has run.
    EXPECT_FALSE(Child<QPushButton>(window, "CmdOld")->isVisible());
    const QString typed = QStringLiteral("  2H2 +O2  ->2H2O ");
    Type(*window, typed);
    // Counts are set low as they are typed; coefficients stay on the line.
    QTextCursor cursor(Child<RichTextBox>(window, "Text1")->document());
    // A cursor's char format is that of the character before its position, so the position is i +
    // 1 to read character i. In "  2H2 +O2  ->2H2O ", "H2 +" starts at 3, so index 4 is the count
    // after H and must be lowered. "2H2 +" starts at 2, the coefficient, which keeps offset 0.
    auto offsetAt = [&](qsizetype i) {
        cursor.setPosition(static_cast<int>(i) + 1);
        return cursor.charFormat().baselineOffset();
    };
    EXPECT_LT(offsetAt(typed.indexOf(QStringLiteral("H2 +")) + 1), 0);
    EXPECT_EQ(offsetAt(typed.indexOf(QStringLiteral("2H2 +"))), 0);
    // The dialog arrives filled from the typed coefficients: TxtK0 holds the 2 before H2, and
    // TxtK1 is empty because O2 had none. OK is pressed with these unchanged.
    ModalScript script({{QStringLiteral("FrmErnInput"), [](QWidget* d) {
                             auto* input = static_cast<CoefficientDialog*>(d);
                             EXPECT_TRUE(Child<QPushButton>(input, "CmdSolve")->isVisible());
                             EXPECT_EQ(Child<QLineEdit>(input, "TxtK0")->text(),
                                       QStringLiteral("2"));
                             EXPECT_EQ(Child<QLineEdit>(input, "TxtK1")->text(), QString());
                             Click(d, "CmdOk");
                         }}});
    Click(window.get(), "CmdOk");
    EXPECT_EQ(script.seen, QStringList{QStringLiteral("FrmErnInput")});
    // After the check the text is rewritten with single blanks around each sign and between
    // coefficient and formula.
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("2 H2 + O2 -> 2 H2O"));
    // The diagnosis of the unchanged boxes approves them.
    ASSERT_EQ(services.host.rtfMessages.size(), 1u);
    EXPECT_EQ(services.host.rtfMessages[0].text, QStringLiteral("All coefficients are correct!"));
    EXPECT_TRUE(services.host.rtfMessages[0].approving);

    // CmdOld then restores the text exactly as typed, leading blanks and all, and adds no plain
    // message.
    EXPECT_TRUE(Child<QPushButton>(window, "CmdOld")->isVisible());
    Click(window.get(), "CmdOld");
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(), typed);
    EXPECT_TRUE(PlainMessages().isEmpty());
}

TEST_F(CheckerFixture, RejectionsShowTheirMessageAndKeepTheText) {
    auto window = Open();
    // This handler would answer any coefficient dialog. Every equation below is expected to be
    // refused first, so script.seen stays empty.
    ModalScript script({{QStringLiteral("FrmErnInput"), [](QWidget* d) { Click(d, "CmdOk"); }}});
    Type(*window, QStringLiteral("Ca(OH2 -> CaO + H2O"));
    Click(window.get(), "CmdOk");
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("Ca(OH2 -> CaO + H2O"));
    // A refused text is kept but still respaced, as this comparison shows.
    Type(*window, QStringLiteral("H2+Cl2->HCl+O2"));
    Click(window.get(), "CmdOk");
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("H2 + Cl2 -> HCl + O2"));
    // Five products can be balanced but not shown in the coefficient dialog:
    // refused before any search, so the maximum question never comes.
    Type(*window, QStringLiteral("C3H8 -> C + H2 + CH4 + C2H6 + C2H4"));
    {
        // Scoped to this one click, so a FrmIterate opened here would be answered and recorded
        // only in iterate.seen.
        ModalScript iterate(
            {{QStringLiteral("FrmIterate"), [](QWidget* d) { Click(d, "OKButton"); }}});
        Click(window.get(), "CmdOk");
        EXPECT_TRUE(iterate.seen.isEmpty());
    }
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("C3H8 -> C + H2 + CH4 + C2H6 + C2H4"));
    // One plain message per refusal, in the order of the checks.
    EXPECT_EQ(PlainMessages(),
              QStringList({QStringLiteral("Bracket not opened or closed correctly!"),
                           QStringLiteral("Element O not present in reactants!"),
                           QStringLiteral("Too many products!")}));
    // The first refusal carries no title.
    EXPECT_TRUE(services.host.messages[0].title.isEmpty());
    EXPECT_TRUE(script.seen.isEmpty());
}

TEST_F(CheckerFixture, CoefficientDialogDiagnosesWhatIsTyped) {
    auto window = Open();
    Type(*window, QStringLiteral("H2 + O2 -> H2O"));
    ModalScript script(
        {{QStringLiteral("FrmErnInput"), [](QWidget* d) {
              // 4, 2 and 4 balance but share the factor 2. CmdTuyau asks for a hint and OK
              // diagnoses again. The same text comes twice, under the titles Hint and Stop!, and
              // neither has a skip button.
              TypeCoefficients(d, {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("4")});
              Click(d, "CmdTuyau");
              Click(d, "CmdOk");
          }}});
    Click(window.get(), "CmdOk");
    ASSERT_EQ(services.host.rtfMessages.size(), 2u);
    for (const auto& m : services.host.rtfMessages) {
        EXPECT_EQ(m.text, QStringLiteral("All the coefficients can be divided by 2!"));
        EXPECT_FALSE(m.skipButton);
    }
    EXPECT_EQ(services.host.rtfMessages[0].title, QStringLiteral("Hint"));
    EXPECT_EQ(services.host.rtfMessages[1].title, QStringLiteral("Stop!"));
    // The typed coefficients are written into the text as they stand, undivided.
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("4 H2 + 2 O2 -> 4 H2O"));
}

TEST_F(CheckerFixture, SearchAsksTheMaximumAndSolveWarnsWhenNotUnique) {
    // German here, to check the maximum dialog's title and the Solve warning in that language.
    SetLanguage(state, 0);
    auto window = Open();
    Type(*window, QStringLiteral("C + O2 + H2 -> CO + H2O + CO2"));
    ModalScript script(
        {{QStringLiteral("FrmIterate"),
          [](QWidget* d) {
              EXPECT_EQ(d->windowTitle(), QStringLiteral("System nicht eindeutig lösbar"));
              // A maximum of 5 keeps the search short; Solve then fills TxtK0 with 2.
              Child<QLineEdit>(d, "TextMaxCoeff")->setText(QStringLiteral("5"));
              Click(d, "OKButton");
          }},
         {QStringLiteral("FrmErnInput"), [](QWidget* d) {
              auto* input = static_cast<CoefficientDialog*>(d);
              ASSERT_TRUE(Child<QPushButton>(input, "CmdSolve")->isVisible());
              Click(d, "CmdSolve");
              EXPECT_EQ(Child<QLineEdit>(input, "TxtK0")->text(), QStringLiteral("2"));
              Click(d, "CmdOk");
          }}});
    Click(window.get(), "CmdOk");
    EXPECT_EQ(script.seen,
              QStringList({QStringLiteral("FrmIterate"), QStringLiteral("FrmErnInput")}));
    // After the search, the stop button and the status label are hidden again.
    EXPECT_FALSE(Child<QPushButton>(window, "CmdBruteForce")->isVisible());
    EXPECT_FALSE(Child<QLabel>(window, "Status")->isVisible());
    // Solve was used: OK diagnoses nothing; the warning came from Solve.
    EXPECT_TRUE(services.host.rtfMessages.empty());
    ASSERT_EQ(services.host.messages.size(), 1u);
    EXPECT_EQ(services.host.messages[0].title,
              QStringLiteral("Zolvek: System nicht eindeutig lösbar!"));
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("2 C + 2 O2 + H2 -> CO + H2O + CO2"));
}

// A search that finds nothing up to 99 runs for minutes: the window shows its
// progress while the worker searches, and Stop ends it at once.
TEST_F(CheckerFixture, StopEndsALongSearchAtOnce) {
    auto window = Open();
    Type(*window, QStringLiteral("H2O2 + O2 + HO2 -> H2O + H4O + H + H3O"));
    // Starts true so the test fails if the coefficient dialog never opens; stopToDialog stays -1
    // for the same reason.
    bool solveShown = true;
    QElapsedTimer sinceStop;
    qint64 stopToDialog = -1;
    ModalScript script({{QStringLiteral("FrmIterate"),
                         [](QWidget* d) {
                             Child<QLineEdit>(d, "TextMaxCoeff")->setText(QStringLiteral("99"));
                             Click(d, "OKButton");
                         }},
                        {QStringLiteral("FrmErnInput"), [&](QWidget* d) {
                             solveShown = Child<QPushButton>(d, "CmdSolve")->isVisible();
                             // Measures the time from the Stop click to this dialog opening. It
                             // stays -1 if the dialog came without a stop.
                             if (sinceStop.isValid())
                                 stopToDialog = sinceStop.elapsed();
                             // Screenshots are saved only when ZOLVEK_SCREENSHOTS names a folder.
                             if (const QString folder = qEnvironmentVariable("ZOLVEK_SCREENSHOTS");
                                 !folder.isEmpty()) {
                                 d->screen()->grabWindow(0).save(
                                     folder + QStringLiteral("/checker-stopped.png"));
                             }
                             Click(d, "CmdOk");
                         }}});
    QStringList progress;
    // The timer can fire only while the CmdOk click below is still running, so the window must
    // keep handling events during the search. It polls every 5 ms.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Does nothing before the search shows CmdBruteForce or after Stop was pressed, so Stop is
        // clicked only once.
        if (!Child<QPushButton>(window, "CmdBruteForce")->isVisible() || sinceStop.isValid())
            return;
        // While the search runs, the status label is shown and CmdOk is disabled.
        EXPECT_TRUE(Child<QLabel>(window, "Status")->isVisible());
        EXPECT_FALSE(Child<QPushButton>(window, "CmdOk")->isEnabled());
        const QString text = Child<QLabel>(window, "Status")->text();
        // Only changed, non-empty status texts are kept. Three distinct ones prove that progress
        // is reported before Stop is clicked.
        if (!text.isEmpty() && (progress.isEmpty() || progress.last() != text))
            progress << text;
        if (progress.size() < 3)
            return;
        if (const QString folder = qEnvironmentVariable("ZOLVEK_SCREENSHOTS"); !folder.isEmpty())
            window->screen()->grabWindow(0).save(folder + QStringLiteral("/checker-search.png"));
        // Timing starts just before the click, so stopToDialog covers both the stop and the
        // opening of the dialog.
        sinceStop.start();
        Click(window.get(), "CmdBruteForce");
    });
    watch.start();
    Click(window.get(), "CmdOk");
    watch.stop();

    ASSERT_GE(progress.size(), 3) << "the progress label did not move";
    EXPECT_EQ(script.seen,
              QStringList({QStringLiteral("FrmIterate"), QStringLiteral("FrmErnInput")}));
    EXPECT_GE(stopToDialog, 0);
    // Stop must lead to the dialog within one second, and that dialog hides CmdSolve.
    EXPECT_LT(stopToDialog, 1000);
    EXPECT_FALSE(solveShown);
    EXPECT_FALSE(Child<QPushButton>(window, "CmdBruteForce")->isVisible());
    EXPECT_FALSE(Child<QLabel>(window, "Status")->isVisible());
    // Afterwards the window is idle again: CmdOk is enabled and the text is unchanged.
    EXPECT_TRUE(Child<QPushButton>(window, "CmdOk")->isEnabled());
    EXPECT_EQ(Child<RichTextBox>(window, "Text1")->plainText(),
              QStringLiteral("H2O2 + O2 + HO2 -> H2O + H4O + H + H3O"));
}

// Room below for the coefficient dialog: the top edge one window height above
// the vertical centre, centred across.
TEST_F(CheckerFixture, SitsAboveTheCentreOfTheScreen) {
    auto window = Open();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // With a 1080-pixel area starting at 0 and a 200-pixel frame, the centred top would be 440, so
    // the expected top is 240. One pixel of slack covers integer halving.
    EXPECT_NEAR(frame.top(), area.top() + (area.height() - frame.height()) / 2 - frame.height(), 1);
    EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
}

// "Skip errors" pressed in a module before, or during the checker's own
// dialog, never silences the next check; the window grows by CmdOld at the
// first check and stays centred.
TEST_F(CheckerFixture, SkipErrorsIsClearedAndTheGrownWindowStaysCentred) {
    // Set before opening, to check that opening clears it.
    state.SkipErrors = true;
    auto window = Open();
    EXPECT_FALSE(state.SkipErrors);
    const int widthBefore = window->frameGeometry().width();
    bool skippingInDialog = true;
    // Records what the dialog sees, then sets SkipErrors as the dialog's own button would. The
    // second check then shows that the flag is cleared again.
    ModalScript script({{QStringLiteral("FrmErnInput"), [&](QWidget* d) {
                             skippingInDialog = state.SkipErrors;
                             state.SkipErrors = true; // as its "Skip errors" button does
                             Click(d, "CmdOk");
                         }}});
    // Set again between opening and the first check; the dialog must still see false.
    state.SkipErrors = true;
    Type(*window, QStringLiteral("2H2+O2->2H2O"));
    Click(window.get(), "CmdOk");
    EXPECT_FALSE(skippingInDialog);
    Type(*window, QStringLiteral("H2+Cl2->HCl+O2"));
    Click(window.get(), "CmdOk");
    // The O refusal still shows even though the flag was set inside the dialog.
    EXPECT_EQ(PlainMessages(), QStringList{QStringLiteral("Element O not present in reactants!")});

    const QRect area = window->screen()->availableGeometry();
    // CmdOld appears after the first check and widens the window. Its centre must stay within a
    // pixel of the screen centre.
    EXPECT_GT(window->frameGeometry().width(), widthBefore);
    EXPECT_NEAR(window->frameGeometry().center().x(), area.center().x(), 1);
}

TEST_F(CheckerFixture, CancelOnlyHidesAndTheTextStays) {
    {
        // Scoped so this window is destroyed before the next Open, leaving only memory to carry
        // the text over.
        auto window = Open();
        Type(*window, QStringLiteral("Fe + O2 -> Fe2O3"));
        // Command1 hides the window and clears CheckerActive; its caption in English is Cancel.
        Click(window.get(), "Command1");
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(state.CheckerActive);
        EXPECT_EQ(Child<QPushButton>(window, "Command1")->text(), QStringLiteral("Cancel"));
    }
    // A new window over the same memory shows the last typed equation.
    auto again = Open();
    EXPECT_EQ(Child<RichTextBox>(again, "Text1")->plainText(), QStringLiteral("Fe + O2 -> Fe2O3"));
}

} // namespace
