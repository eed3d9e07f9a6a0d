#include "app/BuiltInData.h"
#include "app/TextTable.h"
#include "modules/atoms/ParticleTable.h"

#include <gtest/gtest.h>

namespace {

const QString Iso = QStringLiteral("FrmIsodata");

TEST(AtomData, EveryListHasItsRowCount) {
    struct Case {
        const char* key;
        qsizetype rows;
    };
    for (const Case& c :
         {Case{"LstElem", 87}, Case{"LstCharge", 87}, Case{"LstRom", 86}, Case{"LstAnionS", 6}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BuiltInData::list(Iso, QLatin1String(c.key)).size(), c.rows);
    }
    struct Nested {
        const char* key;
        qsizetype ge, fr, br;
    };
    for (const Nested& c : {Nested{"LstNom", 87, 87, 87}, Nested{"LstAnion", 6, 6, 6},
                            Nested{"LstRtext", 84, 84, 84}}) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(BuiltInData::sublistCount(Iso, QLatin1String(c.key)), 3);
        EXPECT_EQ(BuiltInData::sublist(Iso, QLatin1String(c.key), 0).size(), c.ge);
        EXPECT_EQ(BuiltInData::sublist(Iso, QLatin1String(c.key), 1).size(), c.fr);
        EXPECT_EQ(BuiltInData::sublist(Iso, QLatin1String(c.key), 2).size(), c.br);
    }
}

TEST(AtomData, AtomsComeFirstThenIons) {
    const ParticleTable& table = ParticleTable::Get();
    ASSERT_EQ(table.rowCount(), 87);
    for (int i = 0; i < table.rowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.row(i).isIon(), i >= ParticleTable::FirstIonRow);
        EXPECT_EQ(table.row(i).names.size(), 3);
        EXPECT_FALSE(table.row(i).name(2).isEmpty());
    }
}

TEST(AtomData, TellingRowsAreKeptAsStored) {
    const ParticleTable& table = ParticleTable::Get();
    // The last particle has no stored suffix and reads an empty one.
    EXPECT_EQ(table.row(86).symbol, "Cd");
    EXPECT_EQ(table.row(86).charge, "+2");
    EXPECT_EQ(table.row(86).roman, "");
    EXPECT_EQ(table.row(85).roman, "(IV)");
    // The cobalt atom and its ions are spelt differently in French.
    EXPECT_EQ(table.row(41).name(1), QString::fromUtf8("cobalt"));
    EXPECT_EQ(table.row(82).name(1), "cobalt");
    EXPECT_EQ(table.row(83).name(1), "cobalt");
    EXPECT_EQ(table.row(50).name(1), QString::fromUtf8("tungstène"));
    EXPECT_EQ(table.row(50).name(2), "tungsten");
    EXPECT_EQ(table.row(72).symbol, "Cr");
    EXPECT_EQ(table.row(72).charge, "+3");
    EXPECT_EQ(table.row(72).roman, "(III)");
    EXPECT_EQ(table.row(66).charge, "-2");
    EXPECT_TRUE(table.row(87).symbol.isEmpty());
    EXPECT_TRUE(table.row(-1).symbol.isEmpty());
}

TEST(AtomData, AnionNames) {
    const ParticleTable& table = ParticleTable::Get();
    EXPECT_EQ(table.AnionName("O", 0), "Oxid");
    EXPECT_EQ(table.AnionName("S", 1), "sulfure");
    EXPECT_EQ(table.AnionName("I", 2), "iodide");
    EXPECT_EQ(table.AnionName("Fe", 0), "");
    EXPECT_EQ(table.AnionName("O", 3), "");
}

// French has no word for row 78; its row is there and empty, so that the rows
// added after it stand at the same place in every language.
TEST(AtomData, FrenchTextTableLeavesTheArticleRowEmpty) {
    const TextTable texts(Iso);
    EXPECT_EQ(texts.rowCount(1), texts.rowCount(0));
    EXPECT_EQ(texts.text(1, 78), "");
    EXPECT_EQ(texts.text(0, 78), "Das ");
    EXPECT_EQ(texts.text(2, 78), "The ");
    // The words around an ion name, empty where the language does not use them.
    EXPECT_EQ(texts.text(0, 61), "");
    EXPECT_EQ(texts.text(1, 61), "ion ");
    EXPECT_EQ(texts.text(1, 62), "");
    EXPECT_EQ(texts.text(2, 62), " ion");
    EXPECT_EQ(texts.text(0, 38), QString::fromUtf8(" Elektronen ¥(Ladung der Hülle = "));
}

} // namespace
