/*
 * Checks the free lookups the atoms exercise rests on. ChargeSuffix turns a stored charge into the
 * text written after a symbol. IonName builds an ion's name in one language. AtomicNumberOf and
 * MassNumberOf read an element table by symbol. The last two tests run these lookups over every
 * row of ParticleTable, so each row's symbol and charge must be known to them.
 */
#include "modules/atoms/AtomLookups.h"
#include "modules/atoms/ParticleTable.h"

#include <gtest/gtest.h>

namespace {

TEST(AtomLookups, ChargeSuffix) {
    struct Case {
        const char* charge;
        const char* suffix;
    };
    // A charge of magnitude two or more gives the digit then the sign ("+2" becomes "2+"), and a
    // single charge gives only the sign. Surrounding blanks are ignored. Zero, empty and
    // non-numeric text all give an empty suffix.
    for (const Case& c :
         {Case{"0", ""}, Case{"+1", "+"}, Case{"-1", "-"}, Case{"+2", "2+"}, Case{"-2", "2-"},
          Case{"+3", "3+"}, Case{"+4", "4+"}, Case{" +2 ", "2+"}, Case{"", ""}, Case{"x", ""}}) {
        SCOPED_TRACE(c.charge);
        EXPECT_EQ(ChargeSuffix(c.charge), c.suffix);
    }
}

TEST(AtomLookups, IonNameInEveryLanguage) {
    struct Case {
        const char* name[3];
        const char* symbol;
        const char* charge;
        const char* roman;
        const char* expected[3];
    };
    // Each case passes the charge in suffix form. German appends the roman numeral and "-Ion",
    // French puts "ion " first, and English appends " ion". A negative ion with an anion name,
    // such as oxygen, takes that name in its place. An empty suffix returns the name unchanged.
    const Case cases[] = {
        {{"Eisen", "fer", "iron"},
         "Fe",
         "2+",
         "(II)",
         {"Eisen(II)-Ion", "ion fer(II)", "iron(II) ion"}},
        {{"Natrium", "sodium", "sodium"},
         "Na",
         "+",
         "",
         {"Natrium-Ion", "ion sodium", "sodium ion"}},
        {{"Sauerstoff", "oxygène", "oxygen"},
         "O",
         "2-",
         "",
         {"Oxid-Ion", "ion oxyde", "oxide ion"}},
        {{"Lithium", "lithium", "lithium"}, "Li", "", "", {"Lithium", "lithium", "lithium"}},
        {{"Cobalt", "cobalt", "cobalt"},
         "Co",
         "3+",
         "(III)",
         {"Cobalt(III)-Ion", "ion cobalt(III)", "cobalt(III) ion"}},
        // A negative ion without an anion name keeps the element name.
        {{"Stickstoff", "azote", "nitrogen"},
         "N",
         "3-",
         "",
         {"Stickstoff-Ion", "ion azote", "nitrogen ion"}},
    };
    for (const Case& c : cases) {
        for (int lang = 0; lang < 3; ++lang) {
            SCOPED_TRACE(std::string(c.symbol) + " " + std::to_string(lang));
            EXPECT_EQ(IonName(lang, QString::fromUtf8(c.name[lang]), c.symbol, c.charge, c.roman),
                      QString::fromUtf8(c.expected[lang]));
        }
    }
}

TEST(AtomLookups, AtomicAndMassNumbersComeFromTheElementTable) {
    struct Case {
        const char* symbol;
        int z, a;
    };
    // The lookup is case-sensitive, so "li" fails like an unknown or empty symbol; both numbers
    // are then 0.
    for (const Case& c : {Case{"Li", 3, 7}, Case{"Cs", 55, 133}, Case{"W", 74, 184},
                          Case{"Hg", 80, 202}, Case{"He", 2, 4}, Case{"Cl", 17, 35},
                          Case{"Xx", 0, 0}, Case{"", 0, 0}, Case{"li", 0, 0}}) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(AtomicNumberOf(c.symbol), c.z);
        EXPECT_EQ(MassNumberOf(c.symbol), c.a);
    }
}

TEST(AtomLookups, EveryParticleIsInTheElementTable) {
    for (const Particle& p : ParticleTable::Get().rows()) {
        SCOPED_TRACE(p.symbol.toStdString());
        EXPECT_GT(AtomicNumberOf(p.symbol), 0);
        // A mass number at least equal to the atomic number keeps the neutron count a - z from
        // going negative for any particle.
        EXPECT_GE(MassNumberOf(p.symbol), AtomicNumberOf(p.symbol));
    }
}

TEST(AtomLookups, EveryIonOfTheTableIsNamed) {
    // The ions' charges are all of one digit and give a name in every language.
    const ParticleTable& table = ParticleTable::Get();
    // From FirstIonRow on, every stored charge must give a non-empty suffix, or IonName would
    // return the plain element name without its ion ending.
    for (int i = ParticleTable::FirstIonRow; i < table.rowCount(); ++i) {
        const Particle& p = table.row(i);
        const QString suffix = ChargeSuffix(p.charge);
        SCOPED_TRACE(p.symbol.toStdString() + p.charge.toStdString());
        ASSERT_FALSE(suffix.isEmpty());
        EXPECT_TRUE(IonName(2, p.name(2), p.symbol, suffix, p.roman).endsWith(" ion"));
        EXPECT_TRUE(IonName(1, p.name(1), p.symbol, suffix, p.roman).startsWith("ion "));
        EXPECT_TRUE(IonName(0, p.name(0), p.symbol, suffix, p.roman).endsWith("-Ion"));
    }
}

} // namespace
