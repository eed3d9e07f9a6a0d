#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

class QPainter;

// The schematic atom of the solution: a nucleus of protons (red, with a plus)
// and neutrons (grey), two electron shells with their electrons (blue, with
// a minus), and a pointer from the shell and one from the nucleus to the
// labels beside the picture. Drawn as vectors, so it is crisp at any scale.
class AtomPicture : public QWidget {
    Q_OBJECT
public:
    explicit AtomPicture(QWidget* parent = nullptr);

    // The labels the pointers lead to (their vertical middles); without them
    // the pointers run straight to the right.
    void SetPointerTargets(QWidget* shell, QWidget* nucleus);

    // Paints the picture into area; pointer heights are in the painter's
    // coordinates (a negative height: no pointer).
    static void Paint(QPainter& painter, const QRectF& area, double shellPointerY = -1,
                      double nucleusPointerY = -1);

    QSize sizeHint() const override { return {150, 150}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double TargetY(const QWidget* target) const;

    QPointer<QWidget> shellTarget_;
    QPointer<QWidget> nucleusTarget_;
};
