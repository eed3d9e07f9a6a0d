/*
 * Builds the modal answer dialog for one element exercise at fixed pixel positions: boxes for
 * name, symbol, atomic and mass number and period, and option groups for material type, state of
 * matter, group and radioactivity. The owner calls Reset, LayoutForLevel and Present in that
 * order, then exec; Present must follow Reset, which would otherwise clear the clue it writes. On
 * OK, CheckAnswers collects Answer, lets the exercise judge it, and for each wrong item adds to
 * the error count, outlines the control in red, may show a message and writes in the correction.
 * After a pause the dialog accepts itself; it cannot be rejected.
 */
#include "modules/elements/ui/FrmElmInput.h"

#include "modules/elements/ElementData.h"
#include "ui/FormUnits.h"
#include "ui/SessionStatus.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int DialogWidth = 540;
// The dialog's heights and the OK button's top are given for the whole
// window; the title bar and borders take about 30 pixels of them.
constexpr int NonClientHeight = 30;
// Heights and OK tops are in the units TwipsToPixels converts; the easy layout is shorter because
// it shows fewer frames.
constexpr int EasyHeight = 3270;
constexpr int EasyOkTop = 2430;
constexpr int FullHeight = 4500;
constexpr int FullOkTop = 3645;
// Extra downward shift added when LayoutForLevel centres the dialog.
constexpr int ExtraDown = 310;

// An auto-exclusive button cannot be unchecked directly, so exclusivity is switched off for the
// change and then restored.
void Uncheck(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// Selects option index of the frame; a value a hand-made level file put out
// of range selects nothing rather than crashing.
void Select(QRadioButton* const* options, int count, int index) {
    if (index >= 0 && index < count)
        options[index]->setChecked(true);
}

// Returns the index of the checked option, or -1 when none is checked, as for an unanswered group.
int Selected(QRadioButton* const* options, int count) {
    for (int i = 0; i < count; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

} // namespace

FrmElmInput::FrmElmInput(AppState& state, Services& services, const ElementExercise& exercise,
                         QWidget* statusWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      services_(services), exercise_(exercise), statusWindow_(statusWindow) {
    setObjectName(QStringLiteral("FrmElmInput"));
    setModal(true);

    // Labels and options are 22 pixels high and boxes 24, each placed at fixed coordinates within
    // its parent.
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
    Label1 = label(upperBox_, "Label1", 4, 4, 124);
    TxtName = edit(upperBox_, "TxtName", 130, 3, 150);
    Label2 = label(upperBox_, "Label2", 292, 4, 124);
    TxtSymbol = edit(upperBox_, "TxtSymbol", 420, 3, 60);
    LblZ = label(upperBox_, "LblZ", 4, 36, 124);
    TxtZ = edit(upperBox_, "TxtZ", 130, 35, 60);
    LBLA = label(upperBox_, "LBLA", 292, 36, 124);
    TxtA = edit(upperBox_, "TxtA", 420, 35, 60);
    // Max lengths bound what is sent for judging; the symbol box takes at most three characters.
    TxtSymbol->setMaxLength(3);
    TxtZ->setMaxLength(5);
    TxtA->setMaxLength(5);

    // Two frames side by side with 8-pixel margins and gap: (540 − 24) / 2 = 258 pixels each, the
    // second starting at 16 + 258 = 274.
    const int half = (DialogWidth - 24) / 2;
    FraArt = frame("FraArt", 8, 76, half, 78);
    // Two columns of options: i % 2 picks the column and i / 2 the row, so option 3 sits at x 134,
    // y 48.
    for (int i = 0; i < 4; ++i)
        OptMNH[i] = option(FraArt, QStringLiteral("OptMNH%1").arg(i), 10 + (i % 2) * 124,
                           22 + (i / 2) * 26, 120);
    Frame2 = frame("Frame2", 16 + half, 76, half, 78);
    for (int i = 0; i < 3; ++i)
        OptAgg[i] = option(Frame2, QStringLiteral("OptAgg%1").arg(i), 10 + (i % 2) * 124,
                           22 + (i / 2) * 26, 120);

    // Frame4 ends at 8 + 366 = 374 and Frame3 starts at 540 − 8 − 142 = 390, leaving a 16-pixel
    // gap.
    Frame4 = frame("Frame4", 8, 160, DialogWidth - 24 - 150, 78);
    Label5 = label(Frame4, "Label5", 10, 24, 70);
    TxtPeriod = edit(Frame4, "TxtPeriod", 82, 23, 40);
    TxtPeriod->setMaxLength(3);
    Optgrp[0] = option(Frame4, QStringLiteral("Optgrp0"), 140, 22, 130);
    TxtGroup = edit(Frame4, "TxtGroup", 272, 21, 60);
    TxtGroup->setMaxLength(6);
    Optgrp[1] = option(Frame4, QStringLiteral("Optgrp1"), 140, 48, 190);
    Frame3 = frame("Frame3", DialogWidth - 8 - 142, 160, 142, 78);
    for (int i = 0; i < 2; ++i)
        Optrad[i] = option(Frame3, QStringLiteral("Optrad%1").arg(i), 12, 22 + i * 26, 120);

    // The button's position is set only in LayoutForLevel, so that call is needed before the
    // dialog is shown.
    CmdOK = new QPushButton(this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setText(QStringLiteral("&Ok"));
    CmdOK->setDefault(true);
    CmdOK->setAutoDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &FrmElmInput::CheckAnswers);

    // Buddies give every box its caption as accessible name and accelerator.
    Label1->setBuddy(TxtName);
    Label2->setBuddy(TxtSymbol);
    LblZ->setBuddy(TxtZ);
    LBLA->setBuddy(TxtA);
    Label5->setBuddy(TxtPeriod);
    // Tab order follows the screen from the boxes through each option group to OK; Qt skips
    // controls that are hidden.
    setTabOrder(TxtName, TxtSymbol);
    setTabOrder(TxtSymbol, TxtZ);
    setTabOrder(TxtZ, TxtA);
    setTabOrder(TxtA, OptMNH[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(OptMNH[i], OptMNH[i + 1]);
    setTabOrder(OptMNH[3], OptAgg[0]);
    setTabOrder(OptAgg[0], OptAgg[1]);
    setTabOrder(OptAgg[1], OptAgg[2]);
    setTabOrder(OptAgg[2], TxtPeriod);
    setTabOrder(TxtPeriod, Optgrp[0]);
    setTabOrder(Optgrp[0], TxtGroup);
    setTabOrder(TxtGroup, Optgrp[1]);
    setTabOrder(Optgrp[1], Optrad[0]);
    setTabOrder(Optrad[0], Optrad[1]);
    setTabOrder(Optrad[1], CmdOK);

    // Full height until LayoutForLevel sets the size for the level.
    setFixedSize(DialogWidth, TwipsToPixels(FullHeight) - NonClientHeight);
    Reset();
}

// Clears entries, unchecks every option and drops the red marks, then reloads captions; it leaves
// Present's read-only settings and checked_ untouched.
void FrmElmInput::Reset() {
    for (QLineEdit* box : {TxtSymbol, TxtName, TxtPeriod, TxtGroup, TxtZ, TxtA})
        box->clear();
    for (QRadioButton* o : OptMNH)
        Uncheck(o);
    for (QRadioButton* o : OptAgg)
        Uncheck(o);
    for (QRadioButton* o : Optgrp)
        Uncheck(o);
    for (QRadioButton* o : Optrad)
        Uncheck(o);
    marks_.clear();

    auto text = [this](int row) { return ElementData::Text(state_, row); };
    setWindowTitle(text(26));
    // The leading & makes the caption's first letter the accelerator that focuses its buddy box.
    Label1->setText(QStringLiteral("&") + text(27));
    Label2->setText(QStringLiteral("&") + text(28));
    FraArt->setTitle(text(29));
    LblZ->setText(text(61));
    LBLA->setText(text(62));
    for (int i = 0; i < 4; ++i)
        OptMNH[i]->setText(text(30 + i));
    Frame2->setTitle(text(34));
    Frame3->setTitle(text(35));
    Frame4->setTitle(text(36));
    for (int i = 0; i < 3; ++i)
        OptAgg[i]->setText(text(37 + i));
    Label5->setText(text(40));
    Optgrp[0]->setText(text(41));
    Optgrp[1]->setText(text(42));
    Optrad[0]->setText(text(43));
    Optrad[1]->setText(text(44));
    // The captions double as the boxes' accessible names.
    TxtName->setAccessibleName(text(27));
    TxtSymbol->setAccessibleName(text(28));
    TxtZ->setAccessibleName(text(61));
    TxtA->setAccessibleName(text(62));
    TxtPeriod->setAccessibleName(text(40));
    TxtGroup->setAccessibleName(text(41));
    update();
}

void FrmElmInput::LayoutForLevel(int levelIndex) {
    // Level 0 shows name, symbol and material type in a shorter dialog; level 1 adds state of
    // matter, level 2 adds the numbers and period and group, and level 3 and up adds
    // radioactivity.
    const bool easy = levelIndex <= 0;
    Frame2->setVisible(!easy);
    Frame3->setVisible(levelIndex >= 3);
    Frame4->setVisible(levelIndex >= 2);
    const int height = TwipsToPixels(easy ? EasyHeight : FullHeight) - NonClientHeight;
    const int okTop = TwipsToPixels(easy ? EasyOkTop : FullOkTop) - 4;
    setFixedSize(DialogWidth, height);
    // A 100-pixel button centred at x = (540 − 100) / 2 = 220.
    CmdOK->setGeometry((DialogWidth - 100) / 2, okTop, 100, 26);

    const bool numbers = levelIndex >= 2;
    for (QWidget* w : std::initializer_list<QWidget*>{LBLA, LblZ, TxtA, TxtZ})
        w->setVisible(numbers);

    // Centres in the primary screen's free area, counting the title bar, and then moves down by
    // ExtraDown; with no screen the dialog stays where it is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2,
             area.y() + (area.height() - height - NonClientHeight) / 2 + TwipsToPixels(ExtraDown));
    }
}

void FrmElmInput::Present(const ElementDrawn& drawn) {
    // Kind 1 gives the symbol and asks for the name, and any other kind does the reverse; the
    // given box becomes read-only and unfocusable, and the asked one is cleared, made editable and
    // focused.
    if (drawn.kind == 1) {
        TxtSymbol->setText(drawn.shownSymbol);
        TxtSymbol->setReadOnly(true);
        TxtSymbol->setFocusPolicy(Qt::NoFocus);
        TxtName->setReadOnly(false);
        TxtName->setFocusPolicy(Qt::StrongFocus);
        TxtName->clear();
        TxtName->setFocus();
    } else {
        TxtName->setText(drawn.shownName);
        TxtName->setReadOnly(true);
        TxtName->setFocusPolicy(Qt::NoFocus);
        TxtSymbol->setReadOnly(false);
        TxtSymbol->setFocusPolicy(Qt::StrongFocus);
        TxtSymbol->clear();
        TxtSymbol->setFocus();
    }
}

// Unchecked groups come back as -1, and the text boxes are passed as typed, untrimmed.
ElementAnswer FrmElmInput::Answer() const {
    ElementAnswer a;
    a.name = TxtName->text();
    a.symbol = TxtSymbol->text();
    a.atomicNumber = TxtZ->text();
    a.massNumber = TxtA->text();
    a.materialType = Selected(OptMNH, 4);
    a.stateOfMatter = Selected(OptAgg, 3);
    a.period = TxtPeriod->text();
    a.groupOption = Selected(Optgrp, 2);
    a.groupNumeral = TxtGroup->text();
    a.radioactive = Selected(Optrad, 2);
    return a;
}

// Empty, so Escape does nothing; with no close button either, only CheckAnswers ends the dialog.
void FrmElmInput::reject() {}

void FrmElmInput::CheckAnswers() {
    // A second press while the dialog waits to close must not count again.
    if (checked_)
        return;
    checked_ = true;
    // Items are judged in the order Check returns them, and each one updates the counts and the
    // status window.
    const std::vector<ElementJudgedItem> items = exercise_.Check(Answer());
    for (const ElementJudgedItem& item : items)
        Judge(item);
    update();
    // Repaints at once so the marks and corrections are on screen during the pause before accept.
    if (statusWindow_ != nullptr)
        statusWindow_->repaint();
    repaint();
    services_.pause.pause(1);
    accept();
}

void FrmElmInput::Judge(const ElementJudgedItem& item) {
    // A right item adds one to CorrectCount, while a wrong one adds its weight to ErrorCount and
    // is outlined 3 pixels out at the top and left and 2 at the right and bottom.
    if (item.right) {
        state_.CorrectCount += 1;
    } else {
        state_.ErrorCount += item.weight;
        const QRect area = AreaOf(item.item);
        marks_.append(area.adjusted(-3, -3, 2, 2));
        update();
        if (!state_.SkipErrors) {
            // The message is placed 41 pixels below the control's bottom edge, in screen
            // coordinates.
            const int top = mapToGlobal(area.bottomLeft()).y() + 1 + 40;
            services_.host.showRtfMessage(true, false, top, item.message, item.title);
        }
        switch (item.item) {
        case ElementItem::Name:
            TxtName->setText(item.correctionText);
            break;
        case ElementItem::Symbol:
            TxtSymbol->setText(item.correctionText);
            break;
        case ElementItem::AtomicNumber:
            TxtZ->setText(item.correctionText);
            break;
        case ElementItem::MassNumber:
            TxtA->setText(item.correctionText);
            break;
        case ElementItem::MaterialType:
            Select(OptMNH, 4, item.correctionOption);
            break;
        case ElementItem::StateOfMatter:
            Select(OptAgg, 3, item.correctionOption);
            break;
        case ElementItem::Period:
            TxtPeriod->setText(item.correctionText);
            break;
        case ElementItem::Group:
            // Option 1 is the second group choice, which takes no numeral, so the box and the
            // first option are cleared; any other value checks the first option and fills in the
            // numeral.
            if (item.correctionOption == 1) {
                Uncheck(Optgrp[0]);
                TxtGroup->clear();
                Optgrp[1]->setChecked(true);
            } else {
                Optgrp[0]->setChecked(true);
                TxtGroup->setText(item.correctionText);
                Uncheck(Optgrp[1]);
            }
            break;
        case ElementItem::Radioactivity:
            Select(Optrad, 2, item.correctionOption);
            break;
        }
    }
    // The status window is refreshed after every item, right or wrong.
    if (statusWindow_ != nullptr)
        ShowSessionStatus(*statusWindow_, state_);
}

QRect FrmElmInput::AreaOf(ElementItem item) const {
    // Rectangles are in dialog coordinates; the group item covers both of its options and the
    // numeral box.
    auto in = [this](QWidget* w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
    switch (item) {
    case ElementItem::Name:
        return in(TxtName);
    case ElementItem::Symbol:
        return in(TxtSymbol);
    case ElementItem::AtomicNumber:
        return in(TxtZ);
    case ElementItem::MassNumber:
        return in(TxtA);
    case ElementItem::MaterialType:
        return in(FraArt);
    case ElementItem::StateOfMatter:
        return in(Frame2);
    case ElementItem::Period:
        return in(TxtPeriod);
    case ElementItem::Group:
        return in(Optgrp[0]).united(in(TxtGroup)).united(in(Optgrp[1]));
    case ElementItem::Radioactivity:
        return in(Frame3);
    }
    return {};
}

// The outlines are painted on the dialog after its base paint; they sit just outside each control
// because the controls paint over the dialog.
void FrmElmInput::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (marks_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : marks_)
        p.drawRect(r);
}
