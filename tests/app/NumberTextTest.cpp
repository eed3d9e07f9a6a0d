/*
 * Checks the lenient number reading, half-even rounding and the fixed text forms that integers and
 * items take in a line file.
 */
#include "app/NumberText.h"
#include "app/LineFile.h"

#include <gtest/gtest.h>

// Leading spaces are skipped and reading stops at the first character that cannot continue the
// number, so "26a" gives 26. Text with no digits gives 0, and so does a sign cut off from its
// digits by a space, as in "- 3".
TEST(NumberText, LenientReading) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"2", 2},   {" 2", 2}, {"  -3", -3}, {"1.5", 1.5}, {"26a", 26},
                 {"abc", 0}, {"", 0},   {"+4", 4},    {".5", 0.5},  {"- 3", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumberValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A half goes to its even neighbour: 1.5 gives 2, 2.5 gives 2 and -0.5 gives 0. A printed integer
// keeps a space where a minus sign would stand. Item drops leading spaces, stops at a comma and
// strips quotes.
TEST(NumberText, HalfEvenRoundingAndLinePrint) {
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(LinePrintInteger(2), QStringLiteral(" 2"));
    EXPECT_EQ(LinePrintInteger(-2), QStringLiteral("-2"));
    EXPECT_EQ(LineFile::Item(QStringLiteral("  Anna,rest")), QStringLiteral("Anna"));
    EXPECT_EQ(LineFile::Item(QStringLiteral("\"Anna\"")), QStringLiteral("Anna"));
    EXPECT_EQ(LineFile::IntegerItem(QStringLiteral(" 2")),
              LineFile::IntegerItem(QStringLiteral("2")));
}
