/*
 * Checks the built-in element table and its helpers: record and level counts, the shape of each
 * comma-separated record, the grid order by atomic number, decoding of sample records, language
 * text rows and the mapping from a record's picture index to a picture entry. Each test reads
 * static data only, so none needs a fixture.
 */
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "support/LanguageState.h"
#include "support/RowName.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(ElementData, TablesHaveTheirCounts) {
    EXPECT_EQ(ElementData::AllData().size(), 103);
    // Four level counts, the last of them covering all 103 records.
    EXPECT_EQ(ElementData::DefaultLevels(), (QStringList{"34", "41", "67", "103"}));
    EXPECT_EQ(ElementData::GridOrder().size(), 103);
    const TextTable text(QStringLiteral("FrmElmData"));
    for (int lang = 0; lang < 3; ++lang)
        EXPECT_EQ(text.rowCount(lang), 71) << lang;
}

TEST(ElementData, EveryRecordHasTwelveFieldsAndATrailingComma) {
    for (const QString& record : ElementData::AllData()) {
        // Twelve commas with the last at the end make twelve fields and nothing after the final
        // comma.
        EXPECT_EQ(record.count(u','), 12) << record.toStdString();
        EXPECT_TRUE(record.endsWith(u',')) << record.toStdString();
        // RecordField counts from 1 here: field 12 is the last filled one, and field 13 would lie
        // past the trailing comma.
        EXPECT_EQ(RecordField(record, 13), QString()) << record.toStdString();
        EXPECT_FALSE(RecordField(record, 12).isEmpty()) << record.toStdString();
    }
}

TEST(ElementData, GridHoldsEveryElementOnceInAtomicNumberOrderWithHfToHgLast) {
    const QStringList& grid = ElementData::GridOrder();
    EXPECT_EQ(QSet<QString>(grid.begin(), grid.end()).size(), 103);
    QList<int> z;
    for (const QString& symbol : grid) {
        const int row = ElementData::RowOfSymbol(symbol);
        ASSERT_GE(row, 0) << symbol.toStdString();
        z.append(ElementRecord::Decode(ElementData::AllData().at(row)).atomicNumber);
    }
    QList<int> expected;
    // Expected order: atomic numbers 1–71, then 81–103, with 72–80 last, so 72 follows 103.
    for (int i = 1; i <= 71; ++i)
        expected << i;
    for (int i = 81; i <= 103; ++i)
        expected << i;
    for (int i = 72; i <= 80; ++i)
        expected << i;
    EXPECT_EQ(z, expected);
}

TEST(ElementData, TellingRecords) {
    const QStringList& all = ElementData::AllData();
    EXPECT_EQ(all.first(), "H,1,1,Wasserstoff,hydrogène,hydrogen,1,2,1,I,0,36,");
    const ElementRecord la = ElementRecord::Decode(all.at(ElementData::RowOfSymbol("La")));
    const ElementRecord ac = ElementRecord::Decode(all.at(ElementData::RowOfSymbol("Ac")));
    EXPECT_EQ(la.group, "9");
    EXPECT_EQ(ac.group, "9");
    // NumberValue reads no roman numeral: "VIII" gives 0.
    EXPECT_EQ(NumberValue("VIII"), 0);
    const ElementRecord ga = ElementRecord::Decode(all.at(ElementData::RowOfSymbol("Ga")));
    EXPECT_EQ(ga.names[2], "gallium");
    // An unknown symbol gives −1.
    EXPECT_EQ(ElementData::RowOfSymbol("Xx"), -1);

    QStringList liquids, gases;
    int noPicture = 0, radioactivePicture = 0, gasPicture = 0;
    // Liquids and gases are collected in table order; the three picture counters count records
    // with no picture, index 35 and index 36.
    for (const QString& r : all) {
        const ElementRecord e = ElementRecord::Decode(r);
        if (e.stateOfMatter == ElementRecord::Liquid)
            liquids << e.symbol;
        if (e.stateOfMatter == ElementRecord::Gas)
            gases << e.symbol;
        noPicture += e.pictureIndex == -1;
        radioactivePicture += e.pictureIndex == 35;
        gasPicture += e.pictureIndex == 36;
    }
    EXPECT_EQ(liquids, (QStringList{"Br", "Hg"}));
    EXPECT_EQ(gases.size(), 11);
    EXPECT_EQ(noPicture, 24);
    EXPECT_EQ(radioactivePicture, 21);
    EXPECT_EQ(gasPicture, 9);
}

TEST(ElementData, TextRowsKeepTheirBlanks) {
    // Blanks at either end of a text row survive, both leading and trailing.
    EXPECT_EQ(ElementData::Text(StateIn(0), 66), " ein!");
    EXPECT_EQ(ElementData::Text(StateIn(1), 16), " se trouve dans la période ");
    const AppState state = StateIn(2);
    EXPECT_EQ(ElementData::Text(state, 65), "Problem:");
    EXPECT_EQ(ElementData::Text(state, 67),
              "Enter the name and some properties of the element with the following symbol: ");
}

struct PictureRow {
    const char* name;
    int index; // the record's picture index
    int lang;
    int entry; // the picture shown
};

class SamplePictureEntries : public testing::TestWithParam<PictureRow> {};

TEST_P(SamplePictureEntries, FollowTheIndexAndTheGasPictureTheLanguage) {
    // Worked: index −1 gives entry 0, any other index except 36 gives index + 1 (35 → 36, 39 → 40,
    // 52 → 53), and 36 gives 37 + lang, one entry per language.
    EXPECT_EQ(SamplePictureEntry(GetParam().index, GetParam().lang), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SamplePictureEntries,
    testing::Values(PictureRow{"NoPicture", -1, 0, 0}, PictureRow{"First", 0, 2, 1},
                    PictureRow{"LastBeforeTheGas", 35, 1, 36}, PictureRow{"GasGerman", 36, 0, 37},
                    PictureRow{"GasFrench", 36, 1, 38}, PictureRow{"GasEnglish", 36, 2, 39},
                    PictureRow{"AfterTheGas", 39, 0, 40}, PictureRow{"Last", 52, 2, 53}),
    RowName());
