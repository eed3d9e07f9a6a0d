/*
 * Fills the levels frame with four rows, each a clickable caption label beside a right-aligned
 * count. Activating any caption is routed through this object's event filter to the levelChosen
 * signal. ApplyTexts, ShowCounts and ShowChosen only change the text or style of the existing
 * labels.
 */
#include "ui/LevelCountFrame.h"
#include "app/MainRows.h"

#include "app/TextTable.h"
#include "ui/ChoiceLabel.h"
#include "ui/LabelActivation.h"

#include <QGridLayout>
#include <QLabel>

LevelCountFrame::LevelCountFrame(QWidget* parent, bool countsColoured)
    : QGroupBox(parent), countsColoured_(countsColoured) {
    setObjectName(QStringLiteral("FrmLevel"));
    grid_ = new QGridLayout(this);
    for (int k = 0; k < 4; ++k) {
        auto* level = new ChoiceLabel(this);
        level->setObjectName(QStringLiteral("LblLevel%1").arg(k));
        level->setFocusPolicy(Qt::StrongFocus);
        level->setCursor(Qt::PointingHandCursor);
        // The frame filters each label's events itself, so a level label needs no handler of its
        // own.
        level->installEventFilter(this);
        auto* count = new QLabel(this);
        count->setObjectName(QStringLiteral("LblAnzahl%1").arg(k));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setMinimumWidth(30);
        grid_->addWidget(level, k, 0);
        grid_->addWidget(count, k, 1);
        levels_.at(k) = level;
        counts_.at(k) = count;
    }
}

void LevelCountFrame::ApplyTexts(const AppState& state) {
    setTitle(MainText(state, MainRow::Level));
    for (int k = 0; k < 4; ++k) {
        levels_.at(k)->setText(MainText(state, k));
        levels_.at(k)->setAccessibleName(MainText(state, MainRow::Level) + u' ' +
                                         MainText(state, k));
    }
}

void LevelCountFrame::ShowCounts(const QStringList& counts) {
    for (int k = 0; k < 4; ++k)
        counts_.at(k)->setText(counts.value(k));
}

// A level outside 0..3 leaves every label black and marks none as chosen.
void LevelCountFrame::ShowChosen(int level) {
    for (int k = 0; k < 4; ++k) {
        const QString colour =
            k == level ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #000000;");
        levels_.at(k)->setStyleSheet(colour);
        levels_.at(k)->setChosen(k == level);
        if (countsColoured_)
            counts_.at(k)->setStyleSheet(colour);
    }
}

QWidget* LevelCountFrame::levelLabel(int level) const {
    return levels_.at(level);
}

bool LevelCountFrame::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < 4; ++k) {
        if (watched == levels_.at(k) && IsLabelActivation(event)) {
            emit levelChosen(k);
            // Returning true consumes the press or key, so the label does not handle it further.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
