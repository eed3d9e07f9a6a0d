#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// A small line chart of one player's scores in percent, oldest test on the
// left, newest on the right, so a teacher sees at a glance who improves.
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    // The chart hides itself when there are fewer than two scores.
    void SetScores(const QString& caption, const QList<double>& percents);
    const QList<double>& scores() const { return percents_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QList<double> percents_;
};
