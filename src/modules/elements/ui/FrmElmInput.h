#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "modules/elements/ElementExercise.h"

#include <QDialog>
#include <QList>
#include <QRect>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The answer dialog of the element exercise: laid out for the level, filled
// for the drawn element, and on OK judged item by item.
class FrmElmInput : public QDialog {
    Q_OBJECT
public:
    // statusWindow: the module window whose status labels follow every check.
    FrmElmInput(AppState& state, Services& services, const ElementExercise& exercise,
                QWidget* statusWindow, QWidget* parent = nullptr);

    // Empties the boxes, clears every option and sets the captions.
    void Reset();
    // Frames, height and the OK button's place for the level; centred
    // horizontally, vertically centred and a little lower.
    void LayoutForLevel(int levelIndex);
    // Shows the given name or symbol in its locked box.
    void Present(const ElementDrawn& drawn);

    ElementAnswer Answer() const;

    // The red frames drawn so far (dialog coordinates, pen centre line).
    const QList<QRect>& marks() const { return marks_; }

    QLineEdit* TxtName = nullptr;
    QLineEdit* TxtSymbol = nullptr;
    QLineEdit* TxtA = nullptr;
    QLineEdit* TxtZ = nullptr;
    QLineEdit* TxtPeriod = nullptr;
    QLineEdit* TxtGroup = nullptr;
    QRadioButton* OptMNH[4] = {};
    QRadioButton* OptAgg[3] = {};
    QRadioButton* Optgrp[2] = {};
    QRadioButton* Optrad[2] = {};
    QPushButton* CmdOK = nullptr;

public slots:
    void reject() override; // no way out but OK

private:
    void CheckAnswers();
    void Judge(const ElementJudgedItem& item);
    QWidget* WidgetOf(ElementItem item) const;
    QRect AreaOf(ElementItem item) const;
    void paintEvent(QPaintEvent* event) override;

    AppState& state_;
    Services& services_;
    const ElementExercise& exercise_;
    QWidget* statusWindow_;
    bool checked_ = false;

    QWidget* upperBox_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LBLA = nullptr;
    QLabel* LblZ = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* FraArt = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QButtonGroup* groups_[4] = {};
    QList<QRect> marks_;
};
