/*
 * Shows the reaction types a level offers as radio buttons in a frame, with an OK button that
 * judges the chosen option and closes. The constructor builds ten options once; Prepare must run
 * before each showing to set their texts and visibility for the level, clear the choice, size the
 * frame and place the dialog.
 */
#include "modules/reactions/ui/ReactionTypeDialog.h"
#include "app/MainRows.h"
#include "modules/reactions/ReactionRows.h"

#include "app/TextTable.h"
#include "ui/FormUnits.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int OptionTop = 240;  // form units inside the frame
constexpr int OptionStep = 360; // form units from one option to the next
constexpr int OkGap = 90;       // form units between the frame and OK
constexpr int BottomGap = 10;   // pixels below OK

} // namespace

ReactionTypeDialog::ReactionTypeDialog(AppState& state, Services& services,
                                       const ReactionExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmTipInput1"));
    typeFrame_ = new QGroupBox(this);
    typeFrame_->setObjectName(QStringLiteral("Frame1"));
    group_ = new QButtonGroup(this);
    // Each option's group id is its index, so checkedId yields the index of the option chosen.
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        auto* option = new QRadioButton(typeFrame_);
        option->setObjectName(QStringLiteral("Option1%1").arg(i));
        group_->addButton(option, i);
        options_.at(static_cast<size_t>(i)) = option;
    }
    AddOkButton([this] { JudgeAndClose(exercise_.CheckReactionType(Chosen())); },
                {.objectName = "Command1"});
    // The ten options are registered together as field 0.
    RegisterOptions(0, typeFrame_, {options_.begin(), options_.end()});
}

void ReactionTypeDialog::ClearOptions() {
    // An exclusive group keeps one option checked, so exclusivity is lifted while all are
    // unchecked and then restored.
    group_->setExclusive(false);
    for (QRadioButton* o : options_)
        o->setChecked(false);
    group_->setExclusive(true);
}

void ReactionTypeDialog::Prepare(int levelIndex, int top) {
    setWindowTitle(exercise_.Text(ReactionRow::ChoiceOfTheReaction));
    typeFrame_->setTitle(MainText(state(), MainRow::ReactionTypes) +
                         PunctuationMark(state(), u':'));
    const int visible = ReactionExercise::TypeOptionCount(levelIndex);
    int widest = 0;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        QRadioButton* o = options_.at(static_cast<size_t>(i));
        // Option i takes text row i of the exercise; hidden options count toward widest too, so
        // the frame width covers all ten texts, not only the visible ones.
        o->setText(exercise_.Text(i));
        o->setVisible(i < visible);
        widest = std::max(widest, o->sizeHint().width());
    }
    ClearOptions();

    const int frameWidth = widest + 2 * Margin + 8;
    // The first option starts below the frame's caption, wherever the style
    // puts it; the frame grows by what that costs.
    const int firstTop = std::max(TwipsToPixels(OptionTop), typeFrame_->contentsRect().top() + 4);
    const int step = TwipsToPixels(OptionStep);
    // The frame keeps the height the level asks for unless the options need more: firstTop plus
    // one step per visible option plus 4 pixels.
    const int frameHeight = std::max(TwipsToPixels(ReactionExercise::TypeFrameHeight(levelIndex)),
                                     firstTop + visible * step + 4);
    typeFrame_->setGeometry(Margin, Margin, frameWidth, frameHeight);
    for (int i = 0; i < visible; ++i)
        options_.at(static_cast<size_t>(i))
            ->setGeometry(Margin + 4, firstTop + i * step, widest, step - 2);
    const int width = frameWidth + 2 * Margin;
    const QSize okSize(std::max(TwipsToPixels(1215), okButton()->sizeHint().width()),
                       TwipsToPixels(375));
    const int okTop = Margin + frameHeight + TwipsToPixels(OkGap);
    okButton()->setGeometry((width - okSize.width()) / 2, okTop, okSize.width(), okSize.height());
    setFixedSize(width, okTop + okSize.height() + BottomGap);

    // With no screen at all the area is the dialog's own size at the origin, so the dialog lands
    // at x 0.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->availableGeometry() : QRect(0, 0, width, height());
    move(area.left() + (area.width() - width) / 2, top);
    options_.front()->setFocus();
}

int ReactionTypeDialog::Chosen() const {
    return group_->checkedId();
}
