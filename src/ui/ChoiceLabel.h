#pragma once

#include <QLabel>

// A label that works as one of several options (the level labels of the
// level editors): the chosen one is coloured, and a click, Space or Enter
// chooses it through the owner's event filter. Assistive technologies meet
// it as an option button, checked when chosen; its action presses Space.
class ChoiceLabel : public QLabel {
    Q_OBJECT
public:
    explicit ChoiceLabel(QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }

private:
    bool chosen_ = false;
};
