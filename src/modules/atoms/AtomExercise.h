#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "app/Services.h"
#include "app/StepCycle.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Row n of the module's text table in the current language.
QString AtomText(const AppState& state, int row);

// The boxes of the three answer dialogs. A judged item names its box by this
// number (JudgedItem::field).
enum class AtomField {
    Symbol,        // RtfSymb
    AtomicNumber,  // TxtOrdz
    MassNumber,    // TxtMasz
    Name,          // TxtNom, RtfNom
    Protons,       // TxTP
    Electrons,     // TxtE
    Neutrons,      // TxtN
    MassNucleus,   // TxtMK
    MassShell,     // TxTMH
    MassAtom,      // TxtMA
    ChargeNucleus, // TxtLK
    ChargeShell,   // TxtLH
    ChargeAtom,    // TxtLA
    Count
};
inline constexpr int AtomFieldCount = static_cast<int>(FieldCount<AtomField>);
inline constexpr FieldNames<AtomFieldCount> AtomFieldNames = {
    "Symbol",        "AtomicNumber", "MassNumber",  "Name",      "Protons",
    "Electrons",     "Neutrons",     "MassNucleus", "MassShell", "MassAtom",
    "ChargeNucleus", "ChargeShell",  "ChargeAtom"};
static_assert(EveryFieldNamed(AtomFieldNames));

// What the pupil typed, box by box; boxes a dialog does not have stay empty.
using AtomAnswer = FieldAnswer<AtomField>;

// The drawn particle and the texts that state the problem.
struct AtomDrawn {
    int row = -1;
    QString symbol;
    QString charge; // as stored: "0", "+2", "-1"
    QString name;   // element name in the current language
    QString roman;
    int z = 0;
    int a = 0;
    int c = 0;            // value of the charge
    QString particleName; // IonName: "Magnesium-Ion", "lithium"
    QString question;     // LblFro of the module window
    QString prompt;       // LblFro of the first answer dialog
    // Which values the single dialog of levels hard and max gives (0 to 2);
    // -1 at levels easy and middle.
    int variant = -1;
};

// A box of the single dialog that shows a given value and is locked.
struct AtomGivenBox {
    AtomField field;
    QString value;
};

// The nuclide symbol of the solution.
struct AtomSymbolView {
    QString particleName; // LblnomA
    QString kind;         // Label3: cation, anion, or empty for an atom
    QString symbol;       // LblS
    QString chargeLabel;  // LblC: blanks as long as the symbol, then the suffix
    QString massNumber;   // LBLA
    QString atomicNumber; // LblZ
};

// The particles, masses, charges and picture labels of the solution.
struct AtomParticlesView {
    QString protons;       // LblP
    QString electrons;     // LblE
    QString neutrons;      // LbLN
    QString massNucleus;   // LblMK
    QString massShell;     // LbLMH
    QString massAtom;      // LblMA
    QString chargeNucleus; // LblLK
    QString chargeShell;   // LblLH
    QString chargeAtom;    // LblLA
    QString electronCount; // Lblele
    QString electronSign;  // Lblelee
    QString protonCount;   // Lblpro
    QString protonSign;    // Lblproe
    QString neutronCount;  // Lblneu
    QString neutronSign;   // Lblneue
    QString comment;       // Lblcomm1
};

// The atomic-structure exercise without its windows: draws an atom or an ion,
// states the problem, judges the three answer dialogs and writes the solution.
class AtomExercise {
public:
    // Rows that can be drawn: the atoms 0 to 53 and the ions 55 to 85; the
    // last atom and the last ion of the table never come up.
    static constexpr int AtomRowCount = 54;
    static constexpr int FirstIonRow = 55;
    static constexpr int IonRowCount = 31;

    AtomExercise(AppState& state, Services& services);

    // A test starts: exercise 1, counters 0, SkipErrors cleared.
    void StartTest() { steps_.StartTest(); }
    // Seeds, draws the row for the level and, at levels hard and max, the
    // variant of the single dialog. At levels easy and middle the exercise
    // has two steps (symbol, then particles after Next); at levels hard and
    // max one dialog asks for everything. In a practice test the due items
    // come first (TakeDueItem): a due particle of the level is drawn without
    // a random number for its row.
    const AtomDrawn& Draw();
    // The key of a row of the particle table in the item history: the
    // symbol with the charge written after it ("Mg2+", "Li").
    static QString ItemKey(int row);
    // The keys of the rows the current level draws from.
    QStringList LevelItems() const;
    // Next: the particles step of a two-step exercise, or the next
    // exercise, or nothing after the last one.
    NextStep Next() { return steps_.Next(); }
    // The exercise's last step has been asked.
    bool Complete() const { return steps_.AtLastStep(); }
    // ... and it ends the test.
    bool ScoreLineDue() const { return steps_.ScoreLineDue(); }
    // Fills the exercise from a row of the particle table (the variant is
    // kept as given).
    const AtomDrawn& Fill(int row, int variant = -1);
    const AtomDrawn& current() const { return drawn_; }
    // Which values the single dialog gives (0 to 2; -1 at levels easy and
    // middle).
    int AtomVariant() const { return drawn_.variant; }

    // The boxes of the single dialog that are given, with their values.
    std::vector<AtomGivenBox> GivenBoxes() const;
    bool IsGiven(AtomField field) const;

    // The first dialog of levels easy and middle: symbol (two items), atomic
    // number, mass number and, at level middle, the name.
    JudgedItems CheckSymbolStep(const AtomAnswer& answer) const;
    // The second step of levels easy and middle: nine items.
    JudgedItems CheckParticleStep(const AtomAnswer& answer) const;
    // The single dialog of levels hard and max: the boxes that are not given,
    // then atomic number, mass number, symbol and name.
    JudgedItems CheckAll(const AtomAnswer& answer) const;

    // The symbol with its charge as written after it: "Mg2+", "Cl-", "Li".
    QString SymbolWithCharge() const;

    AtomSymbolView SymbolView() const;
    AtomParticlesView ParticlesView(const QLocale& locale = QLocale()) const;

    // The mass of the electrons of a particle with atomic number z, in u,
    // rounded to thousandths and written in the locale: "0.002" for lithium.
    static QString ShellMassFigure(int z, const QLocale& locale);

private:
    static int FirstRowOfLevel(int level);
    static int RowCountOfLevel(int level);
    QString R(int row) const;
    // "!" as the language sets it after the number or name a message ends in.
    QString Bang() const;
    QString ChargePart() const;

    JudgedItem SymbolItem(const AtomAnswer& answer, const QString& message, int titleRow) const;
    JudgedItem NumberItem(AtomField field, const AtomAnswer& answer, int expected,
                          const QString& message, int titleRow) const;
    JudgedItem NameItem(const AtomAnswer& answer, const QString& message) const;
    JudgedItem ShellMassItem(const AtomAnswer& answer) const;
    JudgedItem ChargeAtomItem(const AtomAnswer& answer) const;

    AppState& state_;
    Services& services_;
    StepCycle steps_;
    AtomDrawn drawn_;
};
