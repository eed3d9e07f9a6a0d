/*
 * Tests the checking logic of SaltExercise and FormationExercise without any widget.
 * RightSaltAnswer builds, from the ion table, the answer a pupil who knows everything would type.
 * Parameterised cases change one box of that answer and check only that item's verdict, message
 * and correction. The table tests run every salt in three languages, and every stored formation
 * equation, through Check and Solution. Corrected applies an answer's corrections the way the
 * dialog does, so a second Check shows the corrections are complete.
 */
#include "modules/ions/SaltExercise.h"
#include "modules/ions/FormationExercise.h"

#include "IonTestTasks.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the first row with exactly this formula, or -1.
int RowOfSalt(const QString& formula) {
    const auto& salts = IonData::Get().salts();
    for (int i = 0; i < salts.size(); ++i) {
        if (salts.at(i).formula == formula)
            return i;
    }
    return -1;
}

// The answer a pupil who knows everything types, in the language of task.
SaltAnswer RightSaltAnswer(const SaltTask& task, int lang) {
    const Ion& cation = IonData::Get().ions().at(task.cationRow);
    const Ion& anion = IonData::Get().ions().at(task.anionRow);
    // The numbers of cations and anions that balance the two charges.
    const IonCounts n = IonicCounts(cation.charge, anion.charge);
    SaltAnswer a;
    a[SaltField::Formula] = task.formula;
    a[SaltField::Cation] = cation.text();
    a[SaltField::CationName] = cation.name(lang);
    a[SaltField::Anion] = anion.text();
    a[SaltField::AnionName] = anion.name(lang);
    a[SaltField::IonicFormula] =
        BuildIonicFormula(cation.symbol, cation.charge, anion.symbol, anion.charge);
    // FactorText turns a count into coefficient text; the cases below show a count of one as an
    // empty box.
    a[SaltField::CationCoefficient] = FactorText(n.cations);
    a[SaltField::AnionCoefficient] = FactorText(n.anions);
    return a;
}

// One box of a salt's otherwise right answer changed.
struct SaltCase {
    const char* name;
    int lang;
    const char* salt;
    SaltField field;
    const char* typed;
    bool right;
    const char* message; // of a wrong item
    const char* correction;
};

class SaltItemCases : public testing::TestWithParam<SaltCase> {};

TEST_P(SaltItemCases, JudgesOneBox) {
    const SaltCase& c = GetParam();
    const AppState state = StateIn(c.lang, 1);
    const SaltTask task = SaltTask::OfRow(RowOfSalt(c.salt), c.lang);
    SaltAnswer answer = RightSaltAnswer(task, c.lang);
    // Only the case's field differs from the right answer.
    answer[c.field] = QString::fromUtf8(c.typed);
    const JudgedItems items = SaltExercise(state, task).Check(answer);
    // One item per box; the eight fields make eight items.
    ASSERT_EQ(items.size(), 8u);
    for (const JudgedItem& item : items) {
        const bool changed = item.field == static_cast<int>(c.field);
        SCOPED_TRACE(item.field);
        // Every other item must stay right, so changing one box cannot affect the verdict on
        // another.
        EXPECT_EQ(item.right, changed ? c.right : true);
        // Message and correction are checked only for a wrong item.
        if (changed && !c.right) {
            EXPECT_EQ(item.message, QString::fromUtf8(c.message));
            EXPECT_EQ(item.correctionText, QString::fromUtf8(c.correction));
        }
    }
}

// For example, the NaCl coefficient "2" is corrected to "" because one is written as nothing.
// "Sodium ion" with a capital is accepted, while "li2o" for Li2O is not. "x" in NaCl's anion
// coefficient is judged right, like an empty box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SaltItemCases,
    testing::Values(
        SaltCase{"NaClCoefficientsEmpty", 2, "NaCl", SaltField::CationCoefficient, "", true, "",
                 ""},
        SaltCase{"NaClCationCoefficientTwo", 2, "NaCl", SaltField::CationCoefficient, "2", false,
                 "The coefficient of the cation is 1!", ""},
        SaltCase{"NaClIonicFormula", 2, "NaCl", SaltField::IonicFormula, "NaCl", false,
                 "The ionic formula for the salt is Na+Cl-!", "Na+Cl-"},
        SaltCase{"Na2SCationCoefficientMissing", 2, "Na2S", SaltField::CationCoefficient, "", false,
                 "The coefficient of the cation is 2!", "2"},
        SaltCase{"Na2SIonicFormula", 2, "Na2S", SaltField::IonicFormula, "(Na+)2S2-", true, "", ""},
        SaltCase{"CaSO4Halved", 2, "CaSO4", SaltField::IonicFormula, "(Ca2+)2(SO42-)2", false,
                 "The ionic formula for the salt is Ca2+SO42-!", "Ca2+SO42-"},
        SaltCase{"AlPO4AnionCoefficientThree", 2, "AlPO4", SaltField::AnionCoefficient, "3", false,
                 "The coefficient of the anion is 1!", ""},
        SaltCase{"PbO2AnionCoefficient", 2, "PbO2", SaltField::AnionCoefficient, "", false,
                 "The coefficient of the anion is 2!", "2"},
        SaltCase{"CationWithoutCharge", 2, "NaCl", SaltField::Cation, "Na", false,
                 "The symbol of the cation is Na+!", "Na+"},
        SaltCase{"AnionChargeFirst", 0, "Al2(SO4)3", SaltField::Anion, "SO4-2", false,
                 "Das Symbol für das Anion ist SO42-!", "SO42-"},
        SaltCase{"CationNameCapitalised", 2, "NaCl", SaltField::CationName, "Sodium ion", true, "",
                 ""},
        SaltCase{"CationNameWithoutIon", 2, "NaCl", SaltField::CationName, "sodium", false,
                 "The name of the cation is sodium ion!", "Sodium ion"},
        SaltCase{"GermanAnionName", 0, "Al2(SO4)3", SaltField::AnionName, "Sulfat", false,
                 "Der Name für das Anion ist Sulfat-Ion!", "Sulfat-Ion"},
        SaltCase{"FormulaIsCaseSensitive", 2, "Li2O", SaltField::Formula, "li2o", false,
                 "The chemical formula for lithium oxide is Li2O!", "Li2O"},
        SaltCase{"FrenchFormulaMessage", 1, "Li2O", SaltField::Formula, "LiO", false,
                 "La formule chimique de l'oxyde de lithium est Li2O\u202f!", "Li2O"},
        SaltCase{"FrenchCoefficient", 1, "Al2O3", SaltField::CationCoefficient, "3", false,
                 "Le coefficient du cation vaut 2\u202f!", "2"},
        SaltCase{"LettersReadAsZero", 2, "NaCl", SaltField::AnionCoefficient, "x", true, "", ""}),
    RowName());

TEST(SaltIons, IonsCountTwoSoAnExerciseCountsTen) {
    const AppState state = StateIn(2, 1);
    const SaltTask task = SaltTask::OfRow(RowOfSalt("NaCl"), 2);
    // Only the cation coefficient is filled; every other box stays empty.
    SaltAnswer wrong;
    wrong[SaltField::CationCoefficient] = "2";
    const JudgedItems items = SaltExercise(state, task).Check(wrong);
    int errors = 0;
    for (const JudgedItem& item : items) {
        const bool ion = item.field == static_cast<int>(SaltField::Cation) ||
                         item.field == static_cast<int>(SaltField::Anion);
        // Both ion boxes weigh two in either verdict, and all other boxes weigh one.
        EXPECT_EQ(item.wrongWeight, ion ? 2 : 1);
        EXPECT_EQ(item.rightWeight, ion ? 2 : 1);
        errors += item.right ? 0 : item.wrongWeight;
    }
    // The anion's coefficient of sodium chloride is right when left empty.
    EXPECT_EQ(errors, 9);
    EXPECT_EQ(items[0].title, "Chemical formula");
    EXPECT_EQ(items[1].title, "Symbol of the cation");
    EXPECT_EQ(items[6].title, "Equation");
}

TEST(SaltIons, SolutionWritesTheDissociationEquation) {
    const AppState state = StateIn(2, 1);
    // Al2O3 needs 2 cations and 3 anions, which shows as the coefficients of the dissociation.
    SaltSolution s = SaltExercise(state, SaltTask::OfRow(RowOfSalt("Al2O3"), 2)).Solution();
    EXPECT_EQ(s.dissociation, "(Al3+)2(O2-)3 --> 2 Al3+ + 3 O2-");
    EXPECT_EQ(s.saltName, "Aluminium oxide");
    EXPECT_EQ(s.cationName, "Aluminium ion");
    EXPECT_EQ(s.anion, "O2-");
    s = SaltExercise(state, SaltTask::OfRow(RowOfSalt("NaCl"), 2)).Solution();
    EXPECT_EQ(s.dissociation, "Na+Cl- --> Na+ + Cl-");
    const AppState german = StateIn(0, 3);
    s = SaltExercise(german, SaltTask::OfRow(RowOfSalt("Mg3(PO4)2"), 0)).Solution();
    EXPECT_EQ(s.dissociation, "(Mg2+)3(PO43-)2 --> 3 Mg2+ + 2 PO43-");
    EXPECT_EQ(s.anionName, "Phosphat-Ion");
}

// Applies every correction to the boxes, as the dialog does.
SaltAnswer Corrected(SaltAnswer a, const JudgedItems& items) {
    for (const JudgedItem& item : items) {
        if (!item.right)
            a[static_cast<SaltField>(item.field)] = item.correctionText;
    }
    return a;
}

TEST(SaltIonsTable, EverySaltInEveryLanguageRightWhenKnownAndAfterCorrection) {
    int checked = 0;
    for (int row = 0; row < IonData::Get().salts().size(); ++row) {
        for (int lang = 0; lang < 3; ++lang) {
            SCOPED_TRACE(IonData::Get().salts().at(row).formula.toStdString() + " " +
                         std::to_string(lang));
            const AppState state = StateIn(lang, 3);
            const SaltTask task = SaltTask::OfRow(row, lang);
            // The fully known answer passes every item.
            for (const JudgedItem& item :
                 SaltExercise(state, task).Check(RightSaltAnswer(task, lang)))
                EXPECT_TRUE(item.right) << item.field;
            SaltAnswer wrong;
            // Both coefficients are set to "7" and every other box is left empty.
            wrong[SaltField::CationCoefficient] = wrong[SaltField::AnionCoefficient] = "7";
            // The corrected answer must then pass, which shows each correction text is itself
            // accepted.
            const SaltAnswer fixed = Corrected(wrong, SaltExercise(state, task).Check(wrong));
            for (const JudgedItem& item : SaltExercise(state, task).Check(fixed))
                EXPECT_TRUE(item.right) << item.field;
            // The solution shows what the right answer typed.
            const SaltSolution s = SaltExercise(state, task).Solution();
            // The solution's ionic formula is exactly the text the corrections put into the box.
            EXPECT_EQ(s.ionicFormula, fixed[SaltField::IonicFormula]);
            EXPECT_TRUE(s.dissociation.startsWith(s.ionicFormula + " --> "));
            ++checked;
        }
    }
    // One check per salt and language, so this fails if the table's size changes.
    EXPECT_EQ(checked, 275 * 3);
}

// The formation equation: coefficients and formulas, metal first.
struct FormationCase {
    const char* name;
    int lang;
    const char* equation;
    std::array<const char*, 6> typed; // k0, f0, k1, f1, k2, f2
    std::array<bool, 6> right;
    // Empty when every box is right.
    const char* firstMessage; // of the first wrong item
};

class FormationCases : public testing::TestWithParam<FormationCase> {};

TEST_P(FormationCases, JudgesSixBoxesInOrder) {
    const FormationCase& c = GetParam();
    const AppState state = StateIn(c.lang, 2);
    FormationAnswer a;
    // Boxes are filled in field order: coefficient then formula, for metal, non-metal and salt.
    for (std::size_t i = 0; i < FormationFieldCount; ++i)
        a.boxes.at(i) = QString::fromUtf8(c.typed.at(i));
    const JudgedItems items = FormationExercise(state, SplitFormationEquation(c.equation)).Check(a);
    ASSERT_EQ(items.size(), 6u);
    QString firstMessage;
    for (int i = 0; i < 6; ++i) {
        // Items come back in box order, one per box.
        EXPECT_EQ(items[i].field, i);
        EXPECT_EQ(items[i].right, c.right.at(i)) << i;
        if (!items[i].right && firstMessage.isEmpty())
            firstMessage = items[i].message;
    }
    EXPECT_EQ(firstMessage, QString::fromUtf8(c.firstMessage));
}

// Cases include an empty box counting as coefficient one, "1" typed where one is written as
// nothing, O written instead of O2 with a matching coefficient, and a lower-case salt formula.
INSTANTIATE_TEST_SUITE_P(Equations, FormationCases,
                         testing::Values(FormationCase{"MagnesiumOxideRight",
                                                       2,
                                                       "2 Mg + O2 -> 2 MgO",
                                                       {"2", "Mg", "", "O2", "2", "MgO"},
                                                       {true, true, true, true, true, true},
                                                       ""},
                                         FormationCase{"OneIsWrittenAsNothing",
                                                       2,
                                                       "2 Mg + O2 -> 2 MgO",
                                                       {"2", "Mg", "1", "O2", "2", "MgO"},
                                                       {true, true, false, true, true, true},
                                                       "The coefficient of the non-metal is 1!"},
                                         FormationCase{"MetalCoefficient",
                                                       2,
                                                       "4 Al + 3 O2 -> 2 Al2O3",
                                                       {"2", "Al", "3", "O2", "2", "Al2O3"},
                                                       {false, true, true, true, true, true},
                                                       "The coefficient of the metal is 4!"},
                                         FormationCase{
                                             "GermanNonMetalAsAtom",
                                             0,
                                             "4 Al + 3 O2 -> 2 Al2O3",
                                             {"4", "Al", "6", "O", "2", "Al2O3"},
                                             {true, true, false, false, true, true},
                                             "Der Koeffizient für das Nichtmetall ist 3!"},
                                         FormationCase{"FrenchSalt",
                                                       1,
                                                       "2 Li + F2 -> 2 LiF",
                                                       {"2", "Li", "", "F2", "", "lif"},
                                                       {true, true, true, true, false, false},
                                                       "Le coefficient du sel est 2\u202f!"}),
                         RowName());

TEST(FormationEquation, MessagesTitlesAndCorrections) {
    const AppState german = StateIn(0, 2);
    // An empty answer makes all six items wrong, so each German message, title and correction can
    // be read in box order.
    const JudgedItems items =
        FormationExercise(german, SplitFormationEquation("4 Al + 3 O2 -> 2 Al2O3"))
            .Check(FormationAnswer{});
    const std::vector<std::array<QString, 3>> expected = {
        {"Der Koeffizient für das Metall ist 4!", "Metall", "4"},
        {"Die chemische Formel für das Metall ist Al!", "Metall", "Al"},
        {"Der Koeffizient für das Nichtmetall ist 3!", "Nichtmetall", "3"},
        {"Die chemische Formel für das Nichtmetall ist O2!", "Nichtmetall", "O2"},
        {"Der Koeffizient für das Salz ist 2!", "Salz", "2"},
        {"Die chemische Formel für das Salz ist Al2O3!", "Salz", "Al2O3"}};
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].message, expected[i][0]);
        EXPECT_EQ(items[i].title, expected[i][1]);
        EXPECT_EQ(items[i].correctionText, expected[i][2]);
    }
    // A coefficient of one is corrected to the empty box.
    FormationAnswer a;
    // Mg + Cl2 -> MgCl2 has every coefficient one, so the empty metal coefficient is right and "5"
    // is wrong.
    a[FormationField::NonMetalCoefficient] = "5";
    const JudgedItems mg =
        FormationExercise(german, SplitFormationEquation("Mg + Cl2 -> MgCl2")).Check(a);
    EXPECT_TRUE(mg[0].right);
    EXPECT_FALSE(mg[2].right);
    // The correction for a coefficient of one is the empty box.
    EXPECT_EQ(mg[2].correctionText, "");
}

TEST(FormationEquationTable, EveryEquationIsWrittenBackAsStoredAndItsRightAnswerPasses) {
    const AppState state = StateIn(2, 2);
    int checked = 0;
    for (const QString& equation : IonData::Get().formationEquations()) {
        SCOPED_TRACE(equation.toStdString());
        const FormationTerms e = SplitFormationEquation(equation);
        // Splitting and rebuilding an equation gives back the stored text unchanged.
        EXPECT_EQ(FormationExercise(state, e).EquationText(), equation);
        FormationAnswer a;
        for (int i = 0; i < 3; ++i) {
            // Box 2i holds the coefficient of term i and box 2i+1 its formula.
            a.boxes.at(2 * i) = FactorText(e.coefficients.at(i));
            a.boxes.at(2 * i + 1) = e.formulas.at(i);
        }
        for (const JudgedItem& item : FormationExercise(state, e).Check(a))
            EXPECT_TRUE(item.right) << item.field;
        ++checked;
    }
    // One check per stored equation, so this fails if the table's size changes.
    EXPECT_EQ(checked, 51);
}

} // namespace
