/*
 * Tests FormulaLevelSet, the four working lists of formula records, and FormulaLevelFile, which
 * reads and writes them as a "ForData" file and checks single records. A file is the header line
 * followed by one block per level. Each block is a count line and then that many comma-separated
 * records. The helpers build such lines and LineFile writes them, so reading is tested on
 * hand-made input. Refused reads run as a parameterised suite that checks the set is left as it
 * was, and the last tests compare records with the formulas their valences give, including older
 * built-in records that the reader mends.
 */
#include "FormulaTestSupport.h"

#include "app/LineFile.h"
#include "support/RowName.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList Block(int count, const QStringList& records) {
    // The count comes first on its own line, as the reader expects before each level's records.
    return QStringList{QString::number(count)} + records;
}

// A file of the four built-in tables, level 3 replaced by the lines given.
QStringList FileWithLevel3(const QStringList& level3) {
    QStringList lines{"ForData"};
    // Levels 0 to 2 are copied in full, so only the lines given for level 3, its count line
    // included, can make a read fail.
    for (int level = 0; level < 3; ++level)
        lines += Block(static_cast<int>(FormulaData::BuiltInTable(level).size()),
                       FormulaData::BuiltInTable(level));
    return lines + level3;
}

} // namespace

TEST(FormulaLevelSet, StartsAsTheBuiltInTablesAndResets) {
    FormulaLevelSet set;
    for (int level = 0; level < 4; ++level)
        EXPECT_EQ(set.list(level), FormulaData::BuiltInTable(level));
    // Emptying one level and replacing another must both be undone by ResetWorkingLists, after
    // which the set compares equal to a new one.
    set.setList(2, {});
    set.setList(0, {FormulaData::BuiltInTable(3).at(0)});
    set.ResetWorkingLists();
    EXPECT_EQ(set, FormulaLevelSet());
}

TEST(FormulaLevelFile, WritesHeaderCountsAndRecordsWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("set.for");
    FormulaLevelSet set;
    // Only level 3 differs from the built-in tables, so the end of the file shows its count of 2
    // and both records.
    set.setList(3, {FormulaData::BuiltInTable(3).at(0), FormulaData::BuiltInTable(3).at(1)});
    ASSERT_TRUE(FormulaLevelFile::WriteLevelSetFile(path, set));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every line ends in CR LF. 135 is the count of level 0's built-in table, followed by its
    // first record.
    EXPECT_TRUE(bytes.startsWith("ForData\r\n135\r\nZnCl2,Zinkchlorid,"));
    EXPECT_TRUE(bytes.endsWith("\r\n2\r\nNa2S2O3,Natriumthiosulfat,thiosulfate de sodium,sodium "
                               "thiosulfate,Na,S2O3,1,2,1,\r\nK2S2O3,Kaliumthiosulfat,thiosulfate "
                               "de potassium,potassium thiosulfate,K,S2O3,1,2,1,\r\n"));
    // Accents are stored as Windows-1252 bytes.
    EXPECT_TRUE(bytes.contains("oxyde de b\xe9ryllium"));

    FormulaLevelSet read;
    // Level 0 is emptied first, so equality after the read shows that the read replaced every
    // level.
    read.setList(0, {});
    ASSERT_EQ(FormulaLevelFile::ReadLevelSetFile(path, read), FormulaLevelFile::ReadStatus::Ok);
    EXPECT_EQ(read, set);
}

TEST(FormulaLevelFile, AnEmptyLevelIsReadEmptyAndWrittenAsItsBuiltInTable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.for");
    // Level 3 is announced with a count of 0 and no records.
    ASSERT_TRUE(LineFile::WriteLines(path, FileWithLevel3({"0"})));
    FormulaLevelSet set;
    ASSERT_EQ(FormulaLevelFile::ReadLevelSetFile(path, set), FormulaLevelFile::ReadStatus::Ok);
    EXPECT_EQ(set.count(3), 0);
    // Writing the file also fills the empty level of the in-memory set with its built-in table.
    ASSERT_TRUE(FormulaLevelFile::WriteLevelSetFile(path, set));
    EXPECT_EQ(set.list(3), FormulaData::BuiltInTable(3));
    const QStringList lines = *LineFile::ReadLines(path);
    // The header, four count lines and the records of the four built-in tables: 135, 143, 56 and
    // 22.
    EXPECT_EQ(lines.size(), 1 + 4 + 135 + 143 + 56 + 22);
    // Level 3's count line follows the header and the blocks of 136, 144 and 57 lines, so index 1
    // + 136 + 144 + 57 = 338 holds "22".
    EXPECT_EQ(lines.at(1 + 136 + 144 + 57), "22");
}

TEST(FormulaLevelFile, ForgivesAMissingTrailingCommaAndIgnoresWhatFollows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tolerant.for");
    const QString noComma = "NH4SCN,Ammoniumthiocyanat,thiocyanate d'ammonium,ammonium "
                            "thiocyanate,NH4,SCN,1,1,1";
    // The count has leading blanks and the record lacks its final comma. The lines after the
    // single announced record are never read as a block.
    ASSERT_TRUE(LineFile::WriteLines(path, FileWithLevel3({"  1", noComma, "whatever", "3"})));
    FormulaLevelSet set;
    ASSERT_EQ(FormulaLevelFile::ReadLevelSetFile(path, set), FormulaLevelFile::ReadStatus::Ok);
    // The record is kept as written, with no comma added.
    EXPECT_EQ(set.list(3), QStringList{noComma});
    // The last field, with no trailing comma after it, still parses as RegularOrder.
    EXPECT_EQ(CompoundRecord::FromText(set.list(3).at(0)).RegularOrder, "1");
}

// One refused file: name identifies the case, lines are written as the file, and status is what
// the read must return.
struct RefusedCase {
    const char* name;
    QStringList lines;
    FormulaLevelFile::ReadStatus status;
};

class FormulaLevelFileRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FormulaLevelFileRefused, ChangesNothing) {
    const RefusedCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.for");
    ASSERT_TRUE(LineFile::WriteLines(path, c.lines));
    FormulaLevelSet set;
    // Level 1 is changed beforehand, so a read that reset the set to its built-in tables would
    // also show as a change.
    set.setList(1, {FormulaData::BuiltInTable(1).at(0)});
    const FormulaLevelSet before = set;
    EXPECT_EQ(FormulaLevelFile::ReadLevelSetFile(path, set), c.status);
    // A refused read must leave every level exactly as it was before.
    EXPECT_EQ(set, before);
}

// A function, not a global: the cases are made once the program runs, after
// the built-in tables are registered.
QString Good() {
    // The empty check keeps at(0) from being called on an empty table.
    return FormulaData::BuiltInTable(3).isEmpty() ? QString() : FormulaData::BuiltInTable(3).at(0);
}

// Each case breaks one rule of the format. The header must be exactly ForData and all four blocks
// present. A count must be a non-negative number followed by that many records. Each record needs
// nine fields, valences that are values, an order flag of 0 or 1 and no empty name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaLevelFileRefused,
    ::testing::Values(
        RefusedCase{"HeaderInOtherCase",
                    {"fordata", "0", "0", "0", "0"},
                    FormulaLevelFile::ReadStatus::WrongHeader},
        RefusedCase{"HeaderWithBlank",
                    {"ForData ", "0", "0", "0", "0"},
                    FormulaLevelFile::ReadStatus::WrongHeader},
        RefusedCase{"EmptyFile", {}, FormulaLevelFile::ReadStatus::WrongHeader},
        RefusedCase{
            "ElementLevelFile", {"ElmData", "0"}, FormulaLevelFile::ReadStatus::WrongHeader},
        RefusedCase{"FewerLinesThanAnnounced", FileWithLevel3({"3", Good(), Good()}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{
            "MissingBlock", {"ForData", "0", "0", "0"}, FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"CountNotANumber", FileWithLevel3({"two", Good(), Good()}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"NegativeCount", FileWithLevel3({"-1"}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"NotARecord", FileWithLevel3({"1", "CuSO4"}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"ValenceWithoutValue", FileWithLevel3({"1", "ZnO,a,b,c,Zn,O,X,2,1,"}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"OrderFlagNotZeroOrOne", FileWithLevel3({"1", "ZnO,a,b,c,Zn,O,2,2,7,"}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"EmptyName", FileWithLevel3({"1", "ZnO,a,,c,Zn,O,2,2,1,"}),
                    FormulaLevelFile::ReadStatus::Malformed},
        RefusedCase{"TooManyFields", FileWithLevel3({"1", "ZnO,a,b,c,Zn,O,2,2,1,x,"}),
                    FormulaLevelFile::ReadStatus::Malformed}),
    RowName());

TEST(FormulaLevelFile, AMissingFileOrFolderIsReportedNotCreated) {
    QTemporaryDir dir;
    FormulaLevelSet set;
    // Reading a missing file returns CannotOpen, and writing into a missing folder fails rather
    // than creating it.
    EXPECT_EQ(FormulaLevelFile::ReadLevelSetFile(dir.filePath("none.for"), set),
              FormulaLevelFile::ReadStatus::CannotOpen);
    EXPECT_FALSE(FormulaLevelFile::WriteLevelSetFile(dir.filePath("no/such/folder/x.for"), set));
    // DefaultPath joins the given folder and DefaultBuildData.for.
    EXPECT_EQ(FormulaLevelFile::DefaultPath(dir.path()), dir.filePath("DefaultBuildData.for"));
}

// The solution's steps build the formula of every built-in record from its
// components and valences.
TEST(FormulaLevelFile, BuiltInFormulasFollowFromTheirValences) {
    // The formulas of failing records are collected so that one failure message lists them all.
    QStringList failing;
    for (int level = 0; level < FormulaData::LevelCount; ++level)
        for (const CompoundRecord& record : FormulaData::BuiltInCompounds(level))
            if (!FormulaLevelFile::FormulaFollowsFromValences(record))
                failing << record.Formula;
    EXPECT_EQ(failing, QStringList());
}

// A file written before the tables were corrected repeats their former
// records: it still loads, with today's records in their place, and says how
// many it mended; the same lines are refused as a teacher's own.
TEST(FormulaLevelFile, FormerBuiltInRecordsAreReadAsTodaysRecords) {
    // Its valences 1 and 2 do not give K3PO4. The mended record has 1 and 3.
    const QString former = "K3PO4,Kaliumphosphat,phosphate de potassium,potassium phosphate,K,PO4,1,2,1,";
    // The lead record has valence 4 in digits and no trailing comma. It is mended to IV, with (IV)
    // added to its names.
    const QString lead = "PbO2,Bleioxid,oxyde de plomb,lead oxide,Pb,O,4,2,1";
    QTemporaryDir dir;
    const QString path = dir.filePath("old.for");
    ASSERT_TRUE(LineFile::WriteLines(path, FileWithLevel3({"3", former, lead, "ZnBr2,Zinkbromid,bromure de zinc,zinc bromide,Zn,Br,2,1,1,"})));
    FormulaLevelSet set;
    // Starts at -1, so a count the read never wrote would show.
    int mended = -1;
    ASSERT_EQ(FormulaLevelFile::ReadLevelSetFile(path, set, nullptr, &mended),
              FormulaLevelFile::ReadStatus::Ok);
    // Two of the three records are mended, and ZnBr2 is kept as written.
    EXPECT_EQ(mended, 2);
    EXPECT_EQ(set.list(3),
              QStringList({"K3PO4,Kaliumphosphat,phosphate de potassium,potassium phosphate,K,PO4,1,3,1,",
                           "PbO2,Blei(IV)-oxid,oxyde de plomb(IV),lead(IV) oxide,Pb,O,IV,2,1,",
                           "ZnBr2,Zinkbromid,bromure de zinc,zinc bromide,Zn,Br,2,1,1,"}));
    // On its own, outside a read, the former line fails the record check.
    EXPECT_FALSE(FormulaLevelFile::IsCompoundRecord(former));
}

// A teacher's own records: taken when the formula follows from the record's
// own components and valences, whatever the tables hold.
TEST(FormulaLevelFile, ATeachersRecordNeedsTheFormulaOfItsValences) {
    // The rows show the rules a teacher's record must meet. Brackets go only around a group whose
    // count follows. A count of 1 before water is refused, and so is a second water part. A
    // valence written in a name must agree with the record's own valence.
    const struct {
        const char* record;
        bool taken;
    } rows[] = {
        {"ZnBr2,Zinkbromid,bromure de zinc,zinc bromide,Zn,Br,2,1,1,", true},
        {"Mg(NO3)2,Magnesiumnitrat,nitrate de magnesium,magnesium nitrate,Mg,NO3,2,1,1", true},
        {"(NH4)3PO4,Ammoniumphosphat,phosphate d'ammonium,ammonium phosphate,NH4,PO4,1,3,1,", true},
        {"SnO2,Zinn(IV)-oxid,oxyde d'etain(IV),tin(IV) oxide,Sn,O,IV,2,1,", true},
        {"ZnSO4.6 H2O,Zinksulfat-Hexahydrat,x,y,Zn,SO4,II,2,1,", true},
        {"H2S,Schwefelwasserstoff,x,y,S,H,2,1,0,", true},  // an exception written backwards
        {"H2S,Schwefelwasserstoff,x,y,S,H,2,1,1,", false}, // not marked as one
        {"K3PO4,Kaliumphosphat,x,y,K,PO4,1,2,1,", false},  // the tables' wrong valence, renamed
        {"Mg(NO3)2,Magnesiumnitrat,x,y,Mg,NO3,2,1,1,x", false},
        {"MgNO32,Magnesiumnitrat,x,y,Mg,NO3,2,1,1,", false}, // a group's count needs brackets
        {"(Mg)(NO3)2,Magnesiumnitrat,x,y,Mg,NO3,2,1,1,", false},
        {"ZnSO4.1 H2O,x,y,z,Zn,SO4,II,2,1,", false},
        {"ZnSO4.7 H2O.H2O,x,y,z,Zn,SO4,II,2,1,", false},
        {"ZnSO4,Zink\x7Fsulfat,x,y,Zn,SO4,II,2,1,", false},
        {"FeCl3,Eisen(II)-chlorid,x,y,Fe,Cl,III,1,1,", false}, // the name says another valence
        {"FeCl3,x,chlorure de fer(II),y,Fe,Cl,III,1,1,", false},
        {"FeCl3,Eisen(III)-chlorid,chlorure de fer(III),iron(III) chloride,Fe,Cl,III,1,1,", true},
    };
    // Each failure prints the record that was judged wrongly.
    for (const auto& row : rows)
        EXPECT_EQ(FormulaLevelFile::IsCompoundRecord(QString::fromUtf8(row.record)), row.taken)
            << row.record;
}
