#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "modules/elements/ElementExercise.h"
#include "ui/AnswerDialog.h"

#include <QRect>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;

// The answer dialog of the element exercise: laid out for the level, filled
// for the drawn element, and on OK judged item by item by the exercise; the
// base walks the verdicts.
class ElementAnswerDialog : public AnswerDialog {
    Q_OBJECT
public:
    ElementAnswerDialog(AppState& state, Services& services, const ElementExercise& exercise,
                        QWidget* parent = nullptr);

    // Empties the boxes, clears every option and sets the captions.
    void Reset();
    // Frames, height and the OK button's place for the level; centred
    // horizontally, vertically centred and a little lower.
    void LayoutForLevel(int levelIndex);
    // Shows the given name or symbol in its locked box.
    void Present(const ElementDrawn& drawn);

    ElementAnswer Answer() const;

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QLineEdit* Box(ElementField field) const;
    QAbstractButton* Option(ElementField field, int option) const {
        return FieldOption(static_cast<int>(field), option);
    }

    const ElementExercise& exercise_;

    // Captions and frames; the boxes and options are the dialog's fields
    // (ElementField).
    QWidget* upperBox_ = nullptr;
    QLabel* nameLabel_ = nullptr;             // Label1
    QLabel* symbolLabel_ = nullptr;           // Label2
    QLabel* massLabel_ = nullptr;             // LBLA
    QLabel* numberLabel_ = nullptr;           // LblZ
    QLabel* periodLabel_ = nullptr;           // Label5
    QGroupBox* materialFrame_ = nullptr;      // FraArt
    QGroupBox* stateFrame_ = nullptr;         // Frame2
    QGroupBox* radioactivityFrame_ = nullptr; // Frame3
    QGroupBox* positionFrame_ = nullptr;      // Frame4
};
