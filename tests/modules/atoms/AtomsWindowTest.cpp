/*
 * Drives the atoms window through whole exercises with scripted random numbers and canned answers
 * to its modal dialogs, then checks the counters, messages, labels and visibility it leaves. Each
 * test builds a WindowFixture for a language, level and exercise total and scripts the row to
 * draw. It registers an AnswerModal handler for the dialog type, and only then calls StartTest or
 * NextClicked, the call that opens that dialog. Box and TextOf reach answer boxes by name whatever
 * their widget class, while Type and Press send keys to whatever holds the focus. The last two
 * tests check caption mnemonics and the atom drawing on their own.
 */
#include "modules/atoms/ui/AtomsWindow.h"
#include "modules/atoms/ui/AtomPicture.h"
#include "modules/atoms/ui/NuclideSymbolDialog.h"
#include "modules/atoms/ui/NuclideView.h"
#include "modules/atoms/ui/ParticlesDialog.h"
#include "modules/atoms/ui/RaisedSignCount.h"
#include "modules/atoms/ui/WholeAtomDialog.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Row indices that Script turns into random numbers; MagnesiumIon is used only at odd levels,
// where Script counts rows from AtomExercise::FirstIonRow.
constexpr int LithiumAtom = 0;
constexpr int CarbonAtom = 13;
constexpr int MagnesiumIon = 59;

using TestAtomsWindow = TestWindow<AtomsWindow>;

// Holds the window built for the fixture's language, level and total, next to the scripted
// services in ts that its draws read.
struct WindowFixture : ModuleWindowFixture<AtomsWindow> {
    WindowFixture(int lang, int level, int total)
        : ModuleWindowFixture(lang, level, total), window(Window()) {}
    // Scripts the random numbers that draw this row (and the variant at
    // levels hard and max).
    void Script(int row, int variant = 0) {
        // Odd levels draw from the ion rows and even levels from the atom rows, so the row is
        // taken relative to the start of its range.
        const bool ions = state.LevelIndex % 2 == 1;
        const int first = ions ? AtomExercise::FirstIonRow : 0;
        const int count = ions ? AtomExercise::IonRowCount : AtomExercise::AtomRowCount;
        // Pushes the middle of the row's slice of [0, 1), keeping the number clear of the slice
        // edges; lithium at level 0 gives (0 + 0.5) / AtomRowCount.
        ts.random.push((row - first + 0.5) / count);
        // Levels 2 and 3 also draw one of three variants, scripted at the middle of its third:
        // variant 1 gives 1.5 / 3 = 0.5.
        if (state.LevelIndex >= 2)
            ts.random.push((variant + 0.5) / 3);
    }
    // isVisibleTo asks whether the widget would show if the window did, so the check works
    // although the window is never shown on screen.
    bool Shown(QWidget* w) const { return w->isVisibleTo(window.get()); }

    std::unique_ptr<TestAtomsWindow> window;
};

// The box of a field in an answer dialog, by the box's name.
QWidget* Box(const QWidget& dialog, AtomField field) {
    // Name is the only field listed under two names; the loop returns the first child found, so
    // either dialog layout works.
    static const std::map<AtomField, QStringList> names = {
        {AtomField::Symbol, {"RtfSymb"}},      {AtomField::AtomicNumber, {"TxtOrdz"}},
        {AtomField::MassNumber, {"TxtMasz"}},  {AtomField::Name, {"TxtNom", "RtfNom"}},
        {AtomField::Protons, {"TxTP"}},        {AtomField::Electrons, {"TxtE"}},
        {AtomField::Neutrons, {"TxtN"}},       {AtomField::MassNucleus, {"TxtMK"}},
        {AtomField::MassShell, {"TxTMH"}},     {AtomField::MassAtom, {"TxtMA"}},
        {AtomField::ChargeNucleus, {"TxtLK"}}, {AtomField::ChargeShell, {"TxtLH"}},
        {AtomField::ChargeAtom, {"TxtLA"}}};
    for (const QString& name : names.at(field))
        if (auto* box = Child<QWidget>(dialog, name))
            return box;
    // When no child has any of the names the result is nullptr, which TextOf turns into an empty
    // string.
    return nullptr;
}

// Keyboard input as a pupil gives it: to whatever has the focus in the
// dialog.
void Type(QWidget& dialog, const QString& text) {
    // An ASSERT in a void helper only returns from the helper; the test is already marked failed
    // and goes on.
    ASSERT_NE(dialog.focusWidget(), nullptr);
    QTest::keyClicks(dialog.focusWidget(), text);
}
void Press(QWidget& dialog, Qt::Key key) {
    ASSERT_NE(dialog.focusWidget(), nullptr);
    QTest::keyClick(dialog.focusWidget(), key);
}

// Reads plain line edits and RichTextBox boxes alike; any other widget, or null, gives an empty
// string.
QString TextOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* rich = qobject_cast<RichTextBox*>(box))
        return rich->plainText();
    return {};
}

} // namespace

// Lithium at the easy level in English with one exercise; the symbol dialog and then the particles
// dialog are worked with typing, Tab, Return and Space only.
TEST(AtomsWindow, TwoStepsAtEasyWorkedWithTheKeyboardAlone) {
    WindowFixture f(2, 0, 1);
    TestAtomsWindow& w = *f.window;
    f.Script(LithiumAtom);
    // Starts true so that the check after StartTest fails if the handler never ran.
    bool nameRowShown = true;
    AnswerModal<NuclideSymbolDialog>([&](NuclideSymbolDialog& d) {
        nameRowShown =
            Child<QLineEdit>(d, "TxtNom")->isVisible() || Child<QLabel>(d, "Lbllad")->isVisible();
        EXPECT_EQ(Child<QLabel>(d, "LblFro")->text(), "Enter the symbol of an atom of lithium!");
        EXPECT_EQ(d.windowTitle(), "Input of the symbol");
        // An empty string is the passing result of each accessibility helper here.
        EXPECT_EQ(UnnamedInputs(&d), "");
        EXPECT_EQ(SharedNames(&d), "");
        // Taken before typing, so the accessible texts can be compared afterwards with the answers
        // then shown.
        const QStringList given = GivenAccessibleTexts(&d);
        // Symbol, atomic number and mass number of lithium, moved between with Tab; Return then
        // accepts the dialog.
        Type(d, "Li");
        Press(d, Qt::Key_Tab);
        Type(d, "3");
        Press(d, Qt::Key_Tab);
        Type(d, "7");
        Press(d, Qt::Key_Return);
        // No name or description told a screen reader the answers.
        EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(&d)), "");
    });
    w.StartTest();
    EXPECT_FALSE(nameRowShown);
    EXPECT_EQ(f.state.CorrectCount, 4);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_FALSE(w.exercise().Complete());
    // One exercise of one is answered only in part: the continue button stays, the symbol frame
    // shows and no score line is written yet.
    EXPECT_TRUE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    EXPECT_TRUE(f.Shown(Child<QGroupBox>(w, "FraSy")));
    EXPECT_FALSE(f.Shown(Child<QGroupBox>(w, "FraEl")));
    EXPECT_EQ(Child<QLabel>(w, "LblFro")->text(),
              "What are the numbers of protons, neutrons and electrons and "
              "the charges and masses of an atom of lithium?");
    EXPECT_EQ(Child<QLabel>(w, "LblnomA")->text(), "Lithium");
    EXPECT_EQ(Child<QLabel>(w, "LblS")->text(), "Li");
    EXPECT_EQ(Child<QLabel>(w, "LBLA")->text(), "7");
    EXPECT_EQ(Child<QLabel>(w, "LblZ")->text(), "3");
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());

    AnswerModal<ParticlesDialog>([&](ParticlesDialog& d) {
        EXPECT_EQ(UnnamedInputs(&d), "");
        EXPECT_EQ(SharedNames(&d), "");
        const QStringList given = GivenAccessibleTexts(&d);
        // Lithium's nine particle fields in tab order: 3 protons, 3 electrons, 4 neutrons, masses
        // 7, 0 and 7 of nucleus, shell and atom, charges +3, −3 and 0 of nucleus, shell and atom.
        for (const char* entry : {"3", "3", "4", "7", "0", "7", "3", "-3", "0"}) {
            Type(d, entry);
            Press(d, Qt::Key_Tab);
        }
        Press(d, Qt::Key_Space); // the focus is on OK now
        EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(&d)), "");
    });
    // The continue button is also worked by the keyboard; this opens the particles dialog answered
    // above.
    QTest::keyClick(Child<QPushButton>(w, "CmdSuite"), Qt::Key_Space);
    // Nine more right items: 4 + 9 = 13.
    EXPECT_EQ(f.state.CorrectCount, 13);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_TRUE(f.ts.host.rtfMessages.empty());
    EXPECT_TRUE(w.exercise().Complete());
    EXPECT_FALSE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    // The shell mass uses the current locale's decimal sign, so the expected text is built with it
    // too.
    EXPECT_EQ(Child<QLabel>(w, "LbLMH")->text(), "0 u (" + QLocale().toString(0.002) + ")");
    EXPECT_EQ(Child<QLabel>(w, "LblLK")->text(), "+3");
    EXPECT_EQ(Child<QLabel>(w, "Lblele")->text(), "3 e");
    EXPECT_EQ(Child<QLabel>(w, "Lblcomm1")->text(), "This lithium atom is neutral!");
    EXPECT_TRUE(f.Shown(Child<QGroupBox>(w, "Frapict")));
}

// Magnesium ion at the middle level in English, two exercises; wrong entries are counted,
// explained in messages and replaced by the right values before the dialog closes.
TEST(AtomsWindow, WrongEntriesAreMarkedExplainedBelowTheBoxAndCorrected) {
    WindowFixture f(2, 1, 2);
    TestAtomsWindow& w = *f.window;
    f.Script(MagnesiumIon);
    QString nameAfter;
    AnswerModal<NuclideSymbolDialog>([&](NuclideSymbolDialog& d) {
        EXPECT_TRUE(Child<QLineEdit>(d, "TxtNom")->isVisible());
        EXPECT_TRUE(Child<QLabel>(d, "Lbllad")->isVisible());
        // The charge is typed in the wrong order; the accepted handler then finds it rewritten as
        // Mg2+.
        QTest::keyClicks(Child<RichTextBox>(d, "RtfSymb"), "Mg+2");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtOrdz"), "12");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtMasz"), "24");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtNom"), "magnesium");
        // Connected before OK is clicked, so it reads the boxes after the corrections but while
        // the dialog still exists.
        QObject::connect(&d, &QDialog::accepted, [&] {
            nameAfter = Child<QLineEdit>(d, "TxtNom")->text();
            EXPECT_EQ(Child<RichTextBox>(d, "RtfSymb")->plainText(), "Mg2+");
        });
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w.StartTest();
    EXPECT_EQ(f.state.ErrorCount, 3);
    EXPECT_EQ(f.state.CorrectCount, 2);
    EXPECT_EQ(nameAfter, "Magnesium ion");
    ASSERT_EQ(f.ts.host.rtfMessages.size(), 2u);
    EXPECT_EQ(f.ts.host.rtfMessages[0].text, "The symbol for this ion of magnesium is Mg2+!");
    EXPECT_EQ(f.ts.host.rtfMessages[1].text, "This ion is called the magnesium ion!");
    EXPECT_EQ(w.findChild<QLabel*>("LblFautes")->text(), "3");
    EXPECT_EQ(Child<QLabel>(w, "Label3")->text(), "cation");
    EXPECT_EQ(Child<QLabel>(w, "LblC")->text(), "  2+");
    EXPECT_TRUE(Child<QLabel>(w, "LblC")->isVisibleTo(&w));

    QRect area;
    QList<QRect> marks;
    QStringList after;
    AnswerModal<ParticlesDialog>([&](ParticlesDialog& d) {
        EXPECT_EQ(Child<QLabel>(d, "LblC")->text(), "  2+");
        QTest::keyClicks(Box(d, AtomField::Protons), "12");
        QTest::keyClicks(Box(d, AtomField::Electrons), "12");
        // Taken in dialog coordinates before OK, to compare with the frame the dialog draws around
        // the last wrong box.
        area = QRect(Box(d, AtomField::ChargeAtom)->mapTo(&d, QPoint(0, 0)),
                     Box(d, AtomField::ChargeAtom)->size());
        QObject::connect(&d, &QDialog::accepted, [&] {
            marks = d.marks();
            // Collects every field's text by enum value; after.mid(4) below then holds the nine
            // particle boxes as corrected.
            for (int i = 0; i < AtomFieldCount; ++i)
                after << TextOf(Box(d, static_cast<AtomField>(i)));
        });
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    // NextClicked opens the particles dialog directly, without a key on the button.
    w.NextClicked();
    // Everything but the protons is wrong: eight more errors.
    EXPECT_EQ(f.state.ErrorCount, 11);
    EXPECT_EQ(f.state.CorrectCount, 3);
    ASSERT_EQ(f.ts.host.rtfMessages.size(), 10u);
    // Protons less the charge, 12 − 2 = 10, is the third message overall and the first of the
    // eight particle messages.
    EXPECT_EQ(f.ts.host.rtfMessages[2].text,
              "This ion of magnesium contains 12 - 2 = 10 electrons!");
    EXPECT_EQ(f.ts.host.rtfMessages[2].title, "Number of electrons");
    EXPECT_TRUE(f.ts.host.rtfMessages[2].skipButton);
    EXPECT_EQ(f.ts.host.rtfMessages.back().text, "The charge of the atom is +2!");
    // The last frame (pen 3) is around the charge of the atom, 3 pixels
    // outside on the left and top, 5 wider and higher.
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].topLeft(), area.topLeft() - QPoint(3, 3));
    EXPECT_EQ(marks[0].width(), area.width() + 5);
    // Each wrong box now holds its right value: 10 electrons, 12 neutrons, masses 24, 0 and 24,
    // charges 12, −10 and +2.
    EXPECT_EQ(after.mid(4), (QStringList{"12", "10", "12", "24", "0", "24", "12", "-10", "+2"}));
    EXPECT_TRUE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    // Only the first of two exercises is done, so there is no score line yet.
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());
    EXPECT_EQ(Child<QLabel>(w, "Lblcomm1")->text(), "The magnesium ion has a charge of +2!");
}

// German at the max level, one exercise, magnesium ion in variant 1; every item is answered in one
// dialog and the test ends within this draw.
TEST(AtomsWindow, OneExerciseAtMaxEndsInsideTheDraw) {
    WindowFixture f(0, 3, 1);
    TestAtomsWindow& w = *f.window;
    f.Script(MagnesiumIon, 1);
    QStringList given;
    QList<bool> enabled;
    AnswerModal<WholeAtomDialog>([&](WholeAtomDialog& d) {
        EXPECT_EQ(Child<QLabel>(d, "LblFro")->text(),
                  "Vervollständigen Sie folgendes Formular und erstellen Sie aus den Daten das "
                  "Symbol des entsprechenden Ions mit Ordnungszahl, Massenzahl und Ladung!");
        // Records which of these five boxes the variant fills in and whether the pupil may still
        // edit them.
        for (AtomField field :
             {AtomField::MassNucleus, AtomField::MassAtom, AtomField::ChargeNucleus,
              AtomField::ChargeShell, AtomField::ChargeAtom}) {
            given << TextOf(Box(d, field));
            enabled << Box(d, field)->isEnabled();
        }
        QTest::keyClicks(Box(d, AtomField::Electrons), "10");
        QTest::keyClicks(Box(d, AtomField::Protons), "12");
        QTest::keyClicks(Box(d, AtomField::Neutrons), "12");
        QTest::keyClicks(Box(d, AtomField::MassShell), "0");
        QTest::keyClicks(Box(d, AtomField::MassNucleus), "24");
        QTest::keyClicks(Box(d, AtomField::ChargeNucleus), "12");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtOrdz"), "12");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtMasz"), "24");
        QTest::keyClicks(Child<RichTextBox>(d, "RtfSymb"), "Mg2+");
        QTest::keyClicks(Child<RichTextBox>(d, "RtfNom"), "Magnesium-Ion");
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w.StartTest();
    // Variant 1 fills in the atom mass 24 and the shell and atom charges −10 and 2, and exactly
    // those boxes are disabled.
    EXPECT_EQ(given, (QStringList{"", "24", "", "-10", "2"}));
    EXPECT_EQ(enabled, (QList<bool>{true, false, true, false, false}));
    EXPECT_EQ(f.state.CorrectCount, 11);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_FALSE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_TRUE(w.exercise().Complete());
    EXPECT_TRUE(f.Shown(Child<QGroupBox>(w, "FraSy")));
    EXPECT_TRUE(f.Shown(Child<QGroupBox>(w, "Frapict")));
    EXPECT_EQ(Child<QLabel>(w, "Label3")->text(), "Kation");
    EXPECT_EQ(Child<QLabel>(w, "Lblcomm1")->text(),
              "Das Magnesium-Ion besitzt eine Ladung von +2!");
    // Next does nothing more once the test is over.
    w.NextClicked();
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
}

// French at the hard level, two exercises, with every dialog accepted empty.
TEST(AtomsWindow, TwoExercisesAtHardAddTheScoreLineAfterTheSecondDraw) {
    WindowFixture f(1, 2, 2);
    TestAtomsWindow& w = *f.window;
    auto answerNothing = [](WholeAtomDialog& d) {
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    };
    // Carbon is an atom row, as level 2 is even; variant 2 of three.
    f.Script(CarbonAtom, 2);
    AnswerModal<WholeAtomDialog>(answerNothing);
    w.StartTest();
    // All twelve items wrong: the charge of the atom as well, its box empty.
    EXPECT_EQ(f.state.ErrorCount, 12);
    EXPECT_TRUE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());
    EXPECT_EQ(f.ts.host.rtfMessages.front().text,
              "óLe nombre de protons est égal à 6 ¥(charge du noyau = 6)\u202f!");

    // Scripted before NextClicked, which makes the second draw.
    f.Script(LithiumAtom, 0);
    AnswerModal<WholeAtomDialog>(answerNothing);
    w.NextClicked();
    EXPECT_EQ(f.state.ExerciseNo, 2);
    // The empty lithium answer adds twelve more errors, 12 + 12 = 24, and only now, after the
    // second exercise, is the score line written.
    EXPECT_EQ(f.state.ErrorCount, 24);
    EXPECT_FALSE(f.Shown(Child<QPushButton>(w, "CmdSuite")));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_EQ(Child<QLabel>(w, "Lblcomm1")->text(),
              "Cet atome de l'élément lithium est neutre\u202f!");
}

// Worked: "Nombre de masse:" takes N; "Numéro atomique:" finds N taken and takes u; "Nom:" skips N
// and the reserved o and takes m; "A & B" gets &A and its own & doubled; for "Mon", M, o and n are
// all taken, case ignored.
TEST(AtomAnswerDialog, EveryCaptionGetsALetterOfItsOwn) {
    // French captions share their first letters; "o" belongs to "&OK"; a
    // caption whose letters are all taken gets none.
    EXPECT_EQ(WithMnemonics(
                  {"Nombre de masse:", "Numéro atomique:", "Nom:", "Symbole", "A & B", "Mon"}, "o"),
              (QStringList{"&Nombre de masse:", "N&uméro atomique:", "No&m:", "&Symbole", "&A && B",
                           "Mon"}));
}

TEST(AtomPicture, SameDrawingAtEveryScale) {
    // The nucleus centre is a proton, the inner shell carries an electron at
    // 150 degrees: both in place at 1x and at 4x.
    for (int scale : {1, 4}) {
        // The image size and every probe point scale by the same factor, so the same spot of the
        // drawing is sampled at 1x and 4x.
        QImage image(150 * scale, 150 * scale, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        AtomPicture::Paint(painter, QRectF(0, 0, image.width(), image.height()));
        painter.end();
        // 3 units right of and below the centre, scaled, inside the central proton.
        const QColor centre = image.pixelColor(75 * scale + 3 * scale, 75 * scale + 3 * scale);
        EXPECT_GT(centre.red(), 150) << scale;
        EXPECT_LT(centre.blue(), 120) << scale;
        // 150 degrees on a radius of 38 around (75, 75): cos 150° ≈ −0.866 moves left, and
        // subtracting 38 × 0.5 moves up, since image y grows downward.
        const QPointF electron(75 - 38 * 0.866, 75 - 38 * 0.5);
        // The 2-unit nudge is scaled along with the point.
        const QColor blue = image.pixelColor((electron * scale + QPointF(2, 2) * scale).toPoint());
        EXPECT_GT(blue.blue(), 150) << scale;
        EXPECT_LT(blue.red(), 120) << scale;
    }
}
