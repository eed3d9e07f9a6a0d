#include "chem/NameMatch.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct MatchRow {
    const char* name;
    const char* typed;
    const char* expected;
    bool right;
};

class NameMatch : public testing::TestWithParam<MatchRow> {};

TEST_P(NameMatch, AcceptsTheNameAndItsFormerSpellings) {
    const MatchRow& r = GetParam();
    EXPECT_EQ(NameMatches(QString::fromUtf8(r.typed), QString::fromUtf8(r.expected)), r.right);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NameMatch,
    testing::Values(MatchRow{"current", "silicon", "silicon", true},
                    MatchRow{"current_capitalised", "Silicon", "silicon", true},
                    MatchRow{"former", "silicium", "silicon", true},
                    MatchRow{"former_capitalised", "Silicium", "silicon", true},
                    MatchRow{"other_spelling_still_wrong", "Silizium", "silicon", false},
                    MatchRow{"former_inside_a_compound", "silicium tetrabromide",
                             "silicon tetrabromide", true},
                    MatchRow{"both_parts_former", "oxide de barium", "oxyde de baryum", true},
                    MatchRow{"first_part_former", "oxide de baryum", "oxyde de baryum", true},
                    MatchRow{"second_part_former", "Oxyde de barium", "oxyde de baryum", true},
                    MatchRow{"mended_name_against_an_old_level_file", "silicon tetrachloride",
                             "silicium tetrachloride", true},
                    MatchRow{"whole_name_former", "cyanhydric acide", "hydrocyanic acid", true},
                    MatchRow{"german_former", "Kohlenstoffsäure", "Kohlensäure", true},
                    MatchRow{"former_of_another_name", "silicium", "sodium", false},
                    MatchRow{"unrelated_name_exact_only", "IRON", "iron", false},
                    MatchRow{"blank_is_not_ignored", "silicon ", "silicon", false}),
    RowName());

} // namespace
