#pragma once

#include <QLabel>

// An entry of the table of contents. It looks like the label it always was,
// but assistive technologies meet it as a button: it is announced with the
// role of a button, takes the focus, and its press action opens its module.
class ContentsEntry : public QLabel {
    Q_OBJECT
public:
    explicit ContentsEntry(QWidget* parent = nullptr);

    // What the press action does: tells the table of contents, unless the
    // entry is disabled.
    void press();

signals:
    // The entry was pressed through its accessible press action.
    void pressed();
};
