/*
 * Table-driven check of NameMatches(typed, expected, lang). It accepts the expected name, a former
 * spelling from the table of that language (also inside a compound name, and in either direction),
 * and a name without the oxidation number that the expected name carries. Other input must match
 * exactly, apart from a capital first letter: "IRON" and a trailing blank fail. A former spelling
 * from another language's table is refused, and so is a bare name whose oxidation number differs
 * from the expected one.
 */
#include "chem/NameMatch.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// name only labels the test row. typed is the user's answer, and expected is the stored name it is
// compared against.
struct MatchRow {
    const char* name;
    const char* typed;
    const char* expected;
    int lang; // 0 German, 1 French, 2 English
    bool right;
};

class NameMatch : public testing::TestWithParam<MatchRow> {};

TEST_P(NameMatch, AcceptsTheNameAndItsFormerSpellings) {
    const MatchRow& r = GetParam();
    EXPECT_EQ(NameMatches(QString::fromUtf8(r.typed), QString::fromUtf8(r.expected), r.lang), r.right);
}

// Both parts of a French compound can be former spellings independently.
// "mended_name_against_an_old_level_file" shows the match also works with the current spelling
// typed against a stored former one.
INSTANTIATE_TEST_SUITE_P(
    Rows, NameMatch,
    testing::Values(
        MatchRow{"current", "silicon", "silicon", 2, true},
        MatchRow{"current_capitalised", "Silicon", "silicon", 2, true},
        MatchRow{"former", "silicium", "silicon", 2, true},
        MatchRow{"former_capitalised", "Silicium", "silicon", 2, true},
        MatchRow{"other_spelling_still_wrong", "Silizium", "silicon", 2, false},
        MatchRow{"former_inside_a_compound", "silicium tetrabromide", "silicon tetrabromide", 2,
                 true},
        MatchRow{"both_parts_former", "oxide de barium", "oxyde de baryum", 1, true},
        MatchRow{"first_part_former", "oxide de baryum", "oxyde de baryum", 1, true},
        MatchRow{"second_part_former", "Oxyde de barium", "oxyde de baryum", 1, true},
        MatchRow{"mended_name_against_an_old_level_file", "silicon tetrachloride",
                 "silicium tetrachloride", 2, true},
        MatchRow{"whole_name_former", "cyanhydric acide", "hydrocyanic acid", 2, true},
        MatchRow{"german_former", "Kohlenstoffsäure", "Kohlensäure", 0, true},
        MatchRow{"former_of_another_name", "silicium", "sodium", 2, false},
        MatchRow{"unrelated_name_exact_only", "IRON", "iron", 2, false},
        MatchRow{"blank_is_not_ignored", "silicon ", "silicon", 2, false},
        // A former spelling belongs to the language whose table held it.
        MatchRow{"english_former_refused_in_french", "tétrachlorure de silicon",
                 "tétrachlorure de silicium", 1, false},
        MatchRow{"french_former_refused_in_english", "baryum bromide", "barium bromide", 2, false},
        MatchRow{"german_former_refused_in_french", "Kohlenstoffsäure", "Kohlensäure", 1, false},
        MatchRow{"french_former_accented", "beryllium", "béryllium", 1, true},
        MatchRow{"french_lutetium_former", "lutétium", "lutécium", 1, true},
        // A name that gained its oxidation number is still accepted without it,
        // and only for its own compound.
        MatchRow{"oxidation_number_added", "Bleioxid", "Blei(IV)-oxid", 0, true},
        MatchRow{"oxidation_number_added_french", "chlorure de phosphore",
                 "chlorure de phosphore(III)", 1, true},
        MatchRow{"oxidation_number_added_english", "phosphorus bromide",
                 "phosphorus(III) bromide", 2, true},
        MatchRow{"bare_name_not_for_the_other_oxide", "phosphorus bromide",
                 "phosphorus(V) bromide", 2, false},
        MatchRow{"bare_name_not_for_lead_two", "oxyde de plomb", "oxyde de plomb(II)", 1, false}),
    RowName());

} // namespace
