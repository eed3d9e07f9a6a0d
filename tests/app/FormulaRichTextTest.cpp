/*
 * Tests how formula text becomes rich text with one format code per character, and how that is
 * written out as RTF. The parameterised suite renders each text twice: FormulaToRtf raises
 * charges, while CheckerInputToRtf leaves a charge's sign as base text and turns its digits into
 * subscripts. The two further tests inspect the RTF string itself.
 */
#include "app/FormulaRichText.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Format codes: b base, _ subscript, ^ superscript, . raised dot.
struct RenderCase {
    const char* text;
    const char* formula;
    // Checker-input codes differ only at charges: "Ca2+" gives "bb^^" as a formula but "bb_b"
    // here.
    const char* checker;
};

class Rendering : public testing::TestWithParam<RenderCase> {};

TEST_P(Rendering, FormatsPerCharacter) {
    const RenderCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const FormulaRichText full = FormulaToRtf(text);
    EXPECT_EQ(full.Text(), text);
    EXPECT_EQ(full.FormatCodes(), QString::fromUtf8(c.formula)) << c.text;
    EXPECT_EQ(CheckerInputToRtf(text).FormatCodes(), QString::fromUtf8(c.checker)) << c.text;
}

// As the rows show, digits after a closing bracket count too ("(NH4)2+" raises "2+"), a bare minus
// after a bracket stays base ("(OH)-"), and hyphens inside words or before letters stay plain.
INSTANTIATE_TEST_SUITE_P(
    Texts, Rendering,
    testing::Values(RenderCase{"H2SO4", "b_bb_", "b_bb_"}, RenderCase{"2 H2O", "bbb_b", "bbb_b"},
                    RenderCase{"12 CO2", "bbbbb_", "bbbbb_"}, RenderCase{"Ca2+", "bb^^", "bb_b"},
                    RenderCase{"Fe3+", "bb^^", "bb_b"}, RenderCase{"Al3+", "bb^^", "bb_b"},
                    RenderCase{"NO3-", "bb_^", "bb_b"}, RenderCase{"NH4+", "bb_^", "bb_b"},
                    RenderCase{"MnO4-", "bbb_^", "bbb_b"}, RenderCase{"HCO3-", "bbb_^", "bbb_b"},
                    RenderCase{"ClO3-", "bbb_^", "bbb_b"}, RenderCase{"SO42-", "bb_^^", "bb__b"},
                    RenderCase{"PO43-", "bb_^^", "bb__b"}, RenderCase{"CO32-", "bb_^^", "bb__b"},
                    RenderCase{"Cl-", "bb^", "bbb"}, RenderCase{"Na+", "bb^", "bbb"},
                    RenderCase{"OH-", "bb^", "bbb"}, RenderCase{"(OH)2", "bbbb_", "bbbb_"},
                    RenderCase{"Fe(OH)3", "bbbbbb_", "bbbbbb_"},
                    RenderCase{"(NH4)2+", "bbb_b^^", "bbb_b_b"},
                    RenderCase{"(OH)-", "bbbbb", "bbbbb"},
                    RenderCase{"CuSO4.5H2O", "bbbb_.bb_b", "bbbb_.bb_b"},
                    RenderCase{"CuSO4.12H2O", "bbbb_.bbb_b", "bbbb_.bbb_b"},
                    RenderCase{"2 H2 + O2 -> 2 H2O", "bbb_bbbb_bbbbbbb_b", "bbb_bbbb_bbbbbbb_b"},
                    RenderCase{"Outer electrons: 8", "bbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbb"},
                    RenderCase{"Barium-Ion K-Shell", "bbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbb"},
                    RenderCase{"Non-metal Carbonat-Gruppe", "bbbbbbbbbbbbbbbbbbbbbbbbb",
                               "bbbbbbbbbbbbbbbbbbbbbbbbb"},
                    RenderCase{"Cl-Atome", "bbbbbbbb", "bbbbbbbb"}, RenderCase{"", "", ""}),
    [](const testing::TestParamInfo<RenderCase>& info) { return TextRowName(info.param.text); });

TEST(FormulaRtf, SerialisesFormatsAsRtfControlWords) {
    const QString rtf = FormulaToRtf(QStringLiteral("Ca2+ H2O CuSO4.5H2O")).ToRtf();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Courier New")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs20 Ca{\\fs16\\up6 2+} H{\\fs16\\dn6 2}O CuSO")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\fs16\\up5 .}5H{\\fs16\\dn6 2}O")));
    EXPECT_TRUE(rtf.endsWith(u'}'));
}

TEST(FormulaRtf, EscapesRtfSpecialsAndNonAscii) {
    const QString rtf = FormulaToRtf(QString::fromUtf8("a{b}\\ é")).ToRtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("a\\{b\\}\\\\ \\u233?"))) << rtf.toStdString();
    const QString empty = FormulaToRtf(QString()).ToRtf();
    // Even empty text yields the base font size and a closing paragraph.
    EXPECT_TRUE(empty.endsWith(QStringLiteral("\\fs20 \\par}")));
}

} // namespace
