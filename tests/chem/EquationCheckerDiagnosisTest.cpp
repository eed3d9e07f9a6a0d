/*
 * Checks CheckForErrors, which compares the user's boxes and trial coefficients with an equation
 * that EquationChecker has already read into a ParsedEquation. Each case must first end Ready in
 * Check; the trial coefficients are then written by hand from the boxes. The rows cover, in this
 * order of priority, a written 1, a factor shared by all coefficients, and the first element whose
 * atom counts differ; a fully right equation gives one approving message. titleRow picks the title
 * of every returned message, together with the language.
 */
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/EquationChecker.h"
#include "support/LanguageState.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct DiagnosisCase {
    const char* equation;
    std::vector<const char*> boxes;
    int lang;
    int titleRow;
    std::vector<const char*> messages;
    const char* title;
    bool approving;
};

class CheckForErrorsTest : public testing::TestWithParam<DiagnosisCase> {};

TEST_P(CheckForErrorsTest, ReportsTheFirstStageThatFindsSomething) {
    const DiagnosisCase& c = GetParam();
    AppState state = StateIn(c.lang);
    ParsedEquation eq;
    EquationChecker checker(state, eq);
    ASSERT_EQ(checker.Check(QString::fromUtf8(c.equation)).end, CheckerResult::End::Ready);
    QStringList boxes;
    for (int k = 0; k < static_cast<int>(c.boxes.size()); ++k) {
        boxes << QString::fromUtf8(c.boxes[k]);
        // Trial coefficients mirror the boxes: an empty box means 1, otherwise the typed integer.
        eq.TrialCoefficients[k] = boxes.last().isEmpty() ? 1 : boxes.last().toInt();
    }
    const QList<CheckerDiagnosis> found = CheckForErrors(state, eq, boxes, c.titleRow);
    ASSERT_EQ(found.size(), static_cast<qsizetype>(c.messages.size()));
    for (int i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].text, QString::fromUtf8(c.messages[i]));
        EXPECT_EQ(found[i].title, QString::fromUtf8(c.title));
        EXPECT_EQ(found[i].approving, c.approving);
    }
}

// 4, 2, 4 share 2, while 12, 6, 12 draw one message for 2 and one for 3 rather than one for 6.
// With all boxes empty, water has H 2 = 2 but O 2 against 1, so O is named; for HCl the element
// named is the one in the first reactant. In English, row 2 gives "Stop!" and row 4 "Hint"; in
// German, row 2 gives "Achtung!" and row 4 "Hinweis".
INSTANTIATE_TEST_SUITE_P(
    Checker, CheckForErrorsTest,
    testing::Values(DiagnosisCase{"H2 + O2 -> H2O",
                                  {"4", "2", "4"},
                                  2,
                                  2,
                                  {"All the coefficients can be divided by 2!"},
                                  "Stop!",
                                  false},
                    DiagnosisCase{"H2 + O2 -> H2O",
                                  {"4", "2", "4"},
                                  0,
                                  4,
                                  {"Die Koeffizienten sind alle durch 2 teilbar!"},
                                  "Hinweis",
                                  false},
                    DiagnosisCase{"H2 + O2 -> H2O",
                                  {"12", "6", "12"},
                                  2,
                                  4,
                                  {"All the coefficients can be divided by 2!",
                                   "All the coefficients can be divided by 3!"},
                                  "Hint",
                                  false},
                    DiagnosisCase{"H2 + O2 -> H2O",
                                  {"2", "", "2"},
                                  2,
                                  2,
                                  {"All coefficients are correct!"},
                                  "Stop!",
                                  true},
                    // A written 1 comes first, even when the atoms differ too.
                    DiagnosisCase{"H2 + O2 -> H2O",
                                  {"", "1", ""},
                                  2,
                                  2,
                                  {"A coefficient of 1 is not written in an equation!"},
                                  "Stop!",
                                  false},
                    DiagnosisCase{"H2 + O2 -> H2O",
                                  {"", "", ""},
                                  2,
                                  4,
                                  {"The numbers of O atoms on the two sides are different!"},
                                  "Hint",
                                  false},
                    DiagnosisCase{"H2 + Cl2 -> HCl",
                                  {"", "", ""},
                                  0,
                                  2,
                                  {"Die Anzahl der H-Atome ist auf beiden Seiten verschieden!"},
                                  "Achtung!",
                                  false},
                    DiagnosisCase{"Cl2 + H2 -> HCl",
                                  {"", "", ""},
                                  0,
                                  2,
                                  {"Die Anzahl der Cl-Atome ist auf beiden Seiten verschieden!"},
                                  "Achtung!",
                                  false}),
    [](const testing::TestParamInfo<DiagnosisCase>& info) {
        std::string boxes;
        for (const char* b : info.param.boxes)
            boxes += std::string("_") + (*b != 0 ? b : "e");
        return LanguageRowName(info.param.lang) + "_" + TextRowName(info.param.equation) +
               "_boxes" + boxes;
    });

TEST(NotUniqueWarning, HasThreeLinesWithTheirBlanks) {
    AppState state = StateIn(2);
    const CheckerDiagnosis w = NotUniqueWarning(state);
    EXPECT_EQ(w.title, QStringLiteral("Zolvek: No unique solution!"));
    // Split on newlines; every line but the last ends in a blank, so the lines read as one
    // sentence when joined.
    EXPECT_EQ(w.text.split(u'\n'),
              QStringList({QStringLiteral("As several solutions are possible, "),
                           QStringLiteral("the coefficients may be wrong, "),
                           QStringLiteral("even if the atoms are correctly balanced!")}));
    SetLanguage(state, 1);
    // French (index 1) puts U+00A0 before the colon and U+202F before the exclamation mark.
    EXPECT_EQ(NotUniqueWarning(state).title,
              QStringLiteral("Zolvek\u00a0: Système indéterminé\u202f!"));
}

} // namespace
