#pragma once

#include "app/AppState.h"
#include "modules/ions/ElectronExchange.h"

#include <QWidget>

#include <array>

class ElectronExchangeDialog;
class IonPicture;
class QFrame;
class QLabel;
class RichTextBox;

// The content of the frame Fra5 of IonsWindow: the two half-equations and the
// global equation in Lewis symbols, what each atom does and becomes, the
// ionic bond and lattice, and the ionic formula.
class InterpretationPanel : public QWidget {
    Q_OBJECT
public:
    explicit InterpretationPanel(QWidget* parent = nullptr);

    void SetCaptions(const AppState& state);
    // Fills everything from the judged dialog: its pictures as corrected and
    // the solution texts.
    void Show(const InterpretationSolution& solution, const ElectronExchangeDialog& dialog);
    // The texts alone, and nothing at all (the window measures its largest
    // content with them).
    void ShowTexts(const InterpretationSolution& solution);
    void Clear();
    // Keeps in widest, text by text, the one of the two that needs more room
    // on the panel.
    void OfferLongest(const InterpretationSolution& solution, InterpretationSolution& widest) const;

private:
    // Pic1(3) .. Pic1(10); entries 0 to 2 stay empty.
    std::array<IonPicture*, 11> pictures_{};
    QLabel* metalArrow_ = nullptr;          // Lbltgl1
    QLabel* nonMetalArrow_ = nullptr;       // Lbltgl2
    std::array<QLabel*, 2> cationCharge_{}; // LbltGl1L(0), LbltGl1L(1)
    std::array<QLabel*, 2> anionCharge_{};  // LbltGl2L(0), LbltGl2L(1)
    QLabel* metalFactor_ = nullptr;         // LblMfact
    QLabel* nonMetalFactor_ = nullptr;      // LblNMfact
    QFrame* metalFactorLine_ = nullptr;     // Line1
    QFrame* nonMetalFactorLine_ = nullptr;  // Line2
    // LblK1, LblK2, LblK3, LbLk4.
    std::array<QLabel*, 4> coefficients_{};
    // LblMCom, LblMCom1, LblMCom2; LBlNMCom, LblNMCom1, LblNMcom2.
    std::array<QLabel*, 3> metalComments_{};
    std::array<QLabel*, 3> nonMetalComments_{};
    // Lblgitter .. Lblgitter3.
    std::array<QLabel*, 4> lattice_{};
    QLabel* ionicFormulaCaption_ = nullptr;
    RichTextBox* ionicFormula_ = nullptr; // RtfFheitM
};
