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

RichTextBox* FormulaBox(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setRendering(RichTextBox::Rendering::Formula);
    box->setGeometry(x, y, w, BoxHeight);
    return box;
}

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

    for (int i = 0; i < 2; ++i) {
        const int y = RowTop + i * RowPitch;
        firstComponent_[i] =
            FormulaBox(this, QStringLiteral("TxtSym1%1").arg(i), BoxLeft, y, BoxWidth);
        secondComponent_[i] = FormulaBox(this, QStringLiteral("TxtSym2%1").arg(i),
                                         BoxLeft + BoxWidth + BoxGap, y, BoxWidth);
    }
    txtFormel_ = FormulaBox(this, QStringLiteral("TxtFormel"), BoxLeft, RowTop + 2 * RowPitch,
                            2 * BoxWidth + BoxGap);
    txtNumm_ = new QLineEdit(this);
    txtNumm_->setObjectName(QStringLiteral("TxtNumm"));
    txtNumm_->setGeometry(BoxLeft, RowTop + 3 * RowPitch, DialogWidth - BoxLeft - 16, BoxHeight);

    QPushButton* ok = AddOkButton([this] { CheckFormulaAnswer(); }, {.rightButtonSilent = true});
    ok->setGeometry((DialogWidth - 100) / 2, RowTop + 4 * RowPitch + 6, 100, 28);
    Register(static_cast<int>(FormulaField::Symbol1), firstComponent_[0]);
    Register(static_cast<int>(FormulaField::Symbol2), secondComponent_[0]);
    Register(static_cast<int>(FormulaField::Valence1), firstComponent_[1]);
    Register(static_cast<int>(FormulaField::Valence2), secondComponent_[1]);
    Register(static_cast<int>(FormulaField::Formula), txtFormel_);
    Register(static_cast<int>(FormulaField::Name), txtNumm_);

    symbolsLabel_->setBuddy(firstComponent_[0]);
    valencesLabel_->setBuddy(firstComponent_[1]);
    formulaLabel_->setBuddy(txtFormel_);
    nameLabel_->setBuddy(txtNumm_);
    setTabOrder(firstComponent_[0], secondComponent_[0]);
    setTabOrder(secondComponent_[0], firstComponent_[1]);
    setTabOrder(firstComponent_[1], secondComponent_[1]);
    setTabOrder(secondComponent_[1], txtFormel_);
    setTabOrder(txtFormel_, txtNumm_);
    setTabOrder(txtNumm_, ok);

    setFixedSize(DialogWidth, DialogHeight);
    Prepare();
}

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

    for (RichTextBox* box : {firstComponent_[0], secondComponent_[0], firstComponent_[1],
                             secondComponent_[1], txtFormel_})
        box->clear();
    txtNumm_->clear();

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
    txtNumm_->setCursorPosition(0);
}

void FormulaAnswerDialog::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    CentreOnScreen(*this);
    firstComponent_[0]->setFocus();
}

FormulaAnswer FormulaAnswerDialog::Answer() const {
    FormulaAnswer a;
    a.symbol1 = firstComponent_[0]->plainText();
    a.symbol2 = secondComponent_[0]->plainText();
    a.valence1 = firstComponent_[1]->plainText();
    a.valence2 = secondComponent_[1]->plainText();
    a.formula = txtFormel_->plainText();
    a.name = txtNumm_->text();
    return a;
}

void FormulaAnswerDialog::CheckFormulaAnswer() {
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
