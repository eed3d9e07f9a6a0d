/*
 * Checks the raw built-in tables behind the reaction module. It covers the row count of each named
 * list under one data key, the layout of the main equation list as contiguous blocks by type, and
 * the level-max list as a type-sorted subset of the main list. It also checks that every formula
 * has a compound name and, for level max, an ion table row. Ion table rows are checked for
 * neutrality through ChargeValue, which keeps only the size of a charge. The type texts in each of
 * the three language columns are split at the arrow and at the plus signs.
 */
#include "modules/reactions/ReactionData.h"
#include "app/BuiltInData.h"
#include "app/TextTable.h"

#include <QRegularExpression>

#include "support/Formulas.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The data key shared by most lists checked in this file.
const QString Tip = QStringLiteral("FrmTipData");

TEST(ReactionData, EveryListHasItsRowCount) {
    struct Case {
        const char* key;
        qsizetype rows;
    };
    // Lists under the same key need not have equal lengths: the level-max lists have 148 equation
    // rows but only 146 or 145 rows in the other columns.
    for (const Case& c : {Case{"LstGleichung", 347}, Case{"LstArt", 347}, Case{"LstLvl3Glch", 148},
                          Case{"LstLvl3Art", 148}, Case{"LstLvl3Form", 146}, Case{"LstLvl3KF", 146},
                          Case{"LstLvL3KK", 146}, Case{"LstLvl3KC", 145}, Case{"LstLvl3AF", 145},
                          Case{"LstLvl3AK", 145}, Case{"LstLvl3AC", 145}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BuiltInData::list(Tip, QLatin1String(c.key)).size(), c.rows);
    }
    // The text table has three language sublists, and each must have 35 rows.
    ASSERT_EQ(BuiltInData::sublistCount(Tip, QStringLiteral("LstRtext")), 3);
    for (int lang = 0; lang < 3; ++lang)
        EXPECT_EQ(TextTable(Tip).rowCount(lang), 35);
}

TEST(ReactionData, EquationsAreGroupedByType) {
    struct Group {
        int first, last;
        const char* firstEquation;
        const char* lastEquation;
    };
    // Each entry gives the first and last row of one type and the equation texts at both ends. The
    // ranges run on from 0 to 346 without gaps, so a moved row changes either a type or an end
    // text.
    const Group groups[ReactionData::TypeCount] = {
        {0, 20, "4 Li + O2 -> 2 Li2O", "4 Cr + 3 O2 -> 2 Cr2O3"},
        {21, 29, "2 C + O2 -> 2 CO", "2 S + 3 O2 -> 2 SO3"},
        {30, 39, "Na2O + H2O -> 2 NaOH", "BaO + H2O -> Ba(OH)2"},
        {40, 46, "CO2 + H2O -> H2CO3", "N2O3 + H2O -> 2 HNO2"},
        {47, 161, "HCl + LiOH -> LiCl + H2O", "H3PO4 + Al(OH)3 -> AlPO4 + 3 H2O"},
        {162, 177, "2 HCl + Mg -> MgCl2 + H2", "2 H3PO4 + 2 Al -> 2 AlPO4 + 3 H2"},
        {178, 207, "CO2 + 2 NaOH -> Na2CO3 + H2O", "P2O5 + 3 Sr(OH)2 -> Sr3(PO4)2 + 3 H2O"},
        {208, 240, "CuO + 2 HCl -> CuCl2 + H2O", "Al2O3 + 3 H2SO4 -> Al2(SO4)3 + 3 H2O"},
        {241, 326, "H2SO4 + 2 LiCl -> 2 HCl + Li2SO4", "H2SO4 + KNO2 -> HNO2 + KHSO4"},
        {327, 346, "2 LiOH + CuSO4 -> Cu(OH)2 + Li2SO4", "4 KOH + Pb(NO3)4 -> Pb(OH)4 + 4 KNO3"},
    };
    const QVector<TypedEquation>& equations = ReactionData::Get().equations();
    ASSERT_EQ(equations.size(), 347);
    for (int type = 0; type < ReactionData::TypeCount; ++type) {
        SCOPED_TRACE(type);
        const Group& g = groups[type];
        // Every row inside the range must carry the type, not just the two end rows.
        for (int row = g.first; row <= g.last; ++row)
            EXPECT_EQ(equations.at(row).type, type) << row;
        EXPECT_EQ(equations.at(g.first).equation, g.firstEquation);
        EXPECT_EQ(equations.at(g.last).equation, g.lastEquation);
    }
    // Kept as stored: the "+" glued to the coefficient.
    EXPECT_EQ(equations.at(174).equation, "2 H3PO4 +3 Mg -> Mg3(PO4)2 + 3 H2");
}

TEST(ReactionData, LevelMaxEquationsByType) {
    const QVector<TypedEquation>& equations = ReactionData::Get().levelMaxEquations();
    ASSERT_EQ(equations.size(), 148);
    std::map<int, int> counts;
    // Starting at 0 and requiring each type to be at least the one before means the list must be
    // sorted by type.
    int previous = 0;
    for (const TypedEquation& e : equations) {
        EXPECT_GE(e.type, previous) << e.equation.toStdString();
        previous = e.type;
        ++counts[e.type];
    }
    // No type below 4 and no type 8 occurs, and 84 + 9 + 9 + 28 + 18 = 148 rows.
    EXPECT_EQ(counts, (std::map<int, int>{{4, 84}, {5, 9}, {6, 9}, {7, 28}, {9, 18}}));
    EXPECT_EQ(equations.first().equation, "HCl + LiOH -> LiCl + H2O");
    EXPECT_EQ(equations.last().equation, "4 KOH + Pb(NO3)4 -> Pb(OH)4 + 4 KNO3");
}

TEST(ReactionData, EveryLevelMaxEquationIsAlsoInTheMainList) {
    QStringList all;
    for (const TypedEquation& e : ReactionData::Get().equations())
        all.append(e.equation);
    for (const TypedEquation& e : ReactionData::Get().levelMaxEquations()) {
        // indexOf gives the first matching row, so if an equation appeared twice in the main list,
        // only the type of its first copy would be compared.
        const int row = static_cast<int>(all.indexOf(e.equation));
        ASSERT_GE(row, 0) << e.equation.toStdString();
        EXPECT_EQ(ReactionData::Get().equations().at(row).type, e.type);
    }
}

TEST(ReactionData, EveryFormulaHasANameInTheCompoundTable) {
    const QStringList& names =
        BuiltInData::list(QStringLiteral("FrmErnEqnData"), QStringLiteral("LstFormel"));
    ASSERT_FALSE(names.isEmpty());
    const ReactionData& data = ReactionData::Get();
    for (const auto* list : {&data.equations(), &data.levelMaxEquations()}) {
        for (const TypedEquation& e : *list) {
            SCOPED_TRACE(e.equation.toStdString());
            // FormulasOf splits an equation into its formulas without coefficients, and each must
            // appear verbatim in the name list.
            const QStringList formulas = FormulasOf(e.equation);
            // Types 0 to 3 have three parts, types 4 to 9 four.
            EXPECT_EQ(formulas.size(), e.type < 4 ? 3 : 4);
            for (const QString& f : formulas)
                EXPECT_TRUE(names.contains(f)) << f.toStdString();
        }
    }
}

TEST(ReactionData, EveryLevelMaxFormulaHasAnIonTableRow) {
    const ReactionData& data = ReactionData::Get();
    for (const TypedEquation& e : data.levelMaxEquations()) {
        for (const QString& f : FormulasOf(e.equation))
            EXPECT_GE(data.IonTableRow(f), 0)
                << f.toStdString() << " in " << e.equation.toStdString();
    }
    // IonTableRow gives the index into the ion table, or -1 when a formula has no row, as for
    // P2O5.
    EXPECT_EQ(data.IonTableRow("NaCN"), 30);
    EXPECT_EQ(data.IonTableRow("P2O5"), -1);
}

// Gives the size of a charge without its sign: "" gives 0, "+" gives 1 and "3+" gives 3. The test
// compares cation and anion totals directly, so the sign is not needed.
int ChargeValue(const QString& charge) {
    if (charge.isEmpty())
        return 0;
    return charge.size() == 1 ? 1 : charge.left(charge.size() - 1).toInt();
}

TEST(ReactionData, IonTableRowsAreConsistent) {
    const QVector<DissolvedIons>& table = ReactionData::Get().ionTable();
    ASSERT_EQ(table.size(), 146);
    for (const DissolvedIons& row : table) {
        SCOPED_TRACE(row.formula.toStdString());
        // Rows that form ions need a positive cation and a negative anion. Rows that do not form
        // ions keep a count text of "1" and leave the charge and anion columns empty.
        if (row.formsIons()) {
            EXPECT_TRUE(row.cationCharge.endsWith('+'));
            EXPECT_TRUE(row.anionCharge.endsWith('-'));
            // A formula unit is neutral.
            EXPECT_EQ(row.cationCount * ChargeValue(row.cationCharge),
                      row.anionCount * ChargeValue(row.anionCharge));
        } else {
            EXPECT_EQ(row.cationCountText, "1");
            EXPECT_EQ(row.cationCharge, "");
            EXPECT_EQ(row.anionFormula, "");
            EXPECT_EQ(row.anionCountText, "");
            EXPECT_EQ(row.anionCharge, "");
        }
    }
    const ReactionData& data = ReactionData::Get();
    // These spot checks pin single rows, such as 2 H with SO4 2- and 2 cations of charge 3+ with 3
    // anions, to known values.
    const DissolvedIons& acid = table.at(data.IonTableRow("H2SO4"));
    EXPECT_EQ(acid.cationFormula, "H");
    EXPECT_EQ(acid.cationCountText, "2");
    EXPECT_EQ(acid.anionFormula, "SO4");
    EXPECT_EQ(acid.anionCharge, "2-");
    const DissolvedIons& salt = table.at(data.IonTableRow("Al2(SO4)3"));
    EXPECT_EQ(salt.cationCountText, "2");
    EXPECT_EQ(salt.cationCharge, "3+");
    EXPECT_EQ(salt.anionCount, 3);
    EXPECT_FALSE(table.at(data.IonTableRow("H2O")).formsIons());
    // The last compound has entries only in the formula and cation columns.
    EXPECT_EQ(table.last().formula, "Pb(OH)4");
    EXPECT_FALSE(table.last().formsIons());
}

TEST(ReactionData, TypeTextsSplitIntoTheirParts) {
    const TextTable texts(Tip);
    for (int lang = 0; lang < 3; ++lang) {
        for (int type = 0; type < ReactionData::TypeCount; ++type) {
            const QString text = texts.text(lang, type);
            SCOPED_TRACE(text.toStdString());
            // A position above 0 requires text before the arrow, not only its presence.
            const auto arrow = text.indexOf(" -> ");
            ASSERT_GT(arrow, 0);
            EXPECT_EQ(text.left(arrow).count(" + "), 1);
            // mid(arrow) keeps the arrow, so this counts the " + " on the product side: none for
            // types below 4 and one for the others.
            EXPECT_EQ(text.mid(arrow).count(" + "), type < 4 ? 0 : 1);
        }
    }
    EXPECT_EQ(texts.text(2, 9), "Strong base + salt 1 -> precipitate + salt 2");
    // Rows past the type texts hold other strings. Row 21 of language 1 is the title the formula
    // check uses in that language.
    EXPECT_EQ(texts.text(1, 21), "Attention\u202f!");
}

} // namespace
