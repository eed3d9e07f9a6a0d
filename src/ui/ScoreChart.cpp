#include "ui/ScoreChart.h"

#include <QPainter>
#include <QPainterPath>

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
    setAccessibleName(caption);
    QStringList values;
    for (const double p : percents)
        values.append(QString::number(qRound(p)) + QLatin1Char('%'));
    setAccessibleDescription(values.join(QStringLiteral(", ")));
    setVisible(percents_.size() >= 2);
    update();
}

void ScoreChart::paintEvent(QPaintEvent*) {
    if (percents_.size() < 2)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int captionHeight = fm.height() + 4;
    const int axisWidth = fm.horizontalAdvance(QStringLiteral("100%")) + 6;
    const QRectF plot(axisWidth, captionHeight + 4, width() - axisWidth - 8,
                      height() - captionHeight - 12);

    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, 0, width(), captionHeight), Qt::AlignHCenter | Qt::AlignVCenter,
               fm.elidedText(caption_, Qt::ElideRight, width()));

    p.fillRect(plot, palette().color(QPalette::Base));
    for (const int level : {0, 50, 100}) {
        const double y = plot.bottom() - plot.height() * level / 100.0;
        p.setPen(
            QPen(palette().color(QPalette::Mid), 1, level == 50 ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(0, y - fm.height() / 2.0, axisWidth - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(level) + QLatin1Char('%'));
    }

    const qsizetype n = percents_.size();
    auto at = [&](qsizetype i) {
        // The points keep clear of the plot's edges, so none is cut.
        const double x = plot.left() + 6 +
                         (plot.width() - 12) * static_cast<double>(i) / static_cast<double>(n - 1);
        const double y =
            plot.bottom() - plot.height() * std::clamp(percents_.at(i), 0.0, 100.0) / 100.0;
        return QPointF(x, y);
    };
    QPainterPath path(at(0));
    for (qsizetype i = 1; i < n; ++i)
        path.lineTo(at(i));
    p.setPen(QPen(QColor(0x19, 0x71, 0xc2), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(QColor(0x19, 0x71, 0xc2));
    for (qsizetype i = 0; i < n; ++i)
        p.drawEllipse(at(i), 3, 3);
}
