/*
 * Builds the formula exercise's answer form and judges it. The constructor declares the six entry
 * fields with the AnswerDialog base and then lays them out in four rows: two symbol boxes, two
 * valence boxes, one wide formula box and one name line. It keeps typed pointers to each field by
 * position, then calls Prepare to fill in captions and clear the entries. OK leads to
 * CheckFormulaAnswer, which passes the read fields to the exercise and hands the verdict to the
 * base. ApplyCorrection adds one name-specific step to the base correction.
 */
#include "modules/formulas/ui/FormulaAnswerDialog.h"
#include "modules/formulas/FormulaRows.h"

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
constexpr int BoxGap = 12;
// Room for the counts set low in a formula.
constexpr int BoxHeight = 30;
constexpr int RowTop = 16;
constexpr int RowPitch = 40;

} // namespace

FormulaAnswerDialog::FormulaAnswerDialog(AppState& state, Services& services,
                                         const FormulaExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmForInput1"));

    auto label = [this](const char* name, int row) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(LabelLeft, RowTop + row * RowPitch + 4, LabelWidth, 22);
        return l;
    };
    symbolsLabel_ = label("Label1", 0);
    valencesLabel_ = label("Label2", 1);
    formulaLabel_ = label("Label3", 2);
    nameLabel_ = label("Label4", 3);

    const auto field = [](FormulaField f) { return static_cast<int>(f); };
    constexpr int FormulaWidth = 2 * BoxWidth + BoxGap;
    constexpr int NameWidth = DialogWidth - BoxLeft - 16;
    // The name box takes names of any length.
    constexpr int AnyLength = 32767;
    // The base creates the boxes, so the fields must be declared before the place and Rich calls
    // below look them up. FormulaWidth is 2 × 96 + 12 = 204, so the formula box spans both symbol
    // columns. NameWidth is 480 − 136 − 16 = 328, which leaves a 16-pixel right margin.
    DeclareFields({
        {field(FormulaField::Symbol1), "TxtSym10", BoxKind::Formula, BoxWidth},
        {field(FormulaField::Symbol2), "TxtSym20", BoxKind::Formula, BoxWidth},
        {field(FormulaField::Valence1), "TxtSym11", BoxKind::Formula, BoxWidth},
        {field(FormulaField::Valence2), "TxtSym21", BoxKind::Formula, BoxWidth},
        {field(FormulaField::Formula), "TxtFormel", BoxKind::Formula, FormulaWidth},
        {field(FormulaField::Name), "TxtNumm", BoxKind::Line, NameWidth, AnyLength},
    });
    // Row y is RowTop + row × RowPitch. For example, the name row (row 3) is at 16 + 3 × 40 = 136.
    const auto place = [this](FormulaField f, int x, int row, int width) {
        FieldBox(static_cast<int>(f))->setGeometry(x, RowTop + row * RowPitch, width, BoxHeight);
    };
    place(FormulaField::Symbol1, BoxLeft, 0, BoxWidth);
    place(FormulaField::Symbol2, BoxLeft + BoxWidth + BoxGap, 0, BoxWidth);
    place(FormulaField::Valence1, BoxLeft, 1, BoxWidth);
    place(FormulaField::Valence2, BoxLeft + BoxWidth + BoxGap, 1, BoxWidth);
    place(FormulaField::Formula, BoxLeft, 2, FormulaWidth);
    place(FormulaField::Name, BoxLeft, 3, NameWidth);
    // The static casts in Rich and for the name box depend on each field's declared kind: Formula
    // kinds are rich boxes and the Line kind is a plain line edit.
    firstComponent_[0] = Rich(FormulaField::Symbol1);
    secondComponent_[0] = Rich(FormulaField::Symbol2);
    firstComponent_[1] = Rich(FormulaField::Valence1);
    secondComponent_[1] = Rich(FormulaField::Valence2);
    txtFormel_ = Rich(FormulaField::Formula);
    txtNumm_ = static_cast<QLineEdit*>(FieldBox(field(FormulaField::Name)));

    QPushButton* ok = AddOkButton([this] { CheckFormulaAnswer(); }, {.rightButtonSilent = true});
    // Centred: (480 − 100) / 2 = 190. It sits one row below the name at 16 + 160 + 6 = 182, so its
    // bottom at 210 stays inside the 222-pixel height.
    ok->setGeometry((DialogWidth - 100) / 2, RowTop + 4 * RowPitch + 6, 100, 28);
    // Each row caption's mnemonic focuses the first box of its row. The name box is placed before
    // OK in the tab order.
    symbolsLabel_->setBuddy(firstComponent_[0]);
    valencesLabel_->setBuddy(firstComponent_[1]);
    formulaLabel_->setBuddy(txtFormel_);
    nameLabel_->setBuddy(txtNumm_);
    setTabOrder(txtNumm_, ok);

    setFixedSize(DialogWidth, DialogHeight);
    Prepare();
}

// Can run again on the same dialog because every box is cleared and the name box's lock state is
// set in both directions.
void FormulaAnswerDialog::Prepare() {
    const AppState& s = state();
    auto text = [&s](int row) { return FormulaData::Texts().text(s, row); };
    setWindowTitle(text(FormulaRow::DataInput));
    symbolsLabel_->setText(u'&' + text(FormulaRow::Symbols) + PunctuationMark(state(), u':'));
    valencesLabel_->setText(u'&' + text(FormulaRow::Valences) + PunctuationMark(state(), u':'));
    formulaLabel_->setText(u'&' + text(FormulaRow::Formula));
    nameLabel_->setText(u'&' + text(FormulaRow::Name) + PunctuationMark(state(), u':'));
    // The two boxes of a row are told apart by their place, not by a number
    // a screen reader would read out like a valence.
    const QString first =
        QStringLiteral(" – ") +
        ByLanguage(s, QStringLiteral("erstes"), QStringLiteral("premier"), QStringLiteral("first"));
    const QString second =
        QStringLiteral(" – ") + ByLanguage(s, QStringLiteral("zweites"), QStringLiteral("second"),
                                           QStringLiteral("second"));
    firstComponent_[0]->setAccessibleName(text(FormulaRow::Symbols) + first);
    secondComponent_[0]->setAccessibleName(text(FormulaRow::Symbols) + second);
    firstComponent_[1]->setAccessibleName(text(FormulaRow::Valences) + first);
    secondComponent_[1]->setAccessibleName(text(FormulaRow::Valences) + second);
    txtFormel_->setAccessibleName(text(FormulaRow::Formula));
    txtNumm_->setAccessibleName(text(FormulaRow::Name));

    // Clear all five rich boxes and the name line, so the boxes start empty before any locked name
    // is filled in.
    for (RichTextBox* box : {firstComponent_[0], secondComponent_[0], firstComponent_[1],
                             secondComponent_[1], txtFormel_})
        box->clear();
    txtNumm_->clear();

    // When the exercise does not ask for the name, the box shows it read-only. It has no frame,
    // cannot take focus, and uses the button colour as its base, so it reads as text rather than
    // input. Otherwise it is a white, focusable entry.
    const bool locked = !exercise_.AsksName();
    txtNumm_->setReadOnly(locked);
    txtNumm_->setFrame(!locked);
    txtNumm_->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    QPalette palette = txtNumm_->palette();
    palette.setColor(QPalette::Base,
                     locked ? this->palette().color(QPalette::Button) : QColor(Qt::white));
    txtNumm_->setPalette(palette);
    if (locked)
        txtNumm_->setText(CapitalizeFirst(exercise_.current().name));
    // Keeps the start of a long name in view.
    txtNumm_->setCursorPosition(0);
}

void FormulaAnswerDialog::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    // Centring happens on every show, after the base handling. Focus then goes to the first symbol
    // box, so typing starts at the top-left.
    CentreOnScreen(*this);
    firstComponent_[0]->setFocus();
}

FormulaAnswer FormulaAnswerDialog::Answer() const {
    return ReadFields<FormulaAnswer>();
}

RichTextBox* FormulaAnswerDialog::Rich(FormulaField field) const {
    return static_cast<RichTextBox*>(FieldBox(static_cast<int>(field)));
}

void FormulaAnswerDialog::CheckFormulaAnswer() {
    // Guards against judging twice if OK fires again after a verdict.
    if (answered())
        return;
    JudgeAndClose(exercise_.Check(Answer()));
}

void FormulaAnswerDialog::ApplyCorrection(const JudgedItem& item) {
    AnswerDialog::ApplyCorrection(item);
    // A long name is shown from its start.
    if (static_cast<FormulaField>(item.field) == FormulaField::Name)
        txtNumm_->setCursorPosition(0);
}
