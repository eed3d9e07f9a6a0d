/*
 * Implements the atomic-structure exercise. Draw picks a row of the particle table for the level,
 * taking due practice items first and the random source otherwise. Fill copies that row's symbol,
 * charge, numbers and names into drawn_, together with the level's question and prompt. The check
 * methods compare the pupil's boxes with values derived from drawn_: z protons, z − c electrons, a
 * − z neutrons and c − z shell charge. Each returns judged items with a corrective message and a
 * title. SymbolView and ParticlesView write the solution from the same values, so Draw or Fill
 * must come before all of them.
 */
#include "modules/atoms/AtomExercise.h"

#include "app/NumberText.h"
#include "app/PracticeRun.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/atoms/AtomLookups.h"
#include "modules/atoms/ParticleTable.h"

#include <cmath>
#include <cstdlib>

namespace {

// Rows of the module's text table.
enum Row {
    // Row indices of the FrmIsodata table that AtomText reads, listed by use rather than in
    // numeric order.
    ProtonsTitle = 3,
    ElectronsTitle = 4,
    NeutronsTitle = 5,
    MassNucleusTitle = 2,
    MassShellTitle = 6,
    MassAtomTitle = 7,
    ChargeNucleusTitle = 8,
    ChargeShellTitle = 9,
    ChargeAtomTitle = 10,
    PromptHard = 12,
    AtomicNumberTitle = 13,
    MassNumberTitle = 14,
    NameTitle = 15,
    ChargeTitle = 16,
    SymbolForThisAtom = 17,
    Is = 18,
    AtomicNumberFor = 19,
    MassNumberFor = 20,
    PromptMax = 21,
    QuestionMax = 22,
    NameOfThis = 23,
    AtomIs = 24,
    ThisAtomOf = 25,
    Contains = 26,
    ProtonsEnd = 27,
    ElectronsEnd = 28,
    NeutronsEnd = 29,
    MassNucleusIs = 30,
    MassShellIsZero = 31,
    MassAtomIs = 32,
    ChargeNucleusIs = 33,
    SymbolAtomIs = 34,
    ChargeShellIs = 35,
    ChargeAtomIs = 36,
    ParticleContains = 37,
    ElectronsShellCharge = 38,
    NumberOfProtonsIs = 39,
    ProtonsEqualElectrons = 40,
    NucleusContains = 41,
    ProtonsNucleusCharge = 42,
    NumberOfNeutronsIs = 43,
    MassOfNucleusBracket = 44,
    AtomicNumberIs = 45,
    NumberOfProtonsBracket = 46,
    MassNumberIs = 47,
    SymbolOfThisIon = 49,
    NameOfThisAtomIs = 50,
    ShellChargeBracket = 51,
    AtomChargeJoin = 52,
    AtomIsNeutral = 53,
    MassOfAtomBracket = 54,
    QuestionHard = 55,
    HasAChargeOf = 56,
    NucleusChargeBracket = 57,
    NumberOfElectronsIs = 58,
    ProtonsBracket = 59,
    SymbolTitleHard = 60,
    Cation = 63,
    Anion = 64,
    CommentThis = 65,
    QuestionStart = 66,
    QuestionEnd = 67,
    PromptEasyStart = 68,
    PromptEasyEnd = 69,
    Which = 70,
    OnePositive = 71,
    OneNegative = 72,
    SomePositive = 73,
    SomeNegative = 74,
    QuestionMiddleEnd = 75,
    PromptMiddleStart = 76,
    PromptMiddleEnd = 77,
    CommentThe = 78,
    // The middle level asks about ions: its question and messages name an ion.
    IonQuestionStart = 79,
    SymbolForThisIon = 80,
    SymbolIonIs = 81,
    ThisIonOf = 82,
    IonContains = 83,
};

// Begins those CheckAll messages that carry a derivation (electrons, protons, neutrons, atomic
// number and mass number); the other messages start without it.
const QString TwoLines = QStringLiteral("\u00F3");

QString N(int value) {
    return QString::number(value);
}

// The box's number as a JudgedItem field, in AtomField's order.
int Field(AtomField f) {
    return static_cast<int>(f);
}

} // namespace

QString AtomText(const AppState& state, int row) {
    // Built on the first call and shared by every later call.
    static const TextTable table(QStringLiteral("FrmIsodata"));
    return table.text(state, row);
}

AtomExercise::AtomExercise(AppState& state, Services& services)
    : state_(state), services_(services), steps_(state) {}

QString AtomExercise::Bang() const {
    return PunctuationMark(state_, u'!');
}

QString AtomExercise::R(int row) const {
    return AtomText(state_, row);
}

// Draw compares due history items with these keys, so a changed form would no longer match the
// items that are due.
QString AtomExercise::ItemKey(int row) {
    const Particle& p = ParticleTable::Get().row(row);
    return p.symbol + ChargeSuffix(p.charge);
}

int AtomExercise::FirstRowOfLevel(int level) {
    // Levels 1 and 3 draw from the ions, rows 55 to 85; levels 0, 2 and any other level draw from
    // the atoms, rows 0 to 53.
    return level == 1 || level == 3 ? FirstIonRow : 0;
}

int AtomExercise::RowCountOfLevel(int level) {
    return level == 1 || level == 3 ? IonRowCount : AtomRowCount;
}

QStringList AtomExercise::LevelItems() const {
    const int first = FirstRowOfLevel(state_.LevelIndex);
    // Walks the same rows Draw draws from, one key per row in table order.
    QStringList items;
    for (int row = first; row < first + RowCountOfLevel(state_.LevelIndex); ++row)
        items << ItemKey(row);
    return items;
}

const AtomDrawn& AtomExercise::Draw() {
    services_.random.seedFromClock();
    const int first = FirstRowOfLevel(state_.LevelIndex);
    const int count = RowCountOfLevel(state_.LevelIndex);
    int row = -1;
    // Due items are taken one by one until one lies in this level's range; a due item outside it
    // is taken and passed over. When none is left, the loop breaks with row still -1 and the
    // random draw follows.
    while (row < 0) {
        const auto due = TakeDueItem(state_);
        if (!due)
            break;
        for (int r = first; r < first + count && row < 0; ++r)
            if (ItemKey(r) == *due)
                row = r;
    }
    if (row < 0) {
        // Example: count 31 and next() 0.5 give index 15, so row 55 + 15 = 70 at an ion level.
        int index = static_cast<int>(std::floor(services_.random.next() * count));
        // A random source outside [0, 1) still draws a row of the range.
        if (index < 0 || index >= count)
            index = 0;
        row = first + index;
    }
    int variant = -1;
    // Only the single dialog of levels 2 and 3 uses a variant; at levels 0 and 1 it stays -1, and
    // GivenBoxes gives no box for that value.
    if (state_.LevelIndex >= 2) {
        variant = static_cast<int>(std::floor(services_.random.next() * 3));
        if (variant < 0 || variant > 2)
            variant = 0;
    }
    // One step at levels 2 and 3, two steps at levels 0 and 1.
    steps_.BeginExercise(state_.LevelIndex >= 2 ? 1 : 2);
    return Fill(row, variant);
}

const AtomDrawn& AtomExercise::Fill(int row, int variant) {
    const Particle& p = ParticleTable::Get().row(row);
    AtomDrawn d;
    d.row = row;
    d.symbol = p.symbol;
    d.charge = p.charge;
    d.name = p.name(state_.LangIndex);
    d.roman = p.roman;
    // z and a are looked up by symbol, and c is the stored charge text read as a number, e.g. "-1"
    // gives -1.
    d.z = AtomicNumberOf(p.symbol);
    d.a = MassNumberOf(p.symbol);
    d.c = IntegerValue(p.charge);
    d.particleName = IonName(state_, d.name, d.symbol, ChargeSuffix(d.charge), d.roman);
    d.variant = variant;
    // Assigned before the level texts are built, because ChargePart reads the charge from drawn_,
    // not from d.
    drawn_ = d;

    // Level 0 names the element and level 1 adds the ion's charge part; levels 2 and above use
    // fixed texts, with every level above 2 getting the max texts.
    switch (state_.LevelIndex) {
    case 0:
        drawn_.question = R(QuestionStart) + d.name + R(QuestionEnd);
        drawn_.prompt = R(PromptEasyStart) + d.name + R(PromptEasyEnd);
        break;
    case 1:
        drawn_.question = R(IonQuestionStart) + d.name + ChargePart() + R(QuestionMiddleEnd);
        drawn_.prompt = R(PromptMiddleStart) + d.name + ChargePart() + R(PromptMiddleEnd);
        break;
    case 2:
        drawn_.question = R(QuestionHard);
        drawn_.prompt = R(PromptHard);
        break;
    default:
        drawn_.question = R(QuestionMax);
        drawn_.prompt = R(PromptMax);
        break;
    }
    return drawn_;
}

// ", which contains 2 positive charges" and the like, for level middle.
QString AtomExercise::ChargePart() const {
    const QString& charge = drawn_.charge;
    // Only the last character is taken as the count: "+2" gives 2 and the plural positive text,
    // while "-1" gives 1 and the singular negative text.
    const QString digit = charge.right(1);
    const bool positive = charge.startsWith(u'+');
    if (digit == u"1")
        return R(Which) + digit + R(positive ? OnePositive : OneNegative);
    return R(Which) + digit + R(positive ? SomePositive : SomeNegative);
}

QString AtomExercise::SymbolWithCharge() const {
    return drawn_.symbol + ChargeSuffix(drawn_.charge);
}

std::vector<AtomGivenBox> AtomExercise::GivenBoxes() const {
    const AtomDrawn& d = drawn_;
    // Both masses are a, the nucleus charge is z, the shell charge is c − z and the atom charge is
    // c. With z 12, a 24 and c 2, variant 1 at level 3 gives atom mass 24, shell charge -10 and
    // atom charge 2.
    const AtomGivenBox massNucleus{AtomField::MassNucleus, N(d.a)};
    const AtomGivenBox massAtom{AtomField::MassAtom, N(d.a)};
    const AtomGivenBox chargeNucleus{AtomField::ChargeNucleus, N(d.z)};
    const AtomGivenBox chargeShell{AtomField::ChargeShell, N(d.c - d.z)};
    const AtomGivenBox chargeAtom{AtomField::ChargeAtom, N(d.c)};
    // Level 3 gives a third box in each variant; level 2 gives only two.
    const bool max = state_.LevelIndex >= 3;
    switch (d.variant) {
    case 0:
        if (max)
            return {massNucleus, chargeShell, chargeNucleus};
        return {massNucleus, chargeShell};
    case 1:
        if (max)
            return {massAtom, chargeShell, chargeAtom};
        return {massAtom, chargeShell};
    case 2:
        if (max)
            return {chargeNucleus, massAtom, chargeAtom};
        return {chargeNucleus, massAtom};
    // Variant -1 (levels 0 and 1) gives no box.
    default:
        return {};
    }
}

bool AtomExercise::IsGiven(AtomField field) const {
    // Rebuilds the list of at most three boxes on each call.
    for (const AtomGivenBox& box : GivenBoxes())
        if (box.field == field)
            return true;
    return false;
}

JudgedItem AtomExercise::SymbolItem(const AtomAnswer& answer, const QString& message,
                                    int titleRow) const {
    // The typed symbol must equal symbol and suffix exactly; this code neither trims it nor folds
    // case.
    const QString expected = SymbolWithCharge();
    // The symbol counts twice: once for the symbol, once for its charge.
    if (answer[AtomField::Symbol] == expected)
        return RightItem(Field(AtomField::Symbol), 2);
    return WrongItem(Field(AtomField::Symbol), message, R(titleRow), expected, 2);
}

JudgedItem AtomExercise::NumberItem(AtomField field, const AtomAnswer& answer, int expected,
                                    const QString& message, int titleRow) const {
    // The typed text goes through NumberValue before the comparison; the solution is shown as a
    // plain integer, so a negative shell charge appears as e.g. -10.
    if (NumberValue(answer[field]) == expected)
        return RightItem(Field(field));
    return WrongItem(Field(field), message, R(titleRow), N(expected));
}

JudgedItem AtomExercise::NameItem(const AtomAnswer& answer, const QString& message) const {
    const QString& typed = answer[AtomField::Name];
    const QString& name = drawn_.particleName;
    // Matching is left to NameMatches for the current language; the shown solution has its first
    // letter capitalised.
    if (NameMatches(typed, name, state_.LangIndex))
        return RightItem(Field(AtomField::Name));
    return WrongItem(Field(AtomField::Name), message, R(NameTitle), CapitalizeFirst(name));
}

JudgedItem AtomExercise::ShellMassItem(const AtomAnswer& answer) const {
    // The electrons' mass is practically nothing: only the bare figure 0 is
    // accepted, so that "0.0005" or "0.0" are not taken for a computed mass.
    if (answer[AtomField::MassShell] == u"0")
        return RightItem(Field(AtomField::MassShell));
    return WrongItem(Field(AtomField::MassShell), R(MassShellIsZero), R(MassShellTitle),
                     QStringLiteral("0"));
}

JudgedItem AtomExercise::ChargeAtomItem(const AtomAnswer& answer) const {
    // An empty box would read as 0; the charge of the atom must be written
    // out, also when it is 0. A box of blanks is as empty.
    const QString& typed = answer[AtomField::ChargeAtom];
    if (!typed.trimmed().isEmpty() && NumberValue(typed) == drawn_.c)
        return RightItem(Field(AtomField::ChargeAtom));
    // The solution is the charge as stored, e.g. "+2" or "0", not the number c.
    return WrongItem(Field(AtomField::ChargeAtom), R(ChargeAtomIs) + drawn_.charge + Bang(),
                     R(ChargeAtomTitle), drawn_.charge);
}

JudgedItems AtomExercise::CheckSymbolStep(const AtomAnswer& answer) const {
    const AtomDrawn& d = drawn_;
    JudgedItems items;
    // At level 1 the messages speak of an ion, at level 0 of an atom.
    const bool ion = state_.LevelIndex == 1;
    items.push_back(SymbolItem(answer,
                               R(ion ? SymbolForThisIon : SymbolForThisAtom) +
                                   FrenchDe(state_, d.name) + R(ion ? SymbolIonIs : SymbolAtomIs) +
                                   SymbolWithCharge() + Bang(),
                               ChargeTitle));
    items.push_back(NumberItem(AtomField::AtomicNumber, answer, d.z,
                               R(AtomicNumberFor) + d.name + R(Is) + N(d.z) + Bang(),
                               AtomicNumberTitle));
    items.push_back(NumberItem(AtomField::MassNumber, answer, d.a,
                               R(MassNumberFor) + d.name + R(Is) + N(d.a) + Bang(),
                               MassNumberTitle));
    if (state_.LevelIndex == 1) {
        items.push_back(NameItem(answer, R(NameOfThis) + R(AtomIs) + d.particleName + Bang()));
    }
    return items;
}

JudgedItems AtomExercise::CheckParticleStep(const AtomAnswer& answer) const {
    const AtomDrawn& d = drawn_;
    const bool ion = state_.LevelIndex == 1;
    const QString contains =
        R(ion ? ThisIonOf : ThisAtomOf) + d.name + R(ion ? IonContains : Contains);
    QString electrons;
    // For ions the electrons' message shows the arithmetic: z 12 with c 2 gives "12 - 2 = 10", and
    // z 17 with c -1 gives "17 + 1 = 18", the added figure being the charge's last character. At
    // level 0, and for a neutral particle, it shows z alone.
    if (state_.LevelIndex == 1 && d.c > 0)
        electrons = N(d.z) + QStringLiteral(" - ") + N(d.c) + QStringLiteral(" = ") + N(d.z - d.c);
    else if (state_.LevelIndex == 1 && d.c < 0)
        electrons = N(d.z) + QStringLiteral(" + ") + d.charge.right(1) + QStringLiteral(" = ") +
                    N(d.z - d.c);
    else
        electrons = N(d.z);

    JudgedItems items;
    // Nine items in fixed order, particles, then masses, then charges; the expected electrons are
    // z − c and the neutrons a − z.
    items.push_back(NumberItem(AtomField::Protons, answer, d.z, contains + N(d.z) + R(ProtonsEnd),
                               ProtonsTitle));
    items.push_back(NumberItem(AtomField::Electrons, answer, d.z - d.c,
                               contains + electrons + R(ElectronsEnd), ElectronsTitle));
    items.push_back(NumberItem(AtomField::Neutrons, answer, d.a - d.z,
                               contains + N(d.a) + QStringLiteral(" - ") + N(d.z) +
                                   QStringLiteral(" = ") + N(d.a - d.z) + R(NeutronsEnd),
                               NeutronsTitle));
    items.push_back(NumberItem(AtomField::MassNucleus, answer, d.a,
                               R(MassNucleusIs) + N(d.a) + QStringLiteral(" u") + Bang(),
                               MassNucleusTitle));
    items.push_back(ShellMassItem(answer));
    items.push_back(NumberItem(AtomField::MassAtom, answer, d.a,
                               R(MassAtomIs) + N(d.a) + QStringLiteral(" u") + Bang(),
                               MassAtomTitle));
    items.push_back(NumberItem(AtomField::ChargeNucleus, answer, d.z,
                               R(ChargeNucleusIs) + N(d.z) + Bang(), ChargeNucleusTitle));
    items.push_back(NumberItem(AtomField::ChargeShell, answer, d.c - d.z,
                               R(ChargeShellIs) + N(d.c - d.z) + Bang(), ChargeShellTitle));
    items.push_back(ChargeAtomItem(answer));
    return items;
}

JudgedItems AtomExercise::CheckAll(const AtomAnswer& answer) const {
    const AtomDrawn& d = drawn_;
    const bool max = state_.LevelIndex >= 3;
    const int variant = d.variant;

    // The lambdas capture by reference and are called only inside the switch, so each builds its
    // item from the current drawn_ and answer.
    auto electrons = [&] {
        QString message;
        // Variants 0 and 1 give the shell charge, so the electrons are derived from it. Variant 2
        // gives neither; at level 3 its message derives them from z and the atom charge, e.g. z 12
        // with c 2 gives "12 - 2 = 10", and a neutral atom shows " + 0".
        if (variant != 2) {
            message = TwoLines + R(ParticleContains) + N(d.z - d.c) + R(ElectronsShellCharge) +
                      N(d.c - d.z) + u')' + Bang();
        } else if (max) {
            const QString difference =
                d.c > 0 ? QStringLiteral(" - ") + N(d.c) : QStringLiteral(" + ") + N(std::abs(d.c));
            message = TwoLines + R(NumberOfElectronsIs) + N(d.z) + difference +
                      QStringLiteral(" = ") + N(d.z - d.c) + R(ProtonsBracket) + N(d.z) +
                      R(AtomChargeJoin) + d.charge + u')' + Bang();
        } else {
            message = TwoLines + R(NumberOfElectronsIs) + N(d.z) + R(ProtonsBracket) + N(d.z) +
                      u')' + Bang();
        }
        return NumberItem(AtomField::Electrons, answer, d.z - d.c, message, ElectronsTitle);
    };
    auto protons = [&] {
        QString message;
        // Variant 2 gives the nucleus charge, so protons follow from it. Below level 3, variants 0
        // and 1 state that protons equal electrons. At level 3, variant 0 uses the given nucleus
        // charge and variant 1 the shell and atom charges.
        if (variant == 2)
            message = TwoLines + R(NumberOfProtonsIs) + N(d.z) + R(NucleusChargeBracket) + N(d.z) +
                      u')' + Bang();
        else if (!max)
            message = TwoLines + R(NumberOfProtonsIs) + N(d.z) + R(ProtonsEqualElectrons);
        else if (variant == 0)
            message = TwoLines + R(NucleusContains) + N(d.z) + R(ProtonsNucleusCharge) + N(d.z) +
                      u')' + Bang();
        else
            message = TwoLines + R(NumberOfProtonsIs) + N(d.z) + R(ShellChargeBracket) +
                      N(d.c - d.z) + R(AtomChargeJoin) + d.charge + u')' + Bang();
        return NumberItem(AtomField::Protons, answer, d.z, message, ProtonsTitle);
    };
    auto neutrons = [&] {
        // Variant 0 gives the nucleus mass and the others give the atom mass, so the message names
        // whichever mass was given.
        const QString bracket = R(variant == 0 ? MassOfNucleusBracket : MassOfAtomBracket);
        return NumberItem(AtomField::Neutrons, answer, d.a - d.z,
                          TwoLines + R(NumberOfNeutronsIs) + N(d.a) + QStringLiteral(" - ") +
                              N(d.z) + QStringLiteral(" = ") + N(d.a - d.z) + bracket + N(d.a) +
                              QStringLiteral(" u)") + Bang(),
                          NeutronsTitle);
    };
    auto massNucleus = [&] {
        return NumberItem(AtomField::MassNucleus, answer, d.a,
                          R(MassNucleusIs) + N(d.a) + QStringLiteral(" u") + Bang(),
                          MassNucleusTitle);
    };
    auto massAtom = [&] {
        return NumberItem(AtomField::MassAtom, answer, d.a,
                          R(MassAtomIs) + N(d.a) + QStringLiteral(" u") + Bang(), MassAtomTitle);
    };
    auto chargeNucleus = [&] {
        return NumberItem(AtomField::ChargeNucleus, answer, d.z,
                          R(ChargeNucleusIs) + N(d.z) + Bang(), ChargeNucleusTitle);
    };
    auto chargeShell = [&] {
        return NumberItem(AtomField::ChargeShell, answer, d.c - d.z,
                          R(ChargeShellIs) + N(d.c - d.z) + Bang(), ChargeShellTitle);
    };

    JudgedItems items;
    // Each case judges only the boxes GivenBoxes leaves open for its variant, and level 3 leaves
    // out the extra box it gives. The default case handles variant 2 and any other value.
    switch (variant) {
    case 0:
        items = {electrons(), protons(), neutrons(), ShellMassItem(answer), massAtom()};
        if (!max)
            items.push_back(chargeNucleus());
        items.push_back(ChargeAtomItem(answer));
        break;
    case 1:
        items = {electrons(),           protons(),     neutrons(),
                 ShellMassItem(answer), massNucleus(), chargeNucleus()};
        if (!max)
            items.push_back(ChargeAtomItem(answer));
        break;
    default:
        items = {protons(),     electrons(),  neutrons(), ShellMassItem(answer),
                 massNucleus(), chargeShell()};
        if (!max)
            items.push_back(ChargeAtomItem(answer));
        break;
    }
    // The last four items are the same for every variant: atomic number, mass number, the symbol
    // (counted twice) and the name.
    items.push_back(NumberItem(AtomField::AtomicNumber, answer, d.z,
                               TwoLines + R(AtomicNumberIs) + N(d.z) + R(NumberOfProtonsBracket) +
                                   N(d.z) + u')' + Bang(),
                               AtomicNumberTitle));
    items.push_back(NumberItem(AtomField::MassNumber, answer, d.a,
                               TwoLines + R(MassNumberIs) + N(d.a) + R(MassOfNucleusBracket) +
                                   N(d.a) + QStringLiteral(" u)") + Bang(),
                               MassNumberTitle));
    items.push_back(
        SymbolItem(answer, R(SymbolOfThisIon) + SymbolWithCharge() + Bang(), SymbolTitleHard));
    items.push_back(NameItem(answer, R(NameOfThisAtomIs) + d.particleName + Bang()));
    return items;
}

AtomSymbolView AtomExercise::SymbolView() const {
    const AtomDrawn& d = drawn_;
    AtomSymbolView v;
    v.particleName = CapitalizeFirst(d.particleName);
    // Cation for a positive charge, anion for a negative one, empty for a neutral atom.
    v.kind = d.c > 0 ? R(Cation) : d.c < 0 ? R(Anion) : QString();
    v.symbol = d.symbol;
    v.chargeLabel = QString(d.symbol.size(), u' ') + ChargeSuffix(d.charge);
    v.massNumber = N(d.a);
    v.atomicNumber = N(d.z);
    return v;
}

QString AtomExercise::ShellMassFigure(int z, const QLocale& locale) {
    // Example: z 12 gives 12000 / 1832 ≈ 6.55, plus 0.49 is 7.04, floored to 7 thousandths. A
    // fraction below about 0.51 is dropped rather than rounded up.
    const double thousandths = std::floor(z * 1000.0 / 1832.0 + 0.49);
    // The shortest form writes no trailing zeros: 7 thousandths become 0.007 in an English locale
    // and 0,007 in a German one.
    return locale.toString(thousandths / 1000.0, 'f', QLocale::FloatingPointShortest);
}

AtomParticlesView AtomExercise::ParticlesView(const QLocale& locale) const {
    const AtomDrawn& d = drawn_;
    AtomParticlesView v;
    v.protons = N(d.z);
    v.electrons = N(d.z - d.c);
    v.neutrons = N(d.a - d.z);
    v.massNucleus = N(d.a) + QStringLiteral(" u");
    // Shown as 0 u with the rounded figure in brackets, matching ShellMassItem, which accepts only
    // 0.
    v.massShell = QStringLiteral("0 u (") + ShellMassFigure(d.z, locale) + u')';
    v.massAtom = N(d.a) + QStringLiteral(" u");
    // The nucleus charge carries an explicit plus, the shell charge takes its minus from c − z,
    // and the atom charge is the stored text.
    v.chargeNucleus = u'+' + N(d.z);
    v.chargeShell = N(d.c - d.z);
    v.chargeAtom = d.charge;
    v.electronCount = N(d.z - d.c) + QStringLiteral(" e");
    // Each sign string has as many blanks as its count has characters, e.g. "10 e" gives four
    // blanks, so the sign falls one column past the count's end.
    v.electronSign = QString(v.electronCount.size(), u' ') + u'_';
    v.protonCount = N(d.z) + QStringLiteral(" p");
    v.protonSign = QString(v.protonCount.size(), u' ') + u'+';
    v.neutronCount = N(d.a - d.z) + QStringLiteral(" n");
    v.neutronSign = QString(v.neutronCount.size(), u' ') + u'o';
    // A charged particle gets a comment stating its charge; a neutral atom gets one calling it
    // neutral by its element name.
    if (d.c != 0)
        v.comment = R(CommentThe) + FrenchArticle(state_, d.particleName, true) + R(HasAChargeOf) +
                    d.charge + Bang();
    else
        v.comment = R(CommentThis) + d.name + R(AtomIsNeutral);
    return v;
}
