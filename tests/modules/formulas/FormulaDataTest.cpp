/*
 * Checks the built-in compound tables and word lists of FormulaData against fixed expectations. It
 * covers the row counts per level, the comma-separated shape of every record, chosen records
 * verbatim, which compounds are exceptions or carry alternative names, valence parsing, component
 * name lookup, the editor grids and the question text table. AllCompounds gathers the records of
 * all levels so that the record-wide tests walk every level in one loop. Counts, orders and
 * strings are pinned exactly, so any edit to a table means updating the matching numbers here.
 */
#include "modules/formulas/FormulaData.h"
#include "app/BuiltInData.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using FormulaData::BuiltInCompounds;
using FormulaData::BuiltInTable;

// Levels are appended in ascending order, so lists built from this keep level 0 rows first and
// then follow table row order; ExceptionsAndAlternativeNames compares such ordered lists.
QList<CompoundRecord> AllCompounds() {
    QList<CompoundRecord> all;
    for (int level = 0; level < FormulaData::LevelCount; ++level)
        all += BuiltInCompounds(level);
    return all;
}

TEST(FormulaDataTest, ListsHaveTheirRowCounts) {
    // One expected count per level, in level order. The raw table and the parsed record list of a
    // level must have the same length, so no row may be dropped by parsing.
    const int sizes[] = {135, 143, 56, 22};
    for (int level = 0; level < FormulaData::LevelCount; ++level) {
        EXPECT_EQ(BuiltInTable(level).size(), sizes[level]) << level;
        EXPECT_EQ(BuiltInCompounds(level).size(), sizes[level]) << level;
    }
    // Levels outside the valid range, both above and below it, yield empty lists rather than
    // failing.
    EXPECT_TRUE(BuiltInTable(4).isEmpty());
    EXPECT_TRUE(BuiltInCompounds(-1).isEmpty());
    // Language index 0 is German, 1 French and 2 English, as the record names in TellingRecords
    // show. Each language has one component name per symbol and the same number of text rows.
    EXPECT_EQ(FormulaData::ComponentSymbols().size(), 77);
    for (int lang = 0; lang < 3; ++lang) {
        EXPECT_EQ(FormulaData::ComponentNames(lang).size(), 77) << lang;
        EXPECT_EQ(FormulaData::Texts().rowCount(lang), 24) << lang;
    }
    EXPECT_EQ(FormulaData::CationSymbols().size(), 42);
    EXPECT_EQ(FormulaData::AnionSymbols().size(), 38);
}

TEST(FormulaDataTest, EveryRecordHasNineFieldsAndATrailingComma) {
    QSet<QString> formulas;
    const QSet<QString> symbols(FormulaData::ComponentSymbols().begin(),
                                FormulaData::ComponentSymbols().end());
    for (const CompoundRecord& record : AllCompounds()) {
        SCOPED_TRACE(record.text.toStdString());
        // Nine fields, each followed by a comma: formula, three names, two symbols, two valences
        // and the order flag, as in the ZnCl2 line below.
        EXPECT_EQ(record.text.count(QLatin1Char(',')), 9);
        EXPECT_TRUE(record.text.endsWith(QLatin1Char(',')));
        EXPECT_FALSE(record.Formula.isEmpty());
        // Formulas must be unique across all levels, not only within one level.
        EXPECT_FALSE(formulas.contains(record.Formula)) << "formula twice";
        formulas.insert(record.Formula);
        EXPECT_TRUE(symbols.contains(record.Symbol1));
        EXPECT_TRUE(symbols.contains(record.Symbol2));
        // The first valence may be Roman or Arabic, so it goes through ValenceNumber; a result of
        // 0 would mean the text was unreadable.
        EXPECT_GT(FormulaData::ValenceNumber(record.Valence1), 0);
        // The second valence is always an Arabic digit in the built-in tables.
        const int valence2 = record.Valence2.toInt();
        EXPECT_TRUE(valence2 >= 1 && valence2 <= 4);
        EXPECT_TRUE(record.RegularOrder == "1" || record.RegularOrder == "0");
    }
    // 356 is the sum of the per-level counts: 135 + 143 + 56 + 22.
    EXPECT_EQ(formulas.size(), 356);
}

TEST(FormulaDataTest, TellingRecords) {
    // Level 0 begins with ZnCl2. Its trailing comma adds no tenth field, so a name index past the
    // three languages gives an empty string.
    const CompoundRecord zinc = BuiltInCompounds(0).first();
    EXPECT_EQ(zinc.text, "ZnCl2,Zinkchlorid,chlorure de zinc,zinc chloride,Zn,Cl,2,1,1,");
    EXPECT_EQ(zinc.Formula, "ZnCl2");
    EXPECT_EQ(zinc.Name(0), "Zinkchlorid");
    EXPECT_EQ(zinc.Name(1), "chlorure de zinc");
    EXPECT_EQ(zinc.Name(2), "zinc chloride");
    EXPECT_EQ(zinc.Symbol1, "Zn");
    EXPECT_EQ(zinc.Symbol2, "Cl");
    EXPECT_EQ(zinc.Valence1, "2");
    EXPECT_EQ(zinc.Valence2, "1");
    EXPECT_TRUE(zinc.IsRegularOrder());
    EXPECT_EQ(zinc.Name(3), QString());

    // Pinned verbatim: Roman valences, alternative names joined by "oder", "ou" or "or", order-0
    // exceptions, atom groups as symbols, and hydrate formulas containing a dot and a blank.
    const QStringList telling = {
        "Fe2O3,Eisen(III)-oxid,oxyde de fer(III),iron(III) oxide,Fe,O,III,2,1,",
        "CO,Kohlenstoffmonooxid,monoxyde de carbone,carbon monoxide,C,O,II,2,1,",
        "SO2,Schwefel(IV)-oxid oder Schwefeldioxid,oxyde de soufre(IV) ou dioxyde de "
        "soufre,sulfur dioxide or sulfur(IV) oxide,S,O,IV,2,1,",
        "PCl3,Phosphor(III)-chlorid oder Phosphortrichlorid,chlorure de phosphore(III),"
        "phosphorus(III) chloride,P,Cl,III,1,1,",
        "CH4,Methan,méthane,methane,C,H,IV,1,0,",
        "H2Se,Selenwasserstoff,sélénure d'hydrogène,hydrogen selenide,Se,H,II,1,0,",
        "NH4SCN,Ammoniumthiocyanat,thiocyanate d'ammonium,ammonium thiocyanate,NH4,SCN,1,1,1,",
        "Al4C3,Aluminiumcarbid,carbure d'aluminium,aluminium carbide,Al,C,3,4,1,",
        // The full listing spells the French name without the accent.
        "CuSO4.5 H2O,Kupfersulfat-Pentahydrat,sulfate de cuivre(II) pentahydrate,copper(II) "
        "sulfate pentahydrate,Cu,SO4,II,2,1,",
        "CuSO4.H2O,Kupfersulfat-Monohydrat,sulfate de cuivre(II) monohydrate,copper(II) sulfate "
        "monohydrate,Cu,SO4,II,2,1,",
    };
    QStringList all;
    for (int level = 0; level < FormulaData::LevelCount; ++level)
        all += BuiltInTable(level);
    for (const QString& record : telling)
        EXPECT_TRUE(all.contains(record)) << record.toStdString();
    // The level 3 table ends with the monohydrate record, the last entry of the list above.
    EXPECT_EQ(BuiltInTable(3).last(), telling.last());
    // section(',', 0, 0) keeps only the text before the first comma, which is the formula.
    EXPECT_EQ(BuiltInTable(2).first().section(QLatin1Char(','), 0, 0), "V2O5");
}

TEST(FormulaDataTest, ExceptionsAndAlternativeNames) {
    QStringList exceptions;
    QStringList german, french, english;
    for (const CompoundRecord& record : AllCompounds()) {
        // Exceptions are the records whose order flag is "0".
        if (!record.IsRegularOrder())
            exceptions << record.Formula;
        // An alternative name is marked by the separator word with a blank on each side, so words
        // merely containing "or" or "ou" do not count.
        if (record.NameGe.contains(QStringLiteral(" oder ")))
            german << record.Formula;
        if (record.NameFr.contains(QStringLiteral(" ou ")))
            french << record.Formula;
        if (record.NameBr.contains(QStringLiteral(" or ")))
            english << record.Formula;
    }
    EXPECT_EQ(exceptions, QStringList({"CH4", "SiH4", "NH3", "PH3", "H2Se", "H2Te"}));
    EXPECT_EQ(german,
              QStringList({"SO2",  "SO3",  "CBr4", "CCl4", "CF4", "CI4",  "SiBr4", "SiCl4",  "SiF4",
                           "HI",   "HBr",  "PBr3", "PBr5", "NO",  "N2O3", "NO2",   "N2O5",   "P2O3",
                           "P2O5", "PCl3", "PCl5", "PF3",  "PF5", "PI3",  "SF6",   "Ca(OH)2"}));
    EXPECT_EQ(french, QStringList({"SO2", "SO3", "CBr4", "CCl4", "CF4", "CI4", "NO", "Ca(OH)2"}));
    EXPECT_EQ(english, QStringList({"SO2", "SO3", "NO"}));
}

TEST(FormulaDataTest, ValenceNumber) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"1", 1},   {"4", 4},   {"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}, {"V", 5}, {"VI", 6},
        {"VII", 0}, {"iii", 0}, {"", 0},  {"X", 0},  {" 3", 3},  {"2a", 2}, {"0", 0}, {"III ", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormulaData::ValenceNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(FormulaDataTest, ComponentNameLookup) {
    struct Case {
        const char* symbol;
        int lang;
        const char* name;
    };
    const Case cases[] = {
        {"H", 0, "Wasserstoff"},
        {"Cs", 1, "césium"},
        {"Hg", 2, "mercury"},
        {"CN", 0, "Cyano-Gruppe"},
        {"NH4", 1, "groupe ammonium"},
        {"HPO3", 2, "monohydrogen phosphite group"},
        {"SiO3", 0, "Silikat-Gruppe"},
        {"Sn", 1, "étain"},
        // Case counts; an unknown symbol names itself.
        {"cl", 2, "cl"},
        {"Xx", 0, "Xx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormulaData::ComponentName(QString::fromUtf8(c.symbol), c.lang),
                  QString::fromUtf8(c.name))
            << c.symbol;

    // Rows 46 on are atom groups: their names carry the group word of text row 10.
    for (int lang = 0; lang < 3; ++lang) {
        // Row 10 of the text table holds the group word, for example "groupe" in French.
        const QString group = FormulaData::Texts().text(lang, 10);
        const QStringList& names = FormulaData::ComponentNames(lang);
        for (int row = 0; row < names.size(); ++row)
            EXPECT_EQ(names.at(row).contains(group), row >= 46) << lang << ":" << row;
    }
}

TEST(FormulaDataTest, EditorGridsCoverTheCompounds) {
    const QStringList& cations = FormulaData::CationSymbols();
    const QStringList& anions = FormulaData::AnionSymbols();
    // Both grid lists are pinned at their ends, and every symbol they offer must exist among the
    // component symbols.
    EXPECT_EQ(cations.first(), "Ag");
    EXPECT_EQ(cations.last(), "Zn");
    EXPECT_EQ(anions.first(), "Br");
    EXPECT_EQ(anions.last(), "SO4");
    for (const QString& symbol : cations + anions)
        EXPECT_TRUE(FormulaData::ComponentSymbols().contains(symbol)) << symbol.toStdString();

    // Every compound can be built from the grids, except the hydrogen
    // carbonates: HCO3 is not offered as an anion.
    QStringList unbuildable;
    for (const CompoundRecord& record : AllCompounds()) {
        // The first symbol of every compound must be offered as a cation.
        EXPECT_TRUE(cations.contains(record.Symbol1)) << record.Formula.toStdString();
        if (!anions.contains(record.Symbol2))
            unbuildable << record.Formula;
    }
    EXPECT_EQ(unbuildable, QStringList({"NaHCO3", "LiHCO3", "KHCO3"}));
}

TEST(FormulaDataTest, RecordFieldsFromHandMadeLines) {
    const CompoundRecord noComma = CompoundRecord::FromText(
        QStringLiteral("ZnO,Zinkoxid,oxyde de zinc,zinc oxide,Zn,O,2,2,1"));
    // Without a trailing comma the last field is still read.
    EXPECT_EQ(noComma.RegularOrder, "1");
    EXPECT_EQ(noComma.Symbol2, "O");

    const CompoundRecord shortLine = CompoundRecord::FromText(QStringLiteral("ZnO,Zinkoxid"));
    // Fields missing from a short line come out empty.
    EXPECT_EQ(shortLine.NameGe, "Zinkoxid");
    EXPECT_EQ(shortLine.NameFr, QString());
    EXPECT_EQ(shortLine.RegularOrder, QString());

    // A line without any comma yields no formula, the same as an empty line.
    EXPECT_EQ(CompoundRecord::FromText(QStringLiteral("Z")).Formula, QString());
    EXPECT_EQ(CompoundRecord::FromText(QString()).Formula, QString());
}

TEST(FormulaDataTest, TextRowsKeepTheirBlanks) {
    // The rows keep leading and trailing blanks because questions and messages are built by
    // joining them; row 19 is a single blank. The French text has a no-break space before the
    // colon.
    const TextTable& texts = FormulaData::Texts();
    EXPECT_EQ(texts.text(0, 0), "Das Symbol für ");
    EXPECT_EQ(texts.text(2, 16), "What is the chemical formula of a compound containing");
    EXPECT_EQ(texts.text(2, 18), " the ");
    EXPECT_EQ(texts.text(2, 19), " ");
    EXPECT_EQ(texts.text(2, 20), " and");
    EXPECT_EQ(
        texts.text(1, 22),
        QString::fromUtf8("Établissez la formule chimique du corps pur composé suivant\u00a0: "));
    EXPECT_EQ(texts.text(0, 23), " auf!");
    EXPECT_EQ(texts.text(1, 10), "groupe");
}

} // namespace
