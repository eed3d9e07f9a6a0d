#pragma once

#include <QDateEdit>

// A date box that takes a date typed with or without its separators. Qt's box
// moves on to the next part by itself once a part is typed whole ("13" of
// the day), and then takes the separator typed next as a second move, so
// "13.11.2026" became 13.??.11; here a separator typed right after such a
// move is the move itself.
class TypedDateEdit : public QDateEdit {
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool movedOn_ = false; // the last key typed completed a part
};
