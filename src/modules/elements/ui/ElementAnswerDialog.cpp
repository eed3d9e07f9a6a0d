/*
 * The element exercise's answer dialog. The constructor builds the frames, declares the answer
 * fields to the AnswerDialog base and places the widgets the base holds for them, in pixels. Reset
 * fills every caption from the current language, LayoutForLevel hides what the level does not ask
 * and sizes the window, and Present fills and locks the given name or symbol; ElementsWindow calls
 * them in that order before exec. On OK the answer read from the fields goes to the exercise for
 * judging, and the base walks the verdicts, calling ApplyCorrection for each.
 */
#include "modules/elements/ui/ElementAnswerDialog.h"
#include "app/ElementRows.h"

#include "modules/elements/ElementData.h"
#include "ui/FormUnits.h"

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
// These heights and the OK button's top are in twips and pass through TwipsToPixels; ExtraDown is
// in twips too and lowers the centred dialog.
constexpr int EasyHeight = 3270;
constexpr int EasyOkTop = 2430;
constexpr int FullHeight = 4500;
constexpr int FullOkTop = 3645;
constexpr int ExtraDown = 310;
constexpr int BoxHeight = 24;
constexpr int CaptionHeight = 22;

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
        l->setGeometry(x, y, w, CaptionHeight);
        return l;
    };
    auto frame = [this](const char* name, int x, int y, int w, int h) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(x, y, w, h);
        return f;
    };
    // Two frames sit side by side with 8-pixel margins and gap: (540 - 24) / 2 = 258 pixels each,
    // at x 8 and 274.
    const int half = (DialogWidth - 24) / 2;
    upperBox_ = new QWidget(this);
    upperBox_->setObjectName(QStringLiteral("UpperBox"));
    upperBox_->setGeometry(8, 6, DialogWidth - 16, 64);
    materialFrame_ = frame("FraArt", 8, 76, half, 78);
    stateFrame_ = frame("Frame2", 16 + half, 76, half, 78);
    // The position frame and the 142-pixel radioactivity frame share the next row, spanning 8..374
    // and 390..532.
    positionFrame_ = frame("Frame4", 8, 160, DialogWidth - 24 - 150, 78);
    radioactivityFrame_ = frame("Frame3", DialogWidth - 8 - 142, 160, 142, 78);

    const auto field = [](ElementField f) { return static_cast<int>(f); };
    const auto line = [&](ElementField f, const char* name, int width, int length, QWidget* in) {
        return FieldRow{.field = field(f),
                        .objectName = name,
                        .kind = BoxKind::Line,
                        .width = width,
                        .maxLength = length,
                        .frame = in};
    };
    // For option rows the maxLength slot carries the number of buttons, and width stays 0.
    const auto options = [&](ElementField f, const char* name, int count, QWidget* in) {
        return FieldRow{.field = field(f),
                        .objectName = name,
                        .kind = BoxKind::Options,
                        .width = 0,
                        .maxLength = count,
                        .frame = in};
    };
    // From here on each declared field has its widget, reached by Box or Option.
    DeclareFields({
        line(ElementField::Name, "TxtName", 150, AnyLength, upperBox_),
        line(ElementField::Symbol, "TxtSymbol", 60, 3, upperBox_),
        line(ElementField::AtomicNumber, "TxtZ", 60, 5, upperBox_),
        line(ElementField::MassNumber, "TxtA", 60, 5, upperBox_),
        options(ElementField::MaterialType, "OptMNH", 4, materialFrame_),
        options(ElementField::StateOfMatter, "OptAgg", 3, stateFrame_),
        line(ElementField::Period, "TxtPeriod", 40, 3, positionFrame_),
        options(ElementField::Group, "Optgrp", 2, positionFrame_),
        line(ElementField::GroupNumber, "TxtGroup", 60, 6, positionFrame_),
        options(ElementField::Radioactivity, "Optrad", 2, radioactivityFrame_),
    });

    // The layout: boxes keep their declared widths.
    auto place = [](QWidget* box, int x, int y) {
        // Only the place changes: each box keeps the width from its declared row, and every box
        // gets the same 24-pixel height.
        box->setGeometry(x, y, box->width(), BoxHeight);
    };
    nameLabel_ = label(upperBox_, "Label1", 4, 4, 124);
    place(Box(ElementField::Name), 130, 3);
    symbolLabel_ = label(upperBox_, "Label2", 292, 4, 124);
    place(Box(ElementField::Symbol), 420, 3);
    numberLabel_ = label(upperBox_, "LblZ", 4, 36, 124);
    place(Box(ElementField::AtomicNumber), 130, 35);
    massLabel_ = label(upperBox_, "LBLA", 292, 36, 124);
    place(Box(ElementField::MassNumber), 420, 35);
    // Two columns of options in a frame.
    auto placeOptions = [this](ElementField f, int count) {
        for (int i = 0; i < count; ++i)
            Option(f, i)->setGeometry(10 + (i % 2) * 124, 22 + (i / 2) * 26, 120, CaptionHeight);
    };
    placeOptions(ElementField::MaterialType, 4);
    placeOptions(ElementField::StateOfMatter, 3);
    periodLabel_ = label(positionFrame_, "Label5", 10, 24, 70);
    place(Box(ElementField::Period), 82, 23);
    // The main group option shares its line with the group number box at x 272; the 190-pixel
    // transition group option sits alone below.
    Option(ElementField::Group, 0)->setGeometry(140, 22, 130, CaptionHeight);
    place(Box(ElementField::GroupNumber), 272, 21);
    Option(ElementField::Group, 1)->setGeometry(140, 48, 190, CaptionHeight);
    for (int i = 0; i < 2; ++i)
        Option(ElementField::Radioactivity, i)->setGeometry(12, 22 + i * 26, 120, CaptionHeight);

    // The main group's number is typed beside its option, so it is reached
    // between the two options, and the group is framed around all three.
    setTabOrder(Option(ElementField::Group, 0), Box(ElementField::GroupNumber));
    SetFieldAreas(field(ElementField::Group),
                  {Option(ElementField::Group, 0), Box(ElementField::GroupNumber),
                   Option(ElementField::Group, 1)});

    // OK reads the fields into an answer, lets the exercise judge it and hands the verdicts to
    // JudgeAndClose.
    AddOkButton([this] { JudgeAndClose(exercise_.Check(Answer())); }, {.objectName = "CmdOK"});
    // Tab goes to OK after the last radioactivity option.
    setTabOrder(Option(ElementField::Radioactivity, 1), okButton());

    // Buddies give every box its caption as accessible name and accelerator.
    nameLabel_->setBuddy(Box(ElementField::Name));
    symbolLabel_->setBuddy(Box(ElementField::Symbol));
    numberLabel_->setBuddy(Box(ElementField::AtomicNumber));
    massLabel_->setBuddy(Box(ElementField::MassNumber));
    periodLabel_->setBuddy(Box(ElementField::Period));

    // Sized for the fullest level until LayoutForLevel sets the size for the current level.
    setFixedSize(DialogWidth, TwipsToPixels(FullHeight) - NonClientHeight);
    Reset();
}

QLineEdit* ElementAnswerDialog::Box(ElementField field) const {
    return static_cast<QLineEdit*>(FieldBox(static_cast<int>(field)));
}

void ElementAnswerDialog::Reset() {
    // Answers and marks are cleared before the captions are set, so each Reset starts from empty
    // boxes.
    ClearAnswers();
    ClearMarks();

    auto text = [this](int row) { return ElementData::Text(state(), row); };
    setWindowTitle(text(ElementRow::DataInput));
    // The leading "&" makes the caption's next letter the accelerator of its buddy box; the other
    // captions get none.
    nameLabel_->setText(QStringLiteral("&") + text(ElementRow::Name));
    symbolLabel_->setText(QStringLiteral("&") + text(ElementRow::Symbol));
    materialFrame_->setTitle(text(ElementRow::TypeOfMaterial));
    numberLabel_->setText(text(ElementRow::AtomicNumber));
    massLabel_->setText(text(ElementRow::MassNumber));
    for (int i = 0; i < 4; ++i)
        Option(ElementField::MaterialType, i)->setText(text(30 + i));
    stateFrame_->setTitle(text(ElementRow::StateOfMatter));
    radioactivityFrame_->setTitle(text(ElementRow::Radioactive));
    positionFrame_->setTitle(text(ElementRow::Location));
    for (int i = 0; i < 3; ++i)
        Option(ElementField::StateOfMatter, i)->setText(text(37 + i));
    periodLabel_->setText(text(ElementRow::Period));
    Option(ElementField::Group, 0)->setText(text(ElementRow::MainGroup));
    Option(ElementField::Group, 1)->setText(text(ElementRow::TransitionGroup));
    Option(ElementField::Radioactivity, 0)->setText(text(ElementRow::No));
    Option(ElementField::Radioactivity, 1)->setText(text(ElementRow::Yes));
    // The captions double as the boxes' accessible names.
    Box(ElementField::Name)->setAccessibleName(text(ElementRow::Name));
    Box(ElementField::Symbol)->setAccessibleName(text(ElementRow::Symbol));
    Box(ElementField::AtomicNumber)->setAccessibleName(text(ElementRow::AtomicNumber));
    Box(ElementField::MassNumber)->setAccessibleName(text(ElementRow::MassNumber));
    Box(ElementField::Period)->setAccessibleName(text(ElementRow::Period));
    // The box asks the number of the main group its option button names.
    Box(ElementField::GroupNumber)->setAccessibleName(text(ElementRow::Group));
    update();
}

void ElementAnswerDialog::LayoutForLevel(int levelIndex) {
    // Level 0 (or below) asks only for the name or symbol and the kind of material. Level 1 adds
    // the state, level 2 adds the position and both numbers, and level 3 adds radioactivity.
    const bool easy = levelIndex <= 0;
    stateFrame_->setVisible(!easy);
    radioactivityFrame_->setVisible(levelIndex >= 3);
    positionFrame_->setVisible(levelIndex >= 2);
    // Easy levels use the shorter window; both heights lose NonClientHeight because the twips
    // values include the title bar and borders.
    const int height = TwipsToPixels(easy ? EasyHeight : FullHeight) - NonClientHeight;
    // OK sits 4 pixels above its converted top and is centred horizontally at (540 - 100) / 2 =
    // 220.
    const int okTop = TwipsToPixels(easy ? EasyOkTop : FullOkTop) - 4;
    setFixedSize(DialogWidth, height);
    okButton()->setGeometry((DialogWidth - 100) / 2, okTop, 100, 26);

    const bool numbers = levelIndex >= 2;
    for (QWidget* w :
         std::initializer_list<QWidget*>{massLabel_, numberLabel_, Box(ElementField::MassNumber),
                                         Box(ElementField::AtomicNumber)})
        w->setVisible(numbers);

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // The whole window height, title bar included, is centred in the available area and then
        // lowered by ExtraDown. Without a primary screen the position is left as it is.
        move(area.x() + (area.width() - width()) / 2,
             area.y() + (area.height() - height - NonClientHeight) / 2 + TwipsToPixels(ExtraDown));
    }
}

void ElementAnswerDialog::Present(const ElementDrawn& drawn) {
    // The box of what is given shows it, locked; the other one is asked.
    QLineEdit* given = Box(drawn.kind == 1 ? ElementField::Symbol : ElementField::Name);
    QLineEdit* asked = Box(drawn.kind == 1 ? ElementField::Name : ElementField::Symbol);
    given->setText(drawn.kind == 1 ? drawn.shownSymbol : drawn.shownName);
    given->setReadOnly(true);
    // The given box leaves the tab chain, so keyboard focus goes only to the asked box.
    given->setFocusPolicy(Qt::NoFocus);
    asked->setReadOnly(false);
    asked->setFocusPolicy(Qt::StrongFocus);
    asked->clear();
    asked->setFocus();
}

ElementAnswer ElementAnswerDialog::Answer() const {
    // Reads every declared field into an ElementAnswer through the base.
    return ReadFields<ElementAnswer>();
}

void ElementAnswerDialog::ApplyCorrection(const JudgedItem& item) {
    // The base applies the correction first. The group also needs its number box set: the main
    // group option (0) brings its number, and the transition group option empties the box.
    AnswerDialog::ApplyCorrection(item);
    // A main group is corrected with its number in the box beside its option.
    if (ElementFieldOf(item) == ElementField::Group)
        Box(ElementField::GroupNumber)
            ->setText(item.correctionOption == 0 ? item.correctionText : QString());
}
