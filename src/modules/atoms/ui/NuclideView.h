#pragma once

#include <QWidget>

class QLabel;

// A nuclide symbol as chemists write it: the mass number above left, the
// atomic number below left, the symbol large, and the charge raised after
// the symbol. The charge label's text starts with as many blanks as the
// symbol has letters; it is placed so that its sign follows the symbol.
class NuclideView : public QWidget {
    Q_OBJECT
public:
    explicit NuclideView(QWidget* parent = nullptr);

    void Show(const QString& symbol, const QString& chargeLabel, const QString& massNumber,
              const QString& atomicNumber);
    void SetChargeVisible(bool visible);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void Arrange();

    // Named LblS, LblC, LBLA and LblZ.
    QLabel* lblS_ = nullptr;
    QLabel* lblC_ = nullptr;
    QLabel* lblA_ = nullptr;
    QLabel* lblZ_ = nullptr;
};
