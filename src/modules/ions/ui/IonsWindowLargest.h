#pragma once

// The parts of the ions window's measuring (IonsWindowLargest.cpp): before
// the window is first placed, every exercise of levels easy and hard in every
// language is drawn on a copy of the state with RowDraw, each label keeps the
// text that needs the most room (LongestTexts), and the window is measured
// holding them, so it keeps one size through every test.

#include "app/Services.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QString>

// A draw that always lands on the row it is told.
class RowDraw : public RandomSource {
public:
    double next() override { return value_; }
    void Aim(int row, int rows) { value_ = (row + 0.5) / rows; }

private:
    double value_ = 0;
};

// Keeps, per label, the text that needs the most room in the label's font.
class LongestTexts {
public:
    void Offer(QLabel* label, const QString& text) {
        QString& kept = texts_[label];
        const QFontMetrics metrics(label->font());
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(kept))
            kept = text;
    }
    void Apply() const {
        for (auto it = texts_.cbegin(); it != texts_.cend(); ++it)
            it.key()->setText(it.value());
    }

private:
    QHash<QLabel*, QString> texts_;
};
