#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// One line of a score chart: a name for the legend and the tests' dates and
// scores in percent, oldest first.
struct ScoreSeries {
    QString name;
    QList<QPair<QDate, double>> points;
    QColor colour; // the line's colour; the chart's own when invalid
};

// A small line chart of scores in percent, oldest test on the left, newest on
// the right, so a teacher sees at a glance who improves. It shows one
// player's scores one after the other, or several lines over a time axis with
// a legend (a pupil's tests per module).
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    // One line, the tests evenly spaced. The chart hides itself when there
    // are fewer than two scores.
    void SetScores(const QString& caption, const QList<double>& percents);
    // Several lines over the tests' dates, the first and the last written in
    // dateFormat under the time axis; hidden when there is no point.
    void SetSeries(const QString& caption, const QList<ScoreSeries>& series,
                   const QString& dateFormat = QStringLiteral("yyyy-MM-dd"));

    const QList<double>& scores() const { return percents_; }
    const QList<ScoreSeries>& series() const { return series_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QList<QPointF> points; // x: position or day, y: percent
        QColor colour;
    };
    void PaintLines(QPainter& p, const QRectF& plot, const QList<Line>& lines) const;

    QString caption_;
    QList<double> percents_;
    QList<ScoreSeries> series_;
    bool dated_ = false;
    QString dateFormat_;
};
