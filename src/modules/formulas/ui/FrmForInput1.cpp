/*
 * Builds and runs the answer dialog of a formula exercise: two rows of paired formula boxes for
 * the two symbols and their valences, a formula box, a name line and an OK button. The constructor
 * places every widget at a fixed pixel position and then calls Prepare. Prepare fills the labels
 * from the formula text table, clears the boxes and locks the name line when the exercise does not
 * ask for a name. Pressing OK gathers the boxes through Answer, has the exercise judge them and
 * passes the result to JudgeAndClose. ApplyCorrection and FieldArea both reach the boxes through
 * the one field-to-widget map in FieldWidget.
 */
#include "modules/formulas/ui/FrmForInput1.h"

#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "modules/formulas/FormulaData.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 480;
constexpr int DialogHeight = 222;
constexpr int LabelLeft = 14;
constexpr int LabelWidth = 118;
constexpr int BoxLeft = 136;
constexpr int BoxWidth = 96;
// The second column starts at 136 + 96 + 12 = 244, so both columns end at 340. The formula box, 2
// * 96 + 12 = 204 px wide, ends there too.
constexpr int BoxGap = 12;
// Room for the counts set low in a formula.
constexpr int BoxHeight = 30;
// Rows sit 40 px apart from y = 16, so the four rows start at 16, 56, 96 and 136. The OK button
// starts at 16 + 160 + 6 = 182, and its 28 px end at 210, inside the dialog height of 222.
constexpr int RowTop = 16;
constexpr int RowPitch = 40;

// Every formula-rendering box is made here, so all of them share BoxHeight. Each box is parented
// to the dialog, which owns it.
RichTextBox* FormulaBox(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setRendering(RichTextBox::Rendering::Formula);
    box->setGeometry(x, y, w, BoxHeight);
    return box;
}

} // namespace

FrmForInput1::FrmForInput1(AppState& state, Services& services, const FormulaExercise& exercise,
                           QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmForInput1"));

    auto label = [this](const char* name, int row) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        // The +4 centres a 22 px label on a 30 px box row: (30 - 22) / 2 = 4.
        l->setGeometry(LabelLeft, RowTop + row * RowPitch + 4, LabelWidth, 22);
        return l;
    };
    Label1 = label("Label1", 0);
    Label2 = label("Label2", 1);
    Label3 = label("Label3", 2);
    Label4 = label("Label4", 3);

    // Row 0 holds the two symbols and row 1 their valences, matching how Answer and FieldWidget
    // read TxtSym1 and TxtSym2. The row index is appended to the object name, giving "TxtSym10"
    // and "TxtSym11".
    for (int i = 0; i < 2; ++i) {
        const int y = RowTop + i * RowPitch;
        TxtSym1[i] = FormulaBox(this, QStringLiteral("TxtSym1%1").arg(i), BoxLeft, y, BoxWidth);
        TxtSym2[i] = FormulaBox(this, QStringLiteral("TxtSym2%1").arg(i),
                                BoxLeft + BoxWidth + BoxGap, y, BoxWidth);
    }
    TxtFormel = FormulaBox(this, QStringLiteral("TxtFormel"), BoxLeft, RowTop + 2 * RowPitch,
                           2 * BoxWidth + BoxGap);
    TxtNumm = new QLineEdit(this);
    TxtNumm->setObjectName(QStringLiteral("TxtNumm"));
    // The name line is 480 - 136 - 16 = 328 px wide, leaving a 16 px margin on the right.
    TxtNumm->setGeometry(BoxLeft, RowTop + 3 * RowPitch, DialogWidth - BoxLeft - 16, BoxHeight);

    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);
    CmdOk->setGeometry((DialogWidth - 100) / 2, RowTop + 4 * RowPitch + 6, 100, 28);
    SetOkButton(
        CmdOk, [this] { CheckFormulaAnswer(); }, true);

    // The '&' that Prepare puts before each label text makes a mnemonic, and the buddy is where
    // that mnemonic sends focus. Each row label points at its row's first box.
    Label1->setBuddy(TxtSym1[0]);
    Label2->setBuddy(TxtSym1[1]);
    Label3->setBuddy(TxtFormel);
    Label4->setBuddy(TxtNumm);
    // Tab walks the symbol row left to right, then the valence row, then the formula, the name and
    // OK. A locked name line has NoFocus and drops out of this chain.
    setTabOrder(TxtSym1[0], TxtSym2[0]);
    setTabOrder(TxtSym2[0], TxtSym1[1]);
    setTabOrder(TxtSym1[1], TxtSym2[1]);
    setTabOrder(TxtSym2[1], TxtFormel);
    setTabOrder(TxtFormel, TxtNumm);
    setTabOrder(TxtNumm, CmdOk);

    setFixedSize(DialogWidth, DialogHeight);
    // Prepare runs last because it writes to every widget made above.
    Prepare();
}

// All texts are read from the formula text table for the current state, so a language change needs
// only another call to Prepare.
void FrmForInput1::Prepare() {
    const AppState& s = state();
    auto text = [&s](int row) { return FormulaData::Texts().text(s, row); };
    setWindowTitle(text(13));
    Label1->setText(u'&' + text(2) + u':');
    Label2->setText(u'&' + text(5) + u':');
    Label3->setText(u'&' + text(14));
    Label4->setText(u'&' + text(9) + u':');
    TxtSym1[0]->setAccessibleName(text(2) + QStringLiteral(" 1"));
    TxtSym2[0]->setAccessibleName(text(2) + QStringLiteral(" 2"));
    TxtSym1[1]->setAccessibleName(text(5) + QStringLiteral(" 1"));
    TxtSym2[1]->setAccessibleName(text(5) + QStringLiteral(" 2"));
    TxtFormel->setAccessibleName(text(14));
    TxtNumm->setAccessibleName(text(9));

    for (RichTextBox* box : {TxtSym1[0], TxtSym2[0], TxtSym1[1], TxtSym2[1], TxtFormel})
        box->clear();
    TxtNumm->clear();

    // When the exercise does not ask for the name, the line becomes a read-only, frameless,
    // unfocusable field. It is painted in the button colour so it reads as a label, and it shows
    // the current name with its first letter capitalized.
    const bool locked = !exercise_.AsksName();
    TxtNumm->setReadOnly(locked);
    TxtNumm->setFrame(!locked);
    TxtNumm->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    QPalette palette = TxtNumm->palette();
    palette.setColor(QPalette::Base,
                     locked ? this->palette().color(QPalette::Button) : QColor(Qt::white));
    TxtNumm->setPalette(palette);
    if (locked)
        TxtNumm->setText(CapitalizeFirst(exercise_.current().name));
    // Putting the cursor at 0 keeps the beginning of a long name in view.
    TxtNumm->setCursorPosition(0);
}

// Each time the dialog is shown, it is recentred and focus goes back to the first symbol box.
void FrmForInput1::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    CentreOnScreen(*this);
    TxtSym1[0]->setFocus();
}

FormulaAnswer FrmForInput1::Answer() const {
    FormulaAnswer a;
    a.symbol1 = TxtSym1[0]->plainText();
    a.symbol2 = TxtSym2[0]->plainText();
    a.valence1 = TxtSym1[1]->plainText();
    a.valence2 = TxtSym2[1]->plainText();
    a.formula = TxtFormel->plainText();
    a.name = TxtNumm->text();
    return a;
}

// Once an answer has been judged, further OK presses do nothing, so the exercise is never judged
// twice.
void FrmForInput1::CheckFormulaAnswer() {
    if (answered())
        return;
    JudgeAndClose(exercise_.Check(Answer()));
}

// The enum value is mapped to its widget. Any value outside the enum, possible because FieldArea
// casts from int, falls through to nullptr, and FieldArea turns that into an empty QRect.
QWidget* FrmForInput1::FieldWidget(FormulaField field) const {
    switch (field) {
    case FormulaField::Symbol1:
        return TxtSym1[0];
    case FormulaField::Symbol2:
        return TxtSym2[0];
    case FormulaField::Valence1:
        return TxtSym1[1];
    case FormulaField::Valence2:
        return TxtSym2[1];
    case FormulaField::Formula:
        return TxtFormel;
    case FormulaField::Name:
        return TxtNumm;
    }
    return nullptr;
}

QRect FrmForInput1::FieldArea(int field) const {
    const QWidget* w = FieldWidget(static_cast<FormulaField>(field));
    return w != nullptr ? w->geometry() : QRect();
}

// Symbols and the formula get their correction as formula text, so it renders like the typed
// formula. Valences get plain text, and the name line is reset to show its start.
void FrmForInput1::ApplyCorrection(const JudgedItem& item) {
    const auto field = static_cast<FormulaField>(item.field);
    switch (field) {
    case FormulaField::Symbol1:
    case FormulaField::Symbol2:
    case FormulaField::Formula:
        static_cast<RichTextBox*>(FieldWidget(field))->setFormulaText(item.correctionText);
        break;
    case FormulaField::Valence1:
    case FormulaField::Valence2:
        static_cast<RichTextBox*>(FieldWidget(field))->setPlainText(item.correctionText);
        break;
    case FormulaField::Name:
        TxtNumm->setText(item.correctionText);
        TxtNumm->setCursorPosition(0);
        break;
    }
}
