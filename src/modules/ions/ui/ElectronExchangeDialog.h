#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

#include <array>

class IonPicture;
class QLabel;
class QLineEdit;
class QScrollBar;
class RichTextBox;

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

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    void DrawBar(int bar, int value);
    int BarOf(int field) const;

    ExchangeTask task_;
    ElectronExchange exchange_;
    std::array<IonPicture*, 10> lewisPictures_{};
    QLabel* question_ = nullptr;
    // VScroll1 .. VScroll4.
    std::array<QScrollBar*, 4> bars_{};
    QLineEdit* released_ = nullptr;
    QLineEdit* accepted_ = nullptr;
    QLabel* metalArrow_ = nullptr;
    QLabel* nonMetalArrow_ = nullptr;
    QLineEdit* cationCharge_ = nullptr;
    QLineEdit* anionCharge_ = nullptr;
    QLineEdit* metalFactor_ = nullptr;
    QLineEdit* nonMetalFactor_ = nullptr;
    QLabel* factorHeading_ = nullptr;
    QLabel* nameHeading_ = nullptr;
    QLabel* nobleGasHeading_ = nullptr;
    QLabel* cationChargeShown_ = nullptr;
    QLabel* anionChargeShown_ = nullptr;
    QLineEdit* cationName_ = nullptr;
    QLineEdit* cationNobleGas_ = nullptr;
    QLineEdit* anionName_ = nullptr;
    QLineEdit* anionNobleGas_ = nullptr;
    // TxtK1, Txtk2, Txtk3, Txtk4.
    std::array<QLineEdit*, 4> coefficients_{};
    QLabel* plus_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLabel* secondPlus_ = nullptr;
    QLabel* cationsChargeShown_ = nullptr;
    QLabel* anionsChargeShown_ = nullptr;
    QLabel* ionicFormulaCaption_ = nullptr;
    RichTextBox* ionicFormula_ = nullptr;
};
