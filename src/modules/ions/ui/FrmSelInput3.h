#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class IonPicture;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Level easy, third dialog: the Bohr models of atom and ion built with one
// scroll bar per shell (the count is the bar's maximum minus its value), the
// electrons exchanged, the charges, the noble gas reached, the Lewis symbols
// of atom and ion, the ion's charge and its name.
class FrmSelInput3 : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInput3(AppState& state, Services& services, const IonExercise& exercise,
                 QWidget* parent = nullptr);

    // Run by Next before the dialog opens: no electrons anywhere, the symbol
    // in both Lewis pictures, both Bohr models drawn empty, the captions.
    void Prepare();
    // From FrmSelInput2's options: the signs and the generic half-equation.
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
        return *pic1_.at(static_cast<std::size_t>(column));
    }

protected:
    QRect FieldArea(int field) const override;
    QList<QRect> FieldAreas(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QWidget* BuildColumn(int column);
    void MirrorElectrons(int from);
    QRect Area(const QWidget* w) const;
    QScrollBar* ShellBar(IonField field, int* shell = nullptr, int* column = nullptr) const;

    const IonExercise& exercise_;
    std::array<IonPicture*, 2> picB_{};
    std::array<IonPicture*, 2> pic1_{};
    QLabel* LabelF = nullptr;
    QLabel* LBLA = nullptr;
    QLabel* LblS = nullptr;
    QLabel* LblZ = nullptr;
    QLabel* LblAelek = nullptr;
    QLabel* LblEq = nullptr;
    std::array<QLabel*, 2> headings_{}; // Label2, Label11
    // [column][shell]: VScEk, VScEl, VScEm, VScEn and LblEk ... LblEn.
    std::array<std::array<QScrollBar*, 4>, 2> shellBars_{};
    std::array<std::array<QLabel*, 4>, 2> shellCounts_{};
    std::array<QLabel*, 2> Lblplusminus{};
    std::array<QLineEdit*, 2> TxtElek{};
    std::array<QLineEdit*, 2> TxtLK{};
    std::array<QLineEdit*, 2> TxtLH{};
    std::array<QLineEdit*, 2> TxtLA{};
    std::array<QLabel*, 2> nucleusLabels_{}; // Label12, Label15
    std::array<QLabel*, 2> shellLabels_{};   // Label13, Label16
    std::array<QLabel*, 2> atomLabels_{};    // Label14, Label17
    QLabel* Label18 = nullptr;
    QLineEdit* TxTEG = nullptr;
    QLabel* Label21 = nullptr;
    std::array<QScrollBar*, 2> VScLS{};
    QLineEdit* TxtLion = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* TxtNion = nullptr;
    QPushButton* CmdOk = nullptr;
    bool mirroring_ = false;
};
