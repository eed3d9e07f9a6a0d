#pragma once

#include "ui/RichTextBox.h"

// A particle of the ionic equation that the pupil picks for the simplified
// equation: a click or the space bar toggles it; blue when picked.
class SpeciesBox : public RichTextBox {
    Q_OBJECT
public:
    explicit SpeciesBox(QWidget* parent = nullptr);

    void setPicked(bool picked);
    bool picked() const { return picked_; }

signals:
    void clicked();
    void spacePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowFocusFrame(bool shown);

    bool picked_ = false;
};
