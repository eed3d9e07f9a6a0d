#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

#include <array>

class CountScrollBar;
class IonPicture;
class QLabel;
class QLineEdit;

// Level hard, second step: the electron exchange written with Lewis symbols.
// Ten Lewis pictures (metal pictures even, non-metal pictures odd) follow
// four scroll bars: the metal atom (VScroll1: pictures 0 and 4), the
// non-metal atom (VScroll2: 1 and 5), the cation (VScroll3: 2, 6 and 8) and
// the anion (VScroll4: 3, 7 and 9); a bar's Lewis count is 8 minus its
// value. Lines: the metal's half-equation with its factor, the cation's name
// and noble-gas configuration; the same for the non-metal; the global
// equation; then the ionic formula.
class ElectronExchangeDialog : public AnswerDialog {
    Q_OBJECT
public:
    ElectronExchangeDialog(AppState& state, Services& services, const ExchangeTask& task,
                           const QString& question, QWidget* parent = nullptr);

    // The symbols alone in the pictures: the metal's in the even ones, the
    // non-metal's in the odd ones (what ElectronPartnersDialog does once judged).
    void PrintSymbols();

    ExchangeAnswer Answer() const;
    // The exchange as last checked (its corrected answer and ionic formula).
    const ElectronExchange& exchange() const { return exchange_; }

    // Pic1(i), as the interpretation frame copies it.
    const IonPicture& Picture(int i) const {
        return *lewisPictures_.at(static_cast<std::size_t>(i));
    }

private:
    void DrawBar(int bar, int count);
    QWidget* Box(ExchangeField field) const { return FieldBox(static_cast<int>(field)); }
    QLineEdit* Line(ExchangeField field) const;
    // VScroll1 .. VScroll4.
    CountScrollBar* Bar(int bar) const;

    ExchangeTask task_;
    ElectronExchange exchange_;
    std::array<IonPicture*, 10> lewisPictures_{};
    // Captions and what the boxes repeat; the answers are the dialog's
    // fields (ExchangeField).
    QLabel* question_ = nullptr;
    QLabel* metalArrow_ = nullptr;
    QLabel* nonMetalArrow_ = nullptr;
    QLabel* factorHeading_ = nullptr;
    QLabel* nameHeading_ = nullptr;
    QLabel* nobleGasHeading_ = nullptr;
    QLabel* cationChargeShown_ = nullptr;
    QLabel* anionChargeShown_ = nullptr;
    QLabel* plus_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLabel* secondPlus_ = nullptr;
    QLabel* cationsChargeShown_ = nullptr;
    QLabel* anionsChargeShown_ = nullptr;
    QLabel* ionicFormulaCaption_ = nullptr;
};
