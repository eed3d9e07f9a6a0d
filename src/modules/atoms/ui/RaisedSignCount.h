#pragma once

#include <QWidget>

class QLabel;

// A particle count with its charge sign set high after it ("12 p" with a
// raised "+"). The sign label's text starts with blanks as long as the count;
// the label is placed so that only its sign shows, right after the count.
class RaisedSignCount : public QWidget {
    Q_OBJECT
public:
    RaisedSignCount(const QString& countName, const QString& signName, QWidget* parent = nullptr);

    void Show(const QString& count, const QString& sign);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void Arrange();
    int Raise() const;

    QLabel* count_ = nullptr;
    QLabel* sign_ = nullptr;
};
