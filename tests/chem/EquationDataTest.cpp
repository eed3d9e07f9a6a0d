/*
 * Checks the built-in equation data against fixed expectations. The data are a formula list with
 * names in three languages, a text table, the element symbols the checker accepts, and equation
 * lists for four levels in the SettingUp and Balancing modules. Lookups are case-sensitive, and
 * they return -1 or an empty result outside their ranges. Each level list is checked for its
 * counts and its content, including rows stored twice or with odd spacing. Every built-in equation
 * is also split with FormulasOf to show that each formula has a name row and each symbol in it is
 * known.
 */
#include "chem/EquationData.h"
#include "app/BuiltInData.h"

#include "support/Formulas.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

using EquationData::BuiltInLevelList;

TEST(EquationDataTest, ListsHaveTheirRowCounts) {
    // The formula list and each language's name list have 338 rows each, so one row index picks a
    // formula and its names together.
    EXPECT_EQ(EquationData::Formulas().size(), 338);
    for (int lang = 0; lang < 3; ++lang) {
        EXPECT_EQ(EquationData::Names(lang).size(), 338) << lang;
        EXPECT_EQ(EquationData::Texts().rowCount(lang), 35) << lang;
    }
    // Three name sublists, one per language. Language 3 has none and yields an empty list.
    EXPECT_EQ(BuiltInData::sublistCount(QStringLiteral("FrmErnEqnData"), QStringLiteral("LstNom")),
              3);
    EXPECT_TRUE(EquationData::Names(3).isEmpty());
    EXPECT_EQ(EquationData::ElementSymbols().size(), 109);

    // Row counts for levels 0 to 3. Level 4 and level -1 are out of range and give empty lists.
    const int settingUp[] = {78, 211, 118, 41};
    const int balancing[] = {113, 192, 102, 42};
    for (int level = 0; level < EquationData::LevelCount; ++level) {
        EXPECT_EQ(BuiltInLevelList(EquationModule::SettingUp, level).size(), settingUp[level]);
        EXPECT_EQ(BuiltInLevelList(EquationModule::Balancing, level).size(), balancing[level]);
    }
    EXPECT_TRUE(BuiltInLevelList(EquationModule::Balancing, 4).isEmpty());
    EXPECT_TRUE(BuiltInLevelList(EquationModule::SettingUp, -1).isEmpty());
}

TEST(EquationDataTest, TellingNameRows) {
    struct Row {
        int row;
        const char* formula;
        const char* german;
        const char* french;
        const char* english;
    };
    // The rows run from the first (0) to the last (337), so an offset between formulas and names
    // would show.
    const Row rows[] = {
        {0, "Ag", "Silber", "argent", "silver"},
        {13, "AsH3", "Arsen(III)-hydrid", "hydrure d'arsenic(III)", "arsenic(III) hydride"},
        {32, "C2H6O", "Ethanol", "éthanol", "ethanol"},
        {60, "Ce(SO4)2", "Cer(IV)-sulfat", "sulfate de cérium(IV)", "cerium(IV) sulfate"},
        {112, "HF", "Fluorwasserstoff", "fluorure d'hydrogène", "hydrogen fluoride"},
        {119, "HNO2", "Salpetrige Säure", "acide nitreux", "nitrous acid"},
        {209, "Na2S2O3", "Natriumthiosulfat", "thiosulfate de sodium", "sodium thiosulfate"},
        {337, "ZnSO4", "Zinksulfat", "sulfate de zinc", "zinc sulfate"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(EquationData::Formulas().at(r.row), QString::fromUtf8(r.formula));
        EXPECT_EQ(EquationData::Names(0).at(r.row), QString::fromUtf8(r.german));
        EXPECT_EQ(EquationData::Names(1).at(r.row), QString::fromUtf8(r.french));
        EXPECT_EQ(EquationData::Names(2).at(r.row), QString::fromUtf8(r.english));
    }
}

TEST(EquationDataTest, NameLookupTakesFirstRowAndGasNameTheNext) {
    struct Case {
        const char* formula;
        bool gasName;
        int row;
        const char* english;
    };
    // NameRow returns the first row holding the formula. With gasName set, it moves on to the next
    // row only if that row holds the same formula. HCl sits at 113 and 114, so gasName picks 114.
    const Case cases[] = {
        {"HCl", false, 113, "hydrochloric acid"},
        {"HCl", true, 114, "hydrogen chloride"},
        {"HI", true, 118, "hydrogen iodide"},
        // The marker only moves to a next row holding the same formula.
        {"S", true, 224, "sulfur"},
        {"H2O", true, 103, "water"},
        // Stored twice but not consecutively: the first row always serves.
        {"Ca3(PO4)2", false, 53, "calcium phosphate"},
        {"Ca3(PO4)2", true, 53, "calcium phosphate"},
        {"ZnSO4", true, 337, "zinc sulfate"}, // last row: no next row to move to
        {"hcl", false, -1, ""},
        {"", false, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(EquationData::NameRow(QString::fromUtf8(c.formula), c.gasName), c.row);
        EXPECT_EQ(EquationData::FormulaName(QString::fromUtf8(c.formula), 2, c.gasName),
                  QString::fromUtf8(c.english));
    }
    // The same rows serve German and French. An unknown language index, here 5, gives an empty
    // name.
    EXPECT_EQ(EquationData::FormulaName(QStringLiteral("HCl"), 0, true), "Chlorwasserstoff");
    EXPECT_EQ(EquationData::FormulaName(QStringLiteral("HCl"), 1, false), "acide chlorhydrique");
    EXPECT_EQ(EquationData::FormulaName(QStringLiteral("HCl"), 5, false), QString());
}

TEST(EquationDataTest, ElementSymbolsAreTheElementTableFollowedBySixMore) {
    // The text before the first comma of each of the 103 element records is taken as its symbol.
    QStringList expected;
    for (const QString& record :
         BuiltInData::list(QStringLiteral("FrmElmData"), QStringLiteral("LstAllData")))
        expected << record.section(QLatin1Char(','), 0, 0);
    ASSERT_EQ(expected.size(), 103);
    // Six symbols are appended after the table, making the 109 counted above.
    expected << "Rf"
             << "Db"
             << "Sg"
             << "Bh"
             << "Hs"
             << "Mt";
    EXPECT_EQ(EquationData::ElementSymbols(), expected);

    // Lr comes from the table and Mt from the appended six. Ds is in neither, and lowercase cl
    // fails because matching is case-sensitive.
    EXPECT_TRUE(EquationData::IsElementSymbol(QStringLiteral("Mt")));
    EXPECT_TRUE(EquationData::IsElementSymbol(QStringLiteral("Lr")));
    EXPECT_FALSE(EquationData::IsElementSymbol(QStringLiteral("cl")));
    EXPECT_FALSE(EquationData::IsElementSymbol(QStringLiteral("Ds")));
}

TEST(EquationDataTest, EveryBuiltInEquationUsesNamedFormulasAndKnownElements) {
    for (EquationModule module : {EquationModule::SettingUp, EquationModule::Balancing}) {
        for (int level = 0; level < EquationData::LevelCount; ++level) {
            for (const QString& equation : BuiltInLevelList(module, level)) {
                SCOPED_TRACE(equation.toStdString());
                // Exactly one arrow, with a blank on each side.
                EXPECT_EQ(equation.count(QStringLiteral(" -> ")), 1);
                const QStringList formulas = FormulasOf(equation);
                EXPECT_GE(formulas.size(), 2);
                EXPECT_LE(formulas.size(), 8);
                for (const QString& formula : formulas) {
                    EXPECT_GE(EquationData::NameRow(formula, false), 0) << formula.toStdString();
                    // Every capital letter starts an element symbol the checker knows.
                    for (qsizetype i = 0; i < formula.size(); ++i) {
                        if (!formula.at(i).isUpper())
                            continue;
                        QString symbol(formula.at(i));
                        // A capital letter followed by one lowercase letter is one symbol, so
                        // "Ca(OH)2" yields Ca, O and H.
                        if (i + 1 < formula.size() && formula.at(i + 1).isLower())
                            symbol += formula.at(i + 1);
                        EXPECT_TRUE(EquationData::IsElementSymbol(symbol)) << symbol.toStdString();
                    }
                }
            }
        }
    }
}

TEST(EquationDataTest, LevelListsKeepStoredRows) {
    const QStringList& easy = BuiltInLevelList(EquationModule::SettingUp, 0);
    // First rows are compared verbatim, including any trailing letter after the last formula.
    EXPECT_EQ(easy.first(), "2 H2O2 -> 2 H2O + O2");
    EXPECT_EQ(BuiltInLevelList(EquationModule::Balancing, 2).first(),
              "2 NH3 + 3 Cl2 -> N2 + 6 HClx");
    EXPECT_EQ(BuiltInLevelList(EquationModule::Balancing, 3).first(),
              "3 Ag + 4 HNO3 -> 3 AgNO3 + 2 H2O + NO");

    // Rows stored with the blank after "+" missing stay as stored.
    for (EquationModule module : {EquationModule::SettingUp, EquationModule::Balancing}) {
        QStringList all;
        for (int level = 0; level < EquationData::LevelCount; ++level)
            all += BuiltInLevelList(module, level);
        EXPECT_TRUE(all.contains(QStringLiteral("P2O3 +3 H2O -> 2 H3PO3")));
        EXPECT_TRUE(all.contains(QStringLiteral("2 H3PO4 +3 Mg -> Mg3(PO4)2 + 3 H2")));
        // FormulasOf still separates "+3 H2O" into the formula H2O.
        EXPECT_EQ(FormulasOf(QStringLiteral("P2O3 +3 H2O -> 2 H3PO3")),
                  QStringList({"P2O3", "H2O", "H3PO3"}));
        // Rows listed twice in one level stay twice: they are drawn twice as often.
        EXPECT_EQ(BuiltInLevelList(module, 1).count(
                      QStringLiteral("2 HNO3 + Ba(OH)2 -> Ba(NO3)2 + 2 H2O")),
                  2);
        EXPECT_EQ(BuiltInLevelList(module, 2).count(
                      QStringLiteral("2 H3PO4 + 3 Ca(OH)2 -> Ca3(PO4)2 + 6 H2O")),
                  2);
        // Distinct equations across all four levels: 445 in Balancing and 444 in SettingUp.
        // Duplicates count once here.
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(),
                  module == EquationModule::Balancing ? 445 : 444);
    }

    // The setting-up module's easy equations are all easy in the balancing module too.
    const QStringList& balancingEasy = BuiltInLevelList(EquationModule::Balancing, 0);
    // Each SettingUp level-0 equation must appear in Balancing level 0.
    for (const QString& equation : easy)
        EXPECT_TRUE(balancingEasy.contains(equation)) << equation.toStdString();
    EXPECT_TRUE(BuiltInLevelList(EquationModule::Balancing, 3)
                    .contains(QStringLiteral("4 C2H6 + 2 H2O -> 7 CH4 + CO2")));

    const QStringList markers = {"H2 + F2 -> 2 HFx", "Cl2 + H2S -> 2 HCl + Sx",
                                 "2 NH3 + 3 Cl2 -> N2 + 6 HClx"};
    // Each of these rows must appear at some SettingUp level, exactly as written.
    for (const QString& equation : markers) {
        bool found = false;
        for (int level = 0; level < EquationData::LevelCount; ++level)
            found = found || BuiltInLevelList(EquationModule::SettingUp, level).contains(equation);
        EXPECT_TRUE(found) << equation.toStdString();
    }
}

TEST(EquationDataTest, TextRowsKeepTheirBlanks) {
    // text takes the language first and the row second, so text(2, 0) is English row 0.
    const TextTable& texts = EquationData::Texts();
    // Leading and trailing blanks are kept, not trimmed. Row 34 is " teilbar!" in German but only
    // "!" in English.
    EXPECT_EQ(texts.text(2, 0), "The coefficient for ");
    EXPECT_EQ(texts.text(0, 1), " ist ");
    EXPECT_EQ(texts.text(1, 3), QString::fromUtf8("\u202f!¥(Ceci vous coûte 1 point)"));
    EXPECT_EQ(texts.text(0, 6), "Wortgleichung: ");
    EXPECT_EQ(texts.text(1, 31), QString::fromUtf8("Les nombres d'atomes de l'élément "));
    EXPECT_EQ(texts.text(0, 34), " teilbar!");
    EXPECT_EQ(texts.text(2, 34), "!");
}

} // namespace
