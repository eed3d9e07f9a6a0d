#include "modules/elements/ui/ElementAnswerDialog.h"
#include "app/ElementRows.h"

#include "modules/elements/ElementData.h"
#include "ui/FormUnits.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int DialogWidth = 540;
// The dialog's heights and the OK button's top are given for the whole
// window; the title bar and borders take about 30 pixels of them.
constexpr int NonClientHeight = 30;
constexpr int EasyHeight = 3270;
constexpr int EasyOkTop = 2430;
constexpr int FullHeight = 4500;
constexpr int FullOkTop = 3645;
constexpr int ExtraDown = 310;

void Uncheck(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

int Selected(QRadioButton* const* options, int count) {
    for (int i = 0; i < count; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

} // namespace

ElementAnswerDialog::ElementAnswerDialog(AppState& state, Services& services,
                                         const ElementExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmElmInput"));
    // Every wrong item keeps its frame until the dialog closes.
    SetKeepEarlierMarks(true);

    auto label = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, 22);
        return l;
    };
    auto edit = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(x, y, w, 24);
        return e;
    };
    auto option = [](QWidget* parent, const QString& name, int x, int y, int w) {
        auto* o = new QRadioButton(parent);
        o->setObjectName(name);
        o->setGeometry(x, y, w, 22);
        return o;
    };
    auto frame = [this](const char* name, int x, int y, int w, int h) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(x, y, w, h);
        return f;
    };

    upperBox_ = new QWidget(this);
    upperBox_->setObjectName(QStringLiteral("UpperBox"));
    upperBox_->setGeometry(8, 6, DialogWidth - 16, 64);
    nameLabel_ = label(upperBox_, "Label1", 4, 4, 124);
    txtName_ = edit(upperBox_, "TxtName", 130, 3, 150);
    symbolLabel_ = label(upperBox_, "Label2", 292, 4, 124);
    txtSymbol_ = edit(upperBox_, "TxtSymbol", 420, 3, 60);
    numberLabel_ = label(upperBox_, "LblZ", 4, 36, 124);
    txtZ_ = edit(upperBox_, "TxtZ", 130, 35, 60);
    massLabel_ = label(upperBox_, "LBLA", 292, 36, 124);
    txtA_ = edit(upperBox_, "TxtA", 420, 35, 60);
    txtSymbol_->setMaxLength(3);
    txtZ_->setMaxLength(5);
    txtA_->setMaxLength(5);

    const int half = (DialogWidth - 24) / 2;
    fraArt_ = frame("FraArt", 8, 76, half, 78);
    for (int i = 0; i < 4; ++i)
        optMNH_[i] = option(fraArt_, QStringLiteral("OptMNH%1").arg(i), 10 + (i % 2) * 124,
                            22 + (i / 2) * 26, 120);
    stateFrame_ = frame("Frame2", 16 + half, 76, half, 78);
    for (int i = 0; i < 3; ++i)
        optAgg_[i] = option(stateFrame_, QStringLiteral("OptAgg%1").arg(i), 10 + (i % 2) * 124,
                            22 + (i / 2) * 26, 120);

    positionFrame_ = frame("Frame4", 8, 160, DialogWidth - 24 - 150, 78);
    periodLabel_ = label(positionFrame_, "Label5", 10, 24, 70);
    txtPeriod_ = edit(positionFrame_, "TxtPeriod", 82, 23, 40);
    txtPeriod_->setMaxLength(3);
    optgrp_[0] = option(positionFrame_, QStringLiteral("Optgrp0"), 140, 22, 130);
    txtGroup_ = edit(positionFrame_, "TxtGroup", 272, 21, 60);
    txtGroup_->setMaxLength(6);
    optgrp_[1] = option(positionFrame_, QStringLiteral("Optgrp1"), 140, 48, 190);
    radioactivityFrame_ = frame("Frame3", DialogWidth - 8 - 142, 160, 142, 78);
    for (int i = 0; i < 2; ++i)
        optrad_[i] =
            option(radioactivityFrame_, QStringLiteral("Optrad%1").arg(i), 12, 22 + i * 26, 120);

    AddOkButton([this] { JudgeAndClose(exercise_.Check(Answer())); }, {.objectName = "CmdOK"});
    auto field = [](ElementItem item) { return static_cast<int>(item); };
    Register(field(ElementItem::Name), txtName_);
    Register(field(ElementItem::Symbol), txtSymbol_);
    Register(field(ElementItem::AtomicNumber), txtZ_);
    Register(field(ElementItem::MassNumber), txtA_);
    RegisterOptions(field(ElementItem::MaterialType), fraArt_,
                    {optMNH_[0], optMNH_[1], optMNH_[2], optMNH_[3]});
    RegisterOptions(field(ElementItem::StateOfMatter), stateFrame_,
                    {optAgg_[0], optAgg_[1], optAgg_[2]});
    Register(field(ElementItem::Period), txtPeriod_);
    // The group is an option with a box, or the other option: one frame
    // around all three.
    Register(field(ElementItem::Group), optgrp_[0], {txtGroup_, optgrp_[1]});
    RegisterOptions(field(ElementItem::Radioactivity), radioactivityFrame_,
                    {optrad_[0], optrad_[1]});

    // Buddies give every box its caption as accessible name and accelerator.
    nameLabel_->setBuddy(txtName_);
    symbolLabel_->setBuddy(txtSymbol_);
    numberLabel_->setBuddy(txtZ_);
    massLabel_->setBuddy(txtA_);
    periodLabel_->setBuddy(txtPeriod_);
    setTabOrder(txtName_, txtSymbol_);
    setTabOrder(txtSymbol_, txtZ_);
    setTabOrder(txtZ_, txtA_);
    setTabOrder(txtA_, optMNH_[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(optMNH_[i], optMNH_[i + 1]);
    setTabOrder(optMNH_[3], optAgg_[0]);
    setTabOrder(optAgg_[0], optAgg_[1]);
    setTabOrder(optAgg_[1], optAgg_[2]);
    setTabOrder(optAgg_[2], txtPeriod_);
    setTabOrder(txtPeriod_, optgrp_[0]);
    setTabOrder(optgrp_[0], txtGroup_);
    setTabOrder(txtGroup_, optgrp_[1]);
    setTabOrder(optgrp_[1], optrad_[0]);
    setTabOrder(optrad_[0], optrad_[1]);
    setTabOrder(optrad_[1], okButton());

    setFixedSize(DialogWidth, TwipsToPixels(FullHeight) - NonClientHeight);
    Reset();
}

void ElementAnswerDialog::Reset() {
    for (QLineEdit* box : {txtSymbol_, txtName_, txtPeriod_, txtGroup_, txtZ_, txtA_})
        box->clear();
    for (QRadioButton* o : optMNH_)
        Uncheck(o);
    for (QRadioButton* o : optAgg_)
        Uncheck(o);
    for (QRadioButton* o : optgrp_)
        Uncheck(o);
    for (QRadioButton* o : optrad_)
        Uncheck(o);
    ClearMarks();

    auto text = [this](int row) { return ElementData::Text(state(), row); };
    setWindowTitle(text(ElementRow::DataInput));
    nameLabel_->setText(QStringLiteral("&") + text(ElementRow::Name));
    symbolLabel_->setText(QStringLiteral("&") + text(ElementRow::Symbol));
    fraArt_->setTitle(text(ElementRow::TypeOfMaterial));
    numberLabel_->setText(text(ElementRow::AtomicNumber));
    massLabel_->setText(text(ElementRow::MassNumber));
    for (int i = 0; i < 4; ++i)
        optMNH_[i]->setText(text(30 + i));
    stateFrame_->setTitle(text(ElementRow::StateOfMatter));
    radioactivityFrame_->setTitle(text(ElementRow::Radioactive));
    positionFrame_->setTitle(text(ElementRow::Location));
    for (int i = 0; i < 3; ++i)
        optAgg_[i]->setText(text(37 + i));
    periodLabel_->setText(text(ElementRow::Period));
    optgrp_[0]->setText(text(ElementRow::MainGroup));
    optgrp_[1]->setText(text(ElementRow::TransitionGroup));
    optrad_[0]->setText(text(ElementRow::No));
    optrad_[1]->setText(text(ElementRow::Yes));
    // The captions double as the boxes' accessible names.
    txtName_->setAccessibleName(text(ElementRow::Name));
    txtSymbol_->setAccessibleName(text(ElementRow::Symbol));
    txtZ_->setAccessibleName(text(ElementRow::AtomicNumber));
    txtA_->setAccessibleName(text(ElementRow::MassNumber));
    txtPeriod_->setAccessibleName(text(ElementRow::Period));
    // The box asks the number of the main group its option button names.
    txtGroup_->setAccessibleName(text(ElementRow::Group));
    update();
}

void ElementAnswerDialog::LayoutForLevel(int levelIndex) {
    const bool easy = levelIndex <= 0;
    stateFrame_->setVisible(!easy);
    radioactivityFrame_->setVisible(levelIndex >= 3);
    positionFrame_->setVisible(levelIndex >= 2);
    const int height = TwipsToPixels(easy ? EasyHeight : FullHeight) - NonClientHeight;
    const int okTop = TwipsToPixels(easy ? EasyOkTop : FullOkTop) - 4;
    setFixedSize(DialogWidth, height);
    okButton()->setGeometry((DialogWidth - 100) / 2, okTop, 100, 26);

    const bool numbers = levelIndex >= 2;
    for (QWidget* w : std::initializer_list<QWidget*>{massLabel_, numberLabel_, txtA_, txtZ_})
        w->setVisible(numbers);

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2,
             area.y() + (area.height() - height - NonClientHeight) / 2 + TwipsToPixels(ExtraDown));
    }
}

void ElementAnswerDialog::Present(const ElementDrawn& drawn) {
    if (drawn.kind == 1) {
        txtSymbol_->setText(drawn.shownSymbol);
        txtSymbol_->setReadOnly(true);
        txtSymbol_->setFocusPolicy(Qt::NoFocus);
        txtName_->setReadOnly(false);
        txtName_->setFocusPolicy(Qt::StrongFocus);
        txtName_->clear();
        txtName_->setFocus();
    } else {
        txtName_->setText(drawn.shownName);
        txtName_->setReadOnly(true);
        txtName_->setFocusPolicy(Qt::NoFocus);
        txtSymbol_->setReadOnly(false);
        txtSymbol_->setFocusPolicy(Qt::StrongFocus);
        txtSymbol_->clear();
        txtSymbol_->setFocus();
    }
}

ElementAnswer ElementAnswerDialog::Answer() const {
    ElementAnswer a;
    a.name = txtName_->text();
    a.symbol = txtSymbol_->text();
    a.atomicNumber = txtZ_->text();
    a.massNumber = txtA_->text();
    a.materialType = Selected(optMNH_, 4);
    a.stateOfMatter = Selected(optAgg_, 3);
    a.period = txtPeriod_->text();
    a.groupOption = Selected(optgrp_, 2);
    a.groupNumeral = txtGroup_->text();
    a.radioactive = Selected(optrad_, 2);
    return a;
}

void ElementAnswerDialog::ApplyCorrection(const JudgedItem& item) {
    if (ElementItemOf(item) != ElementItem::Group) {
        AnswerDialog::ApplyCorrection(item);
        return;
    }
    // The group is answered by an option and, with the first, a numeral.
    if (item.correctionOption == 1) {
        Uncheck(optgrp_[0]);
        txtGroup_->clear();
        optgrp_[1]->setChecked(true);
    } else {
        optgrp_[0]->setChecked(true);
        txtGroup_->setText(item.correctionText);
        Uncheck(optgrp_[1]);
    }
}
