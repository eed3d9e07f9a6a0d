/*
 * Checks the built-in tables behind the ions module and the lookups over them. The tables are read
 * from one data section, either as plain lists or as nested lists with three sublists, one for
 * each language: 0 German, 1 French, 2 English. The tests pin row counts and the blank-padded
 * numbers. They also pin the ion and noble-gas lookups, including misses, the links between salts,
 * ions, species and equations, and texts kept exactly as stored.
 */
#include "modules/ions/IonData.h"
#include "app/BuiltInData.h"
#include "app/TextTable.h"
#include "modules/ions/IonLookups.h"

#include <QRegularExpression>

#include "support/Formulas.h"

#include <gtest/gtest.h>

namespace {

// The data section that every table below is read from.
const QString Sel = QStringLiteral("FrmSelData");

// Lists that describe the same rows share a count, e.g. 275 for the salt formulas, cations, anions
// and names. Each nested list must have exactly three language sublists of that length.
TEST(IonData, EveryListHasItsRowCount) {
    struct Case {
        const char* key;
        qsizetype rows;
    };
    for (const Case& c :
         {Case{"LstElem", 11}, Case{"LstZi", 11}, Case{"LstAi", 11}, Case{"LstCH0", 11},
          Case{"LstSymbElem", 21}, Case{"LstSymbEdel", 21}, Case{"LstEdelS", 5},
          Case{"LstSbL1L3", 77}, Case{"LstChL1L3", 77}, Case{"Lstform2", 275}, Case{"LstKat2", 275},
          Case{"LstAni2", 275}, Case{"Lstgleich", 51}, Case{"Lstelec", 17}, Case{"LstAelec", 17},
          Case{"Lstion3", 17}, Case{"LstFormule3", 80}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BuiltInData::list(Sel, QLatin1String(c.key)).size(), c.rows);
    }
    struct Nested {
        const char* key;
        qsizetype rows;
    };
    for (const Nested& c :
         {Nested{"LstNom", 11}, Nested{"LstEdelN", 5}, Nested{"LstIonName", 77},
          Nested{"LstFormN2", 275}, Nested{"LstNom3", 80}, Nested{"Rtext", 156}}) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(BuiltInData::sublistCount(Sel, QLatin1String(c.key)), 3);
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_EQ(BuiltInData::sublist(Sel, QLatin1String(c.key), lang).size(), c.rows);
    }
}

TEST(IonData, StoredNumbersCarryABlankOnEachSide) {
    // Exactly one blank on each side of the digits, e.g. " 3 ".
    static const QRegularExpression padded(QStringLiteral("^ \\d+ $"));
    for (const char* key : {"LstZi", "LstAi", "LstAelec"}) {
        for (const QString& n : BuiltInData::list(Sel, QLatin1String(key))) {
            SCOPED_TRACE(std::string(key) + " '" + n.toStdString() + "'");
            EXPECT_TRUE(padded.match(n).hasMatch());
        }
    }
    const IonData& data = IonData::Get();
    // The parsed element keeps the padded text next to the integer values, e.g. row 10 is Cl with
    // 17 and 35.
    EXPECT_EQ(data.easyElements().at(0).atomicNumberText, " 3 ");
    EXPECT_EQ(data.easyElements().at(10).atomicNumber, 17);
    EXPECT_EQ(data.easyElements().at(10).massNumber, 35);
    EXPECT_EQ(data.easyElements().at(10).symbol, "Cl");
    EXPECT_EQ(data.reactingSpecies().at(9).outerElectrons, 7);
    EXPECT_EQ(data.reactingSpecies().at(9).species, "F2");
}

// A miss returns 0, just like the first row "Li+", so an unknown ion, an empty string and a bare
// "CO3" cannot be told apart from lithium.
TEST(IonLookups, IonIndex) {
    struct Case {
        const char* ion;
        int row;
    };
    for (const Case& c : {Case{"CO32-", 43}, Case{"Li+", 0}, Case{"O2-", 1}, Case{"SO42-", 37},
                          Case{"Cr2O72-", 56}, Case{"V5+", 76}, Case{"NH4+", 46}, Case{"Fe3+", 26},
                          Case{"Xy+", 0}, Case{"", 0}, Case{"CO3", 0}}) {
        SCOPED_TRACE(c.ion);
        // Carbonate is stored at rows 43 and 47, and the lookup gives the first.
        EXPECT_EQ(IonIndex(c.ion), c.row);
    }
    // The repeated carbonate row stays in the table.
    EXPECT_EQ(IonData::Get().ions().at(47).text(), "CO32-");
}

// A species such as "O2" maps to the noble gas of its ion, but "Br" alone gives nothing while
// "Br2" gives "Kr". A noble gas itself or an empty string also gives nothing.
TEST(IonLookups, NobleGases) {
    struct Case {
        const char* symbol;
        const char* gas;
    };
    for (const Case& c : {Case{"O2", "Ne"}, Case{"Br2", "Kr"}, Case{"Br", ""}, Case{"H", "He"},
                          Case{"Sr", "Kr"}, Case{"Cs", "Xe"}, Case{"", ""}, Case{"Ne", ""}}) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(NobleGasOf(c.symbol), c.gas);
    }
    // German names are capitalised, French ones keep their accents and English ones are lowercase;
    // a gas with no entry, such as "Rn", or a non-gas gives an empty name.
    EXPECT_EQ(NobleGasName(0, "Ne"), "Neon");
    EXPECT_EQ(NobleGasName(1, "Ne"), QString::fromUtf8("néon"));
    EXPECT_EQ(NobleGasName(2, "Ne"), "neon");
    EXPECT_EQ(NobleGasName(1, "Xe"), QString::fromUtf8("xénon"));
    EXPECT_EQ(NobleGasName(0, "Rn"), "");
    EXPECT_EQ(NobleGasName(0, "O2"), "");
    // Every gas the lookup gives has a name.
    for (const QString& gas : IonData::Get().nobleGases())
        EXPECT_FALSE(NobleGasName(2, gas).isEmpty()) << gas.toStdString();
}

// Each language puts the word for ion in its own place: a "-Ion" suffix in German, an "ion "
// prefix in French and an " ion" suffix in English.
TEST(IonData, IonNamesFollowTheLanguagePattern) {
    for (const Ion& ion : IonData::Get().ions()) {
        SCOPED_TRACE(ion.text().toStdString());
        EXPECT_TRUE(ion.name(0).endsWith("-Ion"));
        EXPECT_TRUE(ion.name(1).startsWith("ion "));
        EXPECT_TRUE(ion.name(2).endsWith(" ion"));
    }
}

// Each salt's cation and anion must be listed ions ending in '+' and '-' respectively.
TEST(IonData, EverySaltIsMadeOfListedIons) {
    const IonData& data = IonData::Get();
    QStringList ions;
    for (const Ion& ion : data.ions())
        ions.append(ion.text());
    for (const Salt& salt : data.salts()) {
        SCOPED_TRACE(salt.formula.toStdString());
        EXPECT_TRUE(ions.contains(salt.cation)) << salt.cation.toStdString();
        EXPECT_TRUE(ions.contains(salt.anion)) << salt.anion.toStdString();
        EXPECT_TRUE(salt.cation.endsWith('+'));
        EXPECT_TRUE(salt.anion.endsWith('-'));
    }
}

TEST(IonData, SaltNames) {
    struct Case {
        int row;
        const char* formula;
        const char* names[3];
    };
    // Rows are spread across the table, including names with Roman numerals and, for calcium
    // hydroxide, an extra common name in German and French only.
    const Case cases[] = {
        {0, "Li2O", {"Lithiumoxid", "oxyde de lithium", "lithium oxide"}},
        {46, "Al2S3", {"Aluminiumsulfid", "sulfure d'aluminium", "aluminium sulfide"}},
        {57, "AgCl", {"Silberchlorid", "chlorure d'argent", "silver chloride"}},
        {74, "CuCl", {"Kupfer(I)-chlorid", "chlorure de cuivre(I)", "copper(I) chloride"}},
        {119, "Mg(OH)2", {"Magnesiumhydroxid", "hydroxyde de magnésium", "magnesium hydroxide"}},
        {148, "(NH4)2SO4", {"Ammoniumsulfat", "sulfate d'ammonium", "ammonium sulfate"}},
        {249,
         "NaHCO3",
         {"Natriumhydrogencarbonat", "hydrogénocarbonate de sodium", "sodium hydrogen carbonate"}},
        {272,
         "Fe(SCN)3",
         {"Eisen(III)-thiocyanat", "thiocyanate de fer(III)", "iron(III) thiocyanate"}},
        {27, "MgS", {"Magnesiumsulfid", "sulfure de magnésium", "magnesium sulfide"}},
        {59, "AuCl3", {"Gold(III)-chlorid", "chlorure d'or(III)", "gold(III) chloride"}},
        {85, "SnS", {"Zinn(II)-sulfid", "sulfure d'étain(II)", "tin(II) sulfide"}},
        // The three names given whole.
        {83, "FeO", {"Eisen(II)-oxid", "oxyde de fer(II)", "iron(II) oxide"}},
        {93, "PbO2", {"Blei(IV)-oxid", "oxyde de plomb(IV)", "lead(IV) oxide"}},
        {160,
         "Ca(OH)2",
         {"Calciumhydroxid oder Kalkwasser", "hydroxyde de calcium ou eau de chaux",
          "calcium hydroxide"}},
        {274, "Fe(IO4)3", {"Eisen(III)-periodat", "périodate de fer(III)", "iron(III) periodate"}},
    };
    const QVector<Salt>& salts = IonData::Get().salts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_LT(c.row, salts.size());
        EXPECT_EQ(salts.at(c.row).formula, c.formula);
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_EQ(salts.at(c.row).name(lang), QString::fromUtf8(c.names[lang]));
    }
}

// Each equation must yield exactly three formulas, all of them known species, and its first two
// must be reacting species.
TEST(IonData, FormationEquationsUseNamedSpecies) {
    const IonData& data = IonData::Get();
    QStringList reacting;
    for (const ReactingSpecies& s : data.reactingSpecies())
        reacting.append(s.species);
    for (const QString& equation : data.formationEquations()) {
        SCOPED_TRACE(equation.toStdString());
        const QStringList formulas = FormulasOf(equation);
        ASSERT_EQ(formulas.size(), 3);
        for (const QString& f : formulas)
            EXPECT_GE(SpeciesIndex(f), 0) << f.toStdString();
        EXPECT_TRUE(reacting.contains(formulas.at(0)));
        EXPECT_TRUE(reacting.contains(formulas.at(1)));
    }
    // Equations 23 and 29 are identical, and the duplicate stays in the table.
    EXPECT_EQ(data.formationEquations().at(23), data.formationEquations().at(29));
    EXPECT_EQ(data.formationEquations().at(50), "2 Sr + O2 -> 2 SrO");
}

TEST(IonData, NonMetalsAreFollowedByTheirAtomAndIon) {
    // The exercise takes the row of a non-metal and the two rows after it.
    const IonData& data = IonData::Get();
    // Only non-metals are checked, picked out by their ion ending in '-'.
    for (const ReactingSpecies& s : data.reactingSpecies()) {
        if (!s.ion.endsWith('-'))
            continue;
        SCOPED_TRACE(s.species.toStdString());
        const int row = SpeciesIndex(s.species);
        ASSERT_GE(row, 0);
        ASSERT_LT(row + 2, data.speciesNames().size());
        // The row after a non-metal starts with the same letter, and the one after that is its
        // ion. For example, S at 64 is followed by S8 at 65.
        EXPECT_EQ(data.speciesNames().at(row + 2).formula, s.ion);
        EXPECT_TRUE(s.species.startsWith(data.speciesNames().at(row + 1).formula.left(1)));
    }
    EXPECT_EQ(SpeciesIndex("F2"), 27);
    EXPECT_EQ(SpeciesIndex("S"), 64);
    EXPECT_EQ(data.speciesNames().at(65).formula, "S8");
    // Unlike IonIndex, a miss here gives -1.
    EXPECT_EQ(SpeciesIndex("Fe"), -1);
}

TEST(IonData, ReactingSpeciesIonsAreListedIons) {
    const IonData& data = IonData::Get();
    for (const ReactingSpecies& s : data.reactingSpecies()) {
        SCOPED_TRACE(s.ion.toStdString());
        // Because a miss returns row 0, comparing the text is what proves the ion was really
        // found.
        const int row = IonIndex(s.ion);
        EXPECT_EQ(data.ions().at(row).text(), s.ion);
    }
}

TEST(IonData, TextsKeptAsStored) {
    const TextTable texts(Sel, QStringLiteral("Rtext"));
    // Texts keep their inner runs of blanks, their leading blanks and an empty French entry
    // exactly as stored, with nothing trimmed.
    EXPECT_EQ(texts.text(2, 6), QString::fromUtf8("Shell model                    é    Shell"));
    EXPECT_EQ(texts.text(0, 134), "Metall  + Nichtmetall  ->       Salz");
    EXPECT_EQ(texts.text(1, 140),
              QString::fromUtf8("Donnez une interprétation électronique pour la formation "));
    EXPECT_EQ(texts.text(0, 122), " multipliziert werden");
    EXPECT_EQ(texts.text(1, 122), "");
    EXPECT_EQ(texts.text(2, 155),
              QString::fromUtf8("• An ionic lattice, built up of ionic formula units, is formed"));
    // Species names are read per language from their rows, e.g. row 51 in English and row 15 in
    // French.
    const QVector<SpeciesName>& names = IonData::Get().speciesNames();
    EXPECT_EQ(names.at(51).name(2), "magnesium iodide");
    EXPECT_EQ(names.at(15).name(1), "oxyde de baryum");
    EXPECT_EQ(names.at(79).name(0), "Strontiumoxid");
}

} // namespace
