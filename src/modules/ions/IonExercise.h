#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "app/StepCycle.h"

#include <QString>
#include <QStringList>

#include <array>

// The exercise record of the ions module: only the fields of the drawn level
// are filled, the others keep what an earlier exercise left.
struct IonExerciseRecord {
    // Level easy.
    QString AtomSymbol;
    int AtomZ = 0;
    int AtomA = 0;
    QString AtomName;
    QString AtomNobleSymbol;
    QString AtomNobleName;
    QString AtomIonName;
    // Levels middle and max.
    QString SaltFormula;
    QString SaltName;
    int CationRow = 0;
    int AnionRow = 0;
    // Level hard: metal, non-metal, salt.
    std::array<int, 3> EqCoefficients{1, 1, 1};
    std::array<QString, 3> EqFormulas;
    // Three names per formula from the species name table: entry 0 the
    // metal, 3 the non-metal substance, 4 its atom, 5 its ion, 6 the salt.
    std::array<QString, 9> EqNames;
    int MetalOuter = 0;
    QString MetalIon;
    QString MetalNobleSymbol;
    QString MetalNobleName;
    QString NonMetalSymbol;
    int NonMetalOuter = 0;
    QString NonMetalIon;
    QString NonMetalNobleSymbol;
    QString NonMetalNobleName;
};

// A formation equation split into its three terms ("4 Al + 3 O2 -> 2 Al2O3").
struct FormationTerms {
    std::array<int, 3> coefficients{1, 1, 1};
    std::array<QString, 3> formulas;
};
FormationTerms SplitFormationEquation(const QString& equation);

// The non-metal's element symbol: the formula without its last character when
// it has more than one ("Cl2" -> "Cl"), else the formula ("S").
QString NonMetalSymbolOf(const QString& formula);

// Outer electrons of an atom of atomic number z (the easy level's elements).
int OuterElectrons(int z);
// The neutral atom's shell counts K, L, M, N.
std::array<int, 4> AtomShells(int z);
// The ion's expected counts K', L', M' from the atom's shells; its N shell is
// always expected empty.
std::array<int, 3> IonShells(const std::array<int, 4>& atomShells, bool metal);

// The answer fields of the atom-to-ion dialogs (level easy), in judging
// order. A counter's answer is its count: the electrons of a shell, the dots
// of a Lewis symbol.
enum class IonField : int {
    // IonAtomDialog
    Symbol,       // TxtSymb
    AtomicNumber, // TxtOrdz
    MassNumber,   // TxtMasz
    Electrons,    // TxtElek
    // MetalOrNonMetalDialog: Option1 metal, Option2 non-metal
    Kind, // Fra1
    // BohrModelsDialog
    AtomShellK,        // LblEk0 (VScEk_0)
    AtomShellL,        // LblEl0 (VScEl_0)
    AtomShellM,        // LblEm0 (VScEm_0)
    AtomShellN,        // LblEn0 (VScEn_0)
    Exchanged,         // TxtElek0 (TxtElek_0, repeated in TxtElek_1)
    IonShellK,         // LblEk1 (VScEk_1)
    IonShellL,         // LblEl1 (VScEl_1)
    IonShellM,         // LblEm1 (VScEm_1)
    IonShellN,         // LblEn1 (VScEn_1)
    AtomNucleusCharge, // TxtLK0 (TxtLK_0)
    AtomCharge,        // TxtLA0 (TxtLA_0)
    IonNucleusCharge,  // TxtLK1 (TxtLK_1)
    IonParticleCharge, // TxtLA1 (TxtLA_1)
    NobleGas,          // TxTEG
    AtomLewis,         // Pic1Atom (VScLS_0)
    IonLewis,          // Pic1Ion (VScLS_1)
    IonCharge,         // TxtLion
    IonName,           // TxtNion
    Count
};
inline constexpr std::size_t IonFieldCount = FieldCount<IonField>;
inline constexpr FieldNames<IonFieldCount> IonFieldNames = {"Symbol",
                                                            "AtomicNumber",
                                                            "MassNumber",
                                                            "Electrons",
                                                            "Kind",
                                                            "AtomShellK",
                                                            "AtomShellL",
                                                            "AtomShellM",
                                                            "AtomShellN",
                                                            "Exchanged",
                                                            "IonShellK",
                                                            "IonShellL",
                                                            "IonShellM",
                                                            "IonShellN",
                                                            "AtomNucleusCharge",
                                                            "AtomCharge",
                                                            "IonNucleusCharge",
                                                            "IonParticleCharge",
                                                            "NobleGas",
                                                            "AtomLewis",
                                                            "IonLewis",
                                                            "IonCharge",
                                                            "IonName"};
static_assert(EveryFieldNamed(IonFieldNames));

// What the pupil entered, box by box; boxes a dialog does not have stay
// empty.
using IonAnswer = FieldAnswer<IonField>;

// What the solution frames FraBohr and FraLewis of IonsWindow show after
// BohrModelsDialog.
struct ShellModelSolution {
    std::array<bool, 3> legendVisible{};   // L, M, N shell legend (K always)
    std::array<QString, 2> nucleusCharge;  // LblLK
    std::array<QString, 2> shellCharge;    // LblLH
    std::array<QString, 2> particleCharge; // LblLA
    QString sign;                          // Lblplusminus(0), (1)
    QString exchanged;                     // LblAE(0), (1)
    QString ionCharge;                     // lblIonla and LblIon2
    QString ionLine;                       // LblNion
};

// The exercise logic of the ions module: draws for all four levels, holds
// the exercise record and the step of the exercise, and judges the answers of
// the atom-to-ion dialogs. No widgets.
class IonExercise {
public:
    IonExercise(AppState& state, Services& services);

    // Row n of the module's text table in the current language.
    QString R(int row) const;

    // Starts a test: exercise 1, counters 0, SkipErrors cleared.
    void InitMain();
    // Seeds, draws the row of the level and fills the record's fields of
    // that level. An easy or hard exercise has two steps (its second one
    // after Next); at levels middle and max one dialog completes it. In a
    // practice test the due items come first (TakeDueItem): a due item the
    // level draws from is drawn without a random number.
    void DrawIonExercise();

    // The key of a row of a level in the item history: at level easy the
    // ion the element forms ("Li+"), at levels middle and max the salt
    // ("Li2O"), at level hard the salt its formation equation makes.
    static QString ItemKey(int level, int row);
    // The keys of the rows the current level draws from.
    QStringList LevelItems() const;
    // The key of the drawn exercise.
    QString DrawnItem() const { return ItemKey(state_.LevelIndex, itemIndex_); }

    // Next: the second step of an easy or hard exercise, or the next
    // exercise, or nothing after the last one.
    NextStep Next();
    // The step of the exercise: 0 from its draw, 1 after Next.
    int Step() const { return steps_.Step(); }
    // The exercise's last step has been asked.
    bool Complete() const { return steps_.AtLastStep(); }
    // The exercise's last step has been asked and it ends the test.
    bool ScoreLineDue() const { return steps_.ScoreLineDue(); }

    int ItemIndex() const { return itemIndex_; }
    const IonExerciseRecord& record() const { return record_; }

    // The question of the drawn exercise (LblFro of IonsWindow).
    QString Question() const;

    // Level easy.
    int Outer() const { return OuterElectrons(record_.AtomZ); }
    bool IsMetal() const { return Outer() <= 3; }
    // Electrons released or accepted.
    int Exchanged() const { return IsMetal() ? Outer() : 8 - Outer(); }
    QString NuclideInstruction() const;    // LblFro of IonAtomDialog
    QString ElectronsToDistribute() const; // LblAelek
    // The generic half-equation and the bold line of MetalOrNonMetalDialog for an
    // option (0 metal, 1 non-metal).
    QString HalfEquation(int option) const; // LblEq of BohrModelsDialog
    QString KindLine(int option) const;     // LblE
    QString Sign(int option) const;         // Lblplusminus

    JudgedItems CheckNuclide(const IonAnswer& answer) const;
    // option: 0 Option1 (metal), 1 Option2 (non-metal), -1 none.
    JudgedItems CheckKind(int option) const;
    JudgedItems CheckShellModel(const IonAnswer& answer) const;
    ShellModelSolution ShellSolution() const;

private:
    void FillEasy(int row);
    void FillSalt(int row);
    void FillFormation(int row);

    AppState& state_;
    Services& services_;
    StepCycle steps_;
    int itemIndex_ = 0;
    IonExerciseRecord record_;
};

// The text of a shell's charge (TxtLH): minus the sum of the counts, "0" for
// none.
QString ShellChargeText(const std::array<int, 4>& counts);
