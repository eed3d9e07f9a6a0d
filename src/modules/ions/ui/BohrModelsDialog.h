#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class IonPicture;
class QLabel;
class QLineEdit;
class QScrollBar;

// Level easy, third dialog: the Bohr models of atom and ion built with one
// scroll bar per shell (the count is the bar's maximum minus its value), the
// electrons exchanged, the charges, the noble gas reached, the Lewis symbols
// of atom and ion, the ion's charge and its name.
class BohrModelsDialog : public AnswerDialog {
    Q_OBJECT
public:
    BohrModelsDialog(AppState& state, Services& services, const IonExercise& exercise,
                     QWidget* parent = nullptr);

    // Run by Next before the dialog opens: no electrons anywhere, the symbol
    // in both Lewis pictures, both Bohr models drawn empty, the captions.
    void Prepare();
    // From MetalOrNonMetalDialog's options: the signs and the generic half-equation.
    void SetKind(const QString& sign, const QString& halfEquation);
    QString HalfEquationText() const;

    ShellModelAnswer Answer() const;

    // The shell counts a column shows (0 atom, 1 ion).
    std::array<int, 4> Counts(int column) const;
    // Redraws the Bohr model of a column and its shell charge.
    void DrawShellModel(int column);

    // The Bohr model (PicB) and the Lewis symbol (Pic1) of a column, as the
    // module window copies them into its solution.
    const IonPicture& BohrPicture(int column) const {
        return *picB_.at(static_cast<std::size_t>(column));
    }
    const IonPicture& LewisPicture(int column) const {
        return *lewisPictures_.at(static_cast<std::size_t>(column));
    }

private:
    QWidget* BuildColumn(int column);
    void MirrorElectrons(int from);

    const IonExercise& exercise_;
    std::array<IonPicture*, 2> picB_{};
    std::array<IonPicture*, 2> lewisPictures_{};
    QLabel* heading_ = nullptr;
    QLabel* massNumber_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* atomicNumber_ = nullptr;
    QLabel* electronsToDistribute_ = nullptr;
    QLabel* halfEquation_ = nullptr;
    std::array<QLabel*, 2> headings_{}; // Label2, Label11
    // [column][shell]: VScEk, VScEl, VScEm, VScEn and LblEk ... LblEn.
    std::array<std::array<QScrollBar*, 4>, 2> shellBars_{};
    std::array<std::array<QLabel*, 4>, 2> shellCounts_{};
    std::array<QLabel*, 2> signs_{};
    std::array<QLineEdit*, 2> electrons_{};
    std::array<QLineEdit*, 2> nucleusCharges_{};
    std::array<QLineEdit*, 2> shellCharges_{};
    std::array<QLineEdit*, 2> particleCharges_{};
    std::array<QLabel*, 2> nucleusLabels_{}; // Label12, Label15
    std::array<QLabel*, 2> shellLabels_{};   // Label13, Label16
    std::array<QLabel*, 2> atomLabels_{};    // Label14, Label17
    QLabel* nobleGasCaption_ = nullptr;
    QLineEdit* nobleGas_ = nullptr;
    QLabel* lewisCaption_ = nullptr;
    std::array<QScrollBar*, 2> lewisBars_{};
    QLineEdit* ionCharge_ = nullptr;
    QLabel* ionNameCaption_ = nullptr;
    QLineEdit* ionName_ = nullptr;
    bool mirroring_ = false;
};
