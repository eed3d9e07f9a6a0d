/*
 * Checks how a salt formula is built from two ions and their charges, how box text is read as a
 * number, and that every salt in the data table agrees with the computed ion counts. Each ion's
 * count is the other ion's charge, and the two counts are divided at most once by two and once by
 * three. An ion that occurs once is written bare; one that occurs more often is put in parentheses
 * and followed by its count. The table test parses each formula back into counts with TakeIon and
 * compares them with IonicCounts.
 */
#include "modules/ions/IonicFormula.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"
#include "support/RowName.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct FormulaCase {
    const char* name;
    const char* cation;
    const char* cationCharge;
    const char* anion;
    const char* anionCharge;
    const char* formula;
    int cations;
    int anions;
};

class IonicFormulaCases : public testing::TestWithParam<FormulaCase> {};

// Worked cases: Al3+ with O2- crosses to 2 and 3, with no common factor, giving (Al3+)2(O2-)3.
// Cr6+ with O2- crosses to 2 and 6 and is halved to 1 and 3, so the cation stays bare. X4+ with
// Y4- crosses to 4 and 4 and is halved only once, leaving 2 and 2.
TEST_P(IonicFormulaCases, CountsFromTheChargesReducedOnlyOnceByTwoAndOnceByThree) {
    const FormulaCase& c = GetParam();
    EXPECT_EQ(BuildIonicFormula(c.cation, c.cationCharge, c.anion, c.anionCharge), c.formula);
    const IonCounts n = IonicCounts(c.cationCharge, c.anionCharge);
    EXPECT_EQ(n.cations, c.cations);
    EXPECT_EQ(n.anions, c.anions);
}

INSTANTIATE_TEST_SUITE_P(
    Salts, IonicFormulaCases,
    testing::Values(
        FormulaCase{"SodiumChloride", "Na", "+", "Cl", "-", "Na+Cl-", 1, 1},
        FormulaCase{"SodiumSulfide", "Na", "+", "S", "2-", "(Na+)2S2-", 2, 1},
        FormulaCase{"AmmoniumSulfate", "NH4", "+", "SO4", "2-", "(NH4+)2SO42-", 2, 1},
        FormulaCase{"CalciumSulfateHalved", "Ca", "2+", "SO4", "2-", "Ca2+SO42-", 1, 1},
        FormulaCase{"AluminiumPhosphateDividedByThree", "Al", "3+", "PO4", "3-", "Al3+PO43-", 1, 1},
        FormulaCase{"MagnesiumChloride", "Mg", "2+", "Cl", "-", "Mg2+(Cl-)2", 1, 2},
        FormulaCase{"LeadIVOxideHalved", "Pb", "4+", "O", "2-", "Pb4+(O2-)2", 1, 2},
        FormulaCase{"ChromiumVIOxideHalved", "Cr", "6+", "O", "2-", "Cr6+(O2-)3", 1, 3},
        FormulaCase{"AluminiumOxide", "Al", "3+", "O", "2-", "(Al3+)2(O2-)3", 2, 3},
        FormulaCase{"MagnesiumPhosphate", "Mg", "2+", "PO4", "3-", "(Mg2+)3(PO43-)2", 3, 2},
        FormulaCase{"VanadiumVOxideNotReduced", "V", "5+", "O", "2-", "(V5+)2(O2-)5", 2, 5},
        // Four and four are halved once only.
        FormulaCase{"HalvedOnce", "X", "4+", "Y", "4-", "(X4+)2(Y4-)2", 2, 2},
        // A charge is used as given, "1+" included.
        FormulaCase{"ChargeAsTyped", "Li", "1+", "F", "-", "Li1+F-", 1, 1}),
    RowName());

struct ValueCase {
    const char* name;
    const char* text;
    double value;
};

class BoxValueCases : public testing::TestWithParam<ValueCase> {};

// A sign may be followed by blanks and leading blanks are skipped. Empty text, a sign alone and
// letters all read 0, and digits followed by text read the digits, so "2+" gives 2.
TEST_P(BoxValueCases, SignMayStandApartFromItsDigits) {
    EXPECT_EQ(BoxValue(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BoxValueCases,
    testing::Values(ValueCase{"MinusBlankOne", "- 1", -1}, ValueCase{"PlusBlankTwo", "+ 2", 2},
                    ValueCase{"MinusTwo", "-2", -2}, ValueCase{"Plain", "2", 2},
                    ValueCase{"LeadingBlanks", "  - 3", -3}, ValueCase{"Empty", "", 0},
                    ValueCase{"SignAlone", "-", 0}, ValueCase{"Letters", "x", 0},
                    ValueCase{"DigitsThenText", "2+", 2}),
    RowName());

// How many of an ion a salt formula holds: "Mg3(PO4)2" holds 3 Mg and 2 PO4.
// Returns the count and consumes the ion's part from the front of rest; 0
// when rest does not begin with the ion.
int TakeIon(QString& rest, const QString& symbol) {
    // Trace for "Mg3(PO4)2": "Mg" matches without parentheses, leaving "3(PO4)2", and the digits
    // give 3, leaving "(PO4)2". Then "(PO4)" matches, leaving "2", which gives 2 and empties rest.
    // With no digits after the ion, as in "Ca(OH)2" for Ca, the count is 1.
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    if (rest.startsWith("(" + symbol + ")")) {
        rest = rest.mid(symbol.size() + 2);
    } else if (rest.startsWith(symbol)) {
        rest = rest.mid(symbol.size());
    } else {
        return 0;
    }
    const QRegularExpressionMatch m = digits.match(rest);
    if (!m.hasMatch())
        return 1;
    rest = rest.mid(m.capturedLength());
    return m.captured().toInt();
}

// Each salt's ions are looked up by their text and must round-trip to it. The formula must be
// exactly the cation part followed by the anion part, with nothing left over. max with 1 keeps a
// charge that counts below one at one in the balance check. The table is expected to hold 275
// salts.
TEST(IonicFormulaTable, EverySaltFormulaHoldsTheIonsInTheComputedCounts) {
    int checked = 0;
    for (const Salt& salt : IonData::Get().salts()) {
        SCOPED_TRACE(salt.formula.toStdString());
        const Ion& cation = IonData::Get().ions().at(IonIndex(salt.cation));
        const Ion& anion = IonData::Get().ions().at(IonIndex(salt.anion));
        ASSERT_EQ(cation.text(), salt.cation);
        ASSERT_EQ(anion.text(), salt.anion);
        const QString& cationSymbol = cation.symbol;
        const QString& cationCharge = cation.charge;
        const QString& anionSymbol = anion.symbol;
        const QString& anionCharge = anion.charge;
        QString rest = salt.formula;
        const int cations = TakeIon(rest, cationSymbol);
        const int anions = TakeIon(rest, anionSymbol);
        ASSERT_TRUE(rest.isEmpty()) << rest.toStdString();
        const IonCounts n = IonicCounts(cationCharge, anionCharge);
        EXPECT_EQ(n.cations, cations);
        EXPECT_EQ(n.anions, anions);
        // The formula unit carries no charge.
        EXPECT_EQ(n.cations * std::max(1, ChargeCount(cationCharge)),
                  n.anions * std::max(1, ChargeCount(anionCharge)));
        ++checked;
    }
    EXPECT_EQ(checked, 275);
}

} // namespace
