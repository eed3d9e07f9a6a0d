/*
 * Draws a small line chart of percentages in one of two modes, chosen by whichever setter ran
 * last. SetScores keeps a flat list plotted at evenly spaced indices. SetSeries keeps named series
 * plotted against each date's Julian day, and it adds end-date labels and a legend. Each setter
 * clears the other mode's data, sets dated_, writes a text version of the values for screen
 * readers, shows or hides the widget and schedules a repaint. paintEvent turns the stored data
 * into Line lists and passes them to PaintLines, which scales x to the shared range and y to 0 to
 * 100.
 */
#include "ui/ScoreChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// The colour of a line that brings none of its own.
const QColor DefaultLineColour(0x19, 0x71, 0xc2);

QColor ColourOf(const QColor& colour) {
    return colour.isValid() ? colour : DefaultLineColour;
}

} // namespace

// The widget starts hidden, and only a setter with enough data shows it; a fixed width with an
// expanding height lets it stand beside a table.
ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScoreChart"));
    setMinimumSize(220, 160);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    hide();
}

QSize ScoreChart::sizeHint() const {
    return {240, 200};
}

void ScoreChart::SetScores(const QString& caption, const QList<double>& percents) {
    caption_ = caption;
    percents_ = percents;
    series_.clear();
    dated_ = false;
    setAccessibleName(caption);
    QStringList values;
    for (const double p : percents)
        values.append(QString::number(qRound(p)) + QLatin1Char('%'));
    setAccessibleDescription(values.join(QStringLiteral(", ")));
    // One score draws no line, so fewer than two keeps the chart hidden.
    setVisible(percents_.size() >= 2);
    update();
}

void ScoreChart::SetSeries(const QString& caption, const QList<ScoreSeries>& series,
                           const QString& dateFormat) {
    caption_ = caption;
    dateFormat_ = dateFormat;
    series_ = series;
    percents_.clear();
    dated_ = true;
    setAccessibleName(caption);
    QStringList lines;
    bool any = false;
    for (const ScoreSeries& s : series) {
        QStringList values;
        for (const auto& [date, percent] : s.points)
            values.append(date.toString(Qt::ISODate) + u' ' + QString::number(qRound(percent)) +
                          u'%');
        lines.append(s.name + QStringLiteral(": ") + values.join(QStringLiteral(", ")));
        // One point in any series is enough to show the chart; series without points still appear
        // in the text and in the legend.
        any = any || !s.points.isEmpty();
    }
    setAccessibleDescription(lines.join(QStringLiteral("; ")));
    setVisible(any);
    update();
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QList<Line> lines;
    if (dated_) {
        for (const ScoreSeries& s : std::as_const(series_)) {
            Line line;
            line.colour = ColourOf(s.colour);
            for (const auto& [date, percent] : s.points)
                line.points.append(QPointF(static_cast<double>(date.toJulianDay()), percent));
            lines.append(line);
        }
    } else if (percents_.size() >= 2) {
        Line line;
        line.colour = DefaultLineColour;
        for (qsizetype i = 0; i < percents_.size(); ++i)
            line.points.append(QPointF(static_cast<double>(i), percents_.at(i)));
        lines.append(line);
    }
    if (lines.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int captionHeight = fm.height() + 4;
    const int axisWidth = fm.horizontalAdvance(QStringLiteral("100%")) + 6;
    // A dated chart keeps room for the first and last date and a legend.
    const int legendRows = dated_ ? static_cast<int>(series_.size() + 1) / 2 : 0;
    const int below = dated_ ? fm.height() + 4 + legendRows * (fm.height() + 2) : 0;
    // The plot leaves the axis-label width on the left, 8 pixels on the right, the caption plus 4
    // on top, and 12 plus the date and legend rows at the bottom.
    const QRectF plot(axisWidth, captionHeight + 4, width() - axisWidth - 8,
                      height() - captionHeight - 12 - below);

    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, 0, width(), captionHeight), Qt::AlignHCenter | Qt::AlignVCenter,
               fm.elidedText(caption_, Qt::ElideRight, width()));

    p.fillRect(plot, palette().color(QPalette::Base));
    // Grid lines at 0, 50 and 100 percent, the middle one dotted, each labelled right-aligned in
    // the axis column; 50 sits at bottom minus half the height.
    for (const int level : {0, 50, 100}) {
        const double y = plot.bottom() - plot.height() * level / 100.0;
        p.setPen(
            QPen(palette().color(QPalette::Mid), 1, level == 50 ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(0, y - fm.height() / 2.0, axisWidth - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(level) + QLatin1Char('%'));
    }
    PaintLines(p, plot, lines);
    if (!dated_)
        return;

    // The same range scan as in PaintLines is repeated here to label the two ends of the time
    // axis.
    double first = lines.at(0).points.value(0).x();
    double last = first;
    for (const Line& line : std::as_const(lines))
        for (const QPointF& point : line.points) {
            first = std::min(first, point.x());
            last = std::max(last, point.x());
        }
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF dates(plot.left(), plot.bottom() + 2, plot.width(), fm.height());
    const auto dateText = [this](double day) {
        return QDate::fromJulianDay(static_cast<qint64>(day)).toString(dateFormat_);
    };
    p.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, dateText(first));
    // When all points fall on one day, that date is written once, on the left.
    if (last > first)
        p.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, dateText(last));
    // The legend: two names a row under the plot.
    const double columnWidth = plot.width() / 2.0;
    for (qsizetype i = 0; i < series_.size(); ++i) {
        // Even indices go to the left column and odd ones to the right: index 2 opens the second
        // row on the left, and index 3 sits beside it.
        const double x = plot.left() + static_cast<double>(i % 2) * columnWidth;
        const double y = dates.bottom() + 4 + static_cast<double>(i / 2) * (fm.height() + 2);
        // An 14 by 8 pixel swatch centred on the text row, then the name elided to fit the rest of
        // its column.
        p.fillRect(QRectF(x, y + fm.height() / 2.0 - 4, 14, 8), ColourOf(series_.at(i).colour));
        p.drawText(
            QRectF(x + 18, y, columnWidth - 20, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
            fm.elidedText(series_.at(i).name, Qt::ElideRight, static_cast<int>(columnWidth) - 20));
    }
}

void ScoreChart::PaintLines(QPainter& p, const QRectF& plot, const QList<Line>& lines) const {
    // The x range spans every line, so all series share one time axis.
    double first = lines.at(0).points.value(0).x();
    double last = first;
    for (const Line& line : lines)
        for (const QPointF& point : line.points) {
            first = std::min(first, point.x());
            last = std::max(last, point.x());
        }
    auto at = [&](const QPointF& point) {
        // The points keep clear of the plot's edges, so none is cut; a chart
        // of one day puts its points in the middle.
        const double share = last > first ? (point.x() - first) / (last - first) : 0.5;
        // Example: days 100 to 110 on a 212-pixel-wide plot put day 105 at left + 6 + 200 * 0.5 =
        // left + 106.
        const double x = plot.left() + 6 + (plot.width() - 12) * share;
        // Scores outside 0 to 100 are drawn on the plot's edge rather than outside it.
        const double y = plot.bottom() - plot.height() * std::clamp(point.y(), 0.0, 100.0) / 100.0;
        return QPointF(x, y);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QPointF>& points = lines.at(i).points;
        // A series without points draws nothing here but keeps its legend entry.
        if (points.isEmpty())
            continue;
        const QColor colour = lines.at(i).colour;
        QPainterPath path(at(points.at(0)));
        for (qsizetype k = 1; k < points.size(); ++k)
            path.lineTo(at(points.at(k)));
        // The path is stroked without a brush so the polyline is not filled; the brush is then set
        // so each 3-pixel dot is filled in the line's colour.
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        for (const QPointF& point : points)
            p.drawEllipse(at(point), 3, 3);
    }
}
