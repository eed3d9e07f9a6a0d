#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class CountScrollBar;
class IonPicture;
class QLabel;
class QLineEdit;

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

    IonAnswer Answer() const;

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
    QWidget* Box(IonField field) const { return FieldBox(static_cast<int>(field)); }
    QLineEdit* Line(IonField field) const;
    // The counter of a shell (K, L, M, N) of a column.
    CountScrollBar* ShellBar(int column, int shell) const;
    CountScrollBar* LewisBar(int column) const;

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
    // [column][shell]: LblEk ... LblEn, the count beside each counter.
    std::array<std::array<QLabel*, 4>, 2> shellCounts_{};
    std::array<QLabel*, 2> signs_{};
    // The electrons exchanged (the field IonField::Exchanged), repeated in
    // the Lewis equation.
    std::array<QLineEdit*, 2> electrons_{};
    // The shell's charge follows the shells: shown, not typed.
    std::array<QLineEdit*, 2> shellCharges_{};
    std::array<QLabel*, 2> nucleusLabels_{}; // Label12, Label15
    std::array<QLabel*, 2> shellLabels_{};   // Label13, Label16
    std::array<QLabel*, 2> atomLabels_{};    // Label14, Label17
    QLabel* nobleGasCaption_ = nullptr;
    QLabel* lewisCaption_ = nullptr;
    QLabel* ionNameCaption_ = nullptr;
    bool mirroring_ = false;
};
