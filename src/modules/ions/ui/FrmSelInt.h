#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

#include <array>

class IonPicture;
class QLabel;
class QLineEdit;
class QPushButton;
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
class FrmSelInt : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInt(AppState& state, Services& services, const ExchangeTask& task,
              const QString& question, QWidget* parent = nullptr);

    // The symbols alone in the pictures: the metal's in the even ones, the
    // non-metal's in the odd ones (what FrmSelInt1 does once judged).
    void PrintSymbols();

    ExchangeAnswer Answer() const;
    // The verdict of the last check (its corrected answer and ionic formula).
    const ExchangeVerdict& verdict() const { return verdict_; }

    // Pic1(i), as the interpretation frame copies it.
    const IonPicture& Picture(int i) const { return *pic1_.at(static_cast<std::size_t>(i)); }

protected:
    QRect FieldArea(int field) const override;
    QList<QRect> FieldAreas(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    void DrawBar(int bar, int value);
    QWidget* Field(int field) const;
    int BarOf(int field) const;

    ExchangeTask task_;
    ExchangeVerdict verdict_;
    std::array<IonPicture*, 10> pic1_{};
    QLabel* LblFro = nullptr;
    // VScroll1 .. VScroll4.
    std::array<QScrollBar*, 4> bars_{};
    QLineEdit* Txtpluse = nullptr;
    QLineEdit* Txtminuse = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TxtLadM = nullptr;
    QLineEdit* TxtLadNM = nullptr;
    QLineEdit* TxtMfact = nullptr;
    QLineEdit* TxtNMfact = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Lbllad2p = nullptr;
    QLabel* LblLad2m = nullptr;
    QLineEdit* TxtKatnom = nullptr;
    QLineEdit* TxtEKkat = nullptr;
    QLineEdit* TxtAninom = nullptr;
    QLineEdit* TxtEkani = nullptr;
    // TxtK1, Txtk2, Txtk3, Txtk4.
    std::array<QLineEdit*, 4> coefficients_{};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Lbllad3p = nullptr;
    QLabel* Lbllad3m = nullptr;
    QLabel* Label8 = nullptr;
    RichTextBox* RtfFeinheit = nullptr;
    QPushButton* CmdOk = nullptr;
};
