/*
 * Tests ElementExercise against the built-in element set and against level files written to a
 * temporary data folder. Each fixture sets language and level, scripts the two random numbers of a
 * draw and calls Draw, which comes before Check or Solution since both work on the drawn element.
 * Check returns judged items in a fixed order per level, and Counted replays them through
 * CountJudgedItem to get the counters the answer dialog would leave. Parameterised rows cover the
 * draw of the question kind, the judging of names, numbers and groups, marker positions and
 * refused level files.
 */
#include "modules/elements/ElementExercise.h"
#include "modules/elements/ElementData.h"

#include "app/LineFile.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// The built-in set at a level, a temporary data folder and scripted services.
struct ExerciseFixture {
    // The temporary folder becomes the data folder, so a level file written there is the one the
    // next Draw reads; with none written the built-in set is used.
    explicit ExerciseFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.DataFolder = dir.path();
    }
    // Scripts the two random numbers that pick the built-in row of symbol
    // and the kind of question.
    void Script(const QString& symbol, int kind) {
        const int row = ElementData::RowOfSymbol(symbol);
        // Pushes the middle of the row's slice: Fe at row 25 with n drawable rows gives 25.5 / n.
        const int n = ElementLevelSet::BuiltIn().drawableCount(state.LevelIndex);
        ts.random.push((row + 0.5) / n);
        // 0.25 and 0.75 stay clear of the tie at 0.5, which ElementKind shows goes to kind 0.
        ts.random.push(kind == 1 ? 0.75 : 0.25);
    }
    ElementDrawn Draw(const QString& symbol, int kind) {
        Script(symbol, kind);
        return exercise.Draw();
    }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    ElementLevelSet active;
    // Declared after state, ts and active, so those members are already built when they are passed
    // to it.
    ElementExercise exercise{state, ts.services, active};
};

// Answers every asked item right for the drawn element.
ElementAnswer RightAnswer(const ElementDrawn& d, int lang) {
    // Fills every field, asked or not; Check judges only the items of the level.
    const ElementRecord& e = d.element;
    ElementAnswer a;
    a[ElementField::Name] = e.name(lang);
    a[ElementField::Symbol] = e.symbol;
    a[ElementField::AtomicNumber] = QString::number(e.atomicNumber);
    a[ElementField::MassNumber] = QString::number(e.massNumber);
    a.setOption(ElementField::MaterialType, e.materialType);
    a.setOption(ElementField::StateOfMatter, e.stateOfMatter);
    a[ElementField::Period] = QString::number(e.period);
    // Option 0 for a group code of 0 and 1 otherwise, matching the 0 main / 1 transition options
    // of GroupRow.
    a.setOption(ElementField::Group, e.groupCode() == 0 ? 0 : 1);
    a.setOption(ElementField::Radioactivity, e.radioactive);
    return a;
}

// The counters the items leave, counted as the answer dialog counts them.
AppState Counted(const JudgedItems& items) {
    // A fresh AppState starts every counter at zero, so the result holds only these items.
    AppState s;
    for (const JudgedItem& j : items)
        CountJudgedItem(s, j);
    return s;
}

int Errors(const JudgedItems& items) {
    return Counted(items).ErrorCount;
}

std::vector<ElementField> Kinds(const JudgedItems& items) {
    std::vector<ElementField> kinds;
    for (const auto& j : items)
        kinds.push_back(ElementFieldOf(j));
    return kinds;
}

} // namespace

// Draw seeds once and takes two numbers, first the row and then the kind; kind 1 names the symbol
// and asks for the rest.
TEST(ElementExercise, DrawTakesSeedThenRowThenKindAndBuildsTheTaskSentence) {
    ExerciseFixture f(2, 0);
    const ElementDrawn d = f.Draw("Fe", 1);
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(f.ts.random.drawn, 2);
    // Fe sits at row 25 of the built-in records.
    EXPECT_EQ(d.row, 25);
    EXPECT_EQ(d.element.symbol, "Fe");
    EXPECT_EQ(d.kind, 1);
    EXPECT_EQ(d.shownSymbol, "Fe");
    EXPECT_EQ(d.taskSentence,
              "Enter the name and some properties of the element with the following symbol: Fe!");

    // The German sentence puts the symbol inside its own word order.
    ExerciseFixture g(0, 0);
    EXPECT_EQ(
        g.Draw("Fe", 1).taskSentence,
        "Geben Sie den Namen und einige Eigenschaften für das Element mit dem Symbol Fe ein!");
}

// Kind 0 gives the name and asks for the symbol; the name is shown capitalised while the sentence
// keeps the stored lower case.
TEST(ElementExercise, KindZeroShowsTheNameCapitalisedButTheSentenceAsStored) {
    ExerciseFixture f(2, 0);
    const ElementDrawn d = f.Draw("Fe", 0);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.shownName, "Iron");
    EXPECT_EQ(d.taskSentence,
              "Enter the symbol and some properties of the following element: iron!");
    ElementAnswer a = RightAnswer(d, 2);
    // A lower-case symbol is wrong, as letter case counts for symbols.
    a[ElementField::Symbol] = "fe";
    const auto items = f.exercise.Check(a);
    ASSERT_EQ(ElementFieldOf(items.front()), ElementField::Symbol);
    EXPECT_FALSE(items.front().right);
    EXPECT_EQ(items.front().message, "The symbol for iron is Fe!");
    EXPECT_EQ(items.front().title, "Symbol");
    EXPECT_EQ(items.front().correctionText, "Fe");
}

struct KindRow {
    const char* name;
    double second; // the second random number of the draw
    int kind;
};

class ElementKind : public testing::TestWithParam<KindRow> {};

TEST_P(ElementKind, DependsOnTheSecondNumberRoundedHalfToEven) {
    ExerciseFixture f;
    // A first number of 0.0 takes the first drawable row; only the second number decides the kind.
    f.ts.random.push(0.0);
    f.ts.random.push(GetParam().second);
    EXPECT_EQ(f.exercise.Draw().kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Draws, ElementKind,
                         testing::Values(KindRow{"HalfIsEvenZero", 0.5, 0},
                                         KindRow{"AboveHalfIsOne", 0.51, 1},
                                         KindRow{"BelowHalfIsZero", 0.49, 0}),
                         RowName());

struct NameRow {
    const char* name;
    const char* entry;
    bool right;
};

class ElementName : public testing::TestWithParam<NameRow> {};

// Only the stored name or the same with a capital first letter passes; blanks are not trimmed and
// other case changes fail.
TEST_P(ElementName, MustMatchExactlyOrCapitalised) {
    const NameRow& r = GetParam();
    ExerciseFixture f(2, 0);
    ElementAnswer a = RightAnswer(f.Draw("Fe", 1), 2);
    a[ElementField::Name] = QString::fromUtf8(r.entry);
    const auto items = f.exercise.Check(a);
    EXPECT_EQ(items.front().right, r.right);
    if (!r.right) {
        // The message uses the name as stored, the correction shows it capitalised.
        EXPECT_EQ(items.front().message, "The name for Fe is iron!");
        EXPECT_EQ(items.front().correctionText, "Iron");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ElementName,
    testing::Values(NameRow{"AsStored", "iron", true}, NameRow{"Capitalised", "Iron", true},
                    NameRow{"UpperCase", "IRON", false}, NameRow{"LeadingBlank", " iron", false},
                    NameRow{"TrailingBlank", "iron ", false}, NameRow{"Empty", "", false}),
    RowName());

struct FormerNameRow {
    const char* name;
    int lang;
    const char* symbol;
    const char* entry;
    bool right;
};

class ElementFormerName : public testing::TestWithParam<FormerNameRow> {};

// The names the tables spelt wrongly before are still right when typed.
TEST_P(ElementFormerName, IsStillAccepted) {
    const FormerNameRow& r = GetParam();
    // Kind 1 at level 3 asks for the name first, so items.front() is the Name item.
    ExerciseFixture f(r.lang, 3);
    ElementAnswer a = RightAnswer(f.Draw(r.symbol, 1), r.lang);
    a[ElementField::Name] = QString::fromUtf8(r.entry);
    EXPECT_EQ(f.exercise.Check(a).front().right, r.right);
}

// Silicium passes in English and barium in French, but a spelling accepted for silicon does not
// pass for sodium.
INSTANTIATE_TEST_SUITE_P(Entries, ElementFormerName,
                         testing::Values(FormerNameRow{"SiliconMended", 2, "Si", "Silicon", true},
                                         FormerNameRow{"SiliciumFormer", 2, "Si", "silicium", true},
                                         FormerNameRow{"GaliumFormer", 2, "Ga", "Galium", true},
                                         FormerNameRow{"CesiumFormer", 2, "Cs", "cesium", true},
                                         FormerNameRow{"BaryumMended", 1, "Ba", "Baryum", true},
                                         FormerNameRow{"BariumFormer", 1, "Ba", "barium", true},
                                         FormerNameRow{"FormerOfAnotherElement", 2, "Na",
                                                       "silicium", false}),
                         RowName());

struct LevelItemsRow {
    const char* name;
    int level;
    std::vector<ElementField> items;
};

class ElementLevelItems : public testing::TestWithParam<LevelItemsRow> {};

TEST_P(ElementLevelItems, InOrderAndAWrongGroupCountsTwo) {
    const LevelItemsRow& r = GetParam();
    ExerciseFixture f(2, r.level);
    const ElementDrawn d = f.Draw("Fe", 1);
    const auto right = f.exercise.Check(RightAnswer(d, 2));
    EXPECT_EQ(Kinds(right), r.items);
    EXPECT_EQ(Errors(right), 0);
    // A right group counts 1 like every other item; a wrong one costs 2.
    EXPECT_EQ(Counted(right).CorrectCount, static_cast<int>(r.items.size()));
    // An empty answer gets every item wrong; the loop checks that Group weighs 2 and every other
    // item 1.
    const auto wrong = f.exercise.Check(ElementAnswer{});
    EXPECT_EQ(Kinds(wrong), r.items);
    EXPECT_EQ(Counted(wrong).CorrectCount, 0);
    int weights = 0;
    for (const auto& j : wrong) {
        EXPECT_EQ(j.wrongWeight, ElementFieldOf(j) == ElementField::Group ? 2 : 1);
        weights += j.wrongWeight;
    }
    // Errors sum the weights: at max, 7 × 1 + 2 = 9.
    EXPECT_EQ(Errors(wrong), weights);
}

// With kind 1 each level starts with the name; the item list grows with the level and keeps this
// order.
INSTANTIATE_TEST_SUITE_P(
    Levels, ElementLevelItems,
    testing::Values(
        LevelItemsRow{"Easy", 0, {ElementField::Name, ElementField::MaterialType}},
        LevelItemsRow{
            "Middle",
            1,
            {ElementField::Name, ElementField::MaterialType, ElementField::StateOfMatter}},
        LevelItemsRow{"Hard",
                      2,
                      {ElementField::Name, ElementField::AtomicNumber, ElementField::MassNumber,
                       ElementField::MaterialType, ElementField::StateOfMatter,
                       ElementField::Period, ElementField::Group}},
        LevelItemsRow{"Max",
                      3,
                      {ElementField::Name, ElementField::AtomicNumber, ElementField::MassNumber,
                       ElementField::MaterialType, ElementField::StateOfMatter,
                       ElementField::Period, ElementField::Group, ElementField::Radioactivity}}),
    RowName());

// Eight items at max, all wrong, and Group's weight of 2 makes nine.
TEST(ElementExercise, EverythingWrongAtMaxCostsNine) {
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    EXPECT_EQ(Errors(f.exercise.Check(ElementAnswer{})), 9);
}

TEST(ElementExercise, MessagesAndCorrectionsOfEveryItem) {
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    ElementAnswer a;
    // Only the main-group option is set, which is wrong for iron; every other field stays empty.
    a.setOption(ElementField::Group, 0);
    const auto items = f.exercise.Check(a);
    // Text items carry correctionOption −1 and a correction text; option items carry the option to
    // select and an empty text, e.g. 1 for iron's transition group.
    const std::vector<std::tuple<QString, QString, QString, int>> expected = {
        {"The name for Fe is iron!", "Name", "Iron", -1},
        {"The atomic number for iron is 26!", "Atomic number", "26", -1},
        {"The mass number for iron is 56!", "Mass number", "56", -1},
        {"Iron is a metal!", "Type of material", "", 0},
        {"Iron is a solid at room temperature!", "State of matter", "", 0},
        {"Iron belongs to period 4!", "Period", "4", -1},
        {"Iron belongs to a transition group!", "Group", "", 1},
        {"Iron is not radioactive!", "Radioactivity", "", 0},
    };
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].message, std::get<0>(expected[i])) << i;
        EXPECT_EQ(items[i].title, std::get<1>(expected[i])) << i;
        EXPECT_EQ(items[i].correctionText, std::get<2>(expected[i])) << i;
        EXPECT_EQ(items[i].correctionOption, std::get<3>(expected[i])) << i;
    }
}

// French at level 1: kind 0 asks for the symbol first and kind 1 for the name, so the material
// message is item 1 either way.
TEST(ElementExercise, FrenchMessagesCarryTheArticle) {
    ExerciseFixture f(1, 1);
    f.Draw("Fe", 0);
    auto items = f.exercise.Check(ElementAnswer{});
    EXPECT_EQ(items[0].message, "Le symbole pour le fer est Fe\u202f!");
    EXPECT_EQ(items[1].message, "Le fer est un métal\u202f!");

    ExerciseFixture h(1, 1);
    h.Draw("H", 1);
    items = h.exercise.Check(ElementAnswer{});
    // Before a vowel the article is elided to L'.
    EXPECT_EQ(items[1].message, "L'hydrogène est un non-métal\u202f!");
    EXPECT_EQ(items[2].message, "L'hydrogène est un gaz à température ambiante\u202f!");
}

struct GroupRow {
    const char* name;
    const char* symbol;
    int option; // 0 main group, 1 transition group, -1 none chosen
    const char* numeral;
    bool right;
};

class ElementGroup : public testing::TestWithParam<GroupRow> {};

// Only the chosen option is judged; the numeral typed into GroupNumber never counts.
TEST_P(ElementGroup, IsJudgedByItsKindOnly) {
    const GroupRow& r = GetParam();
    ExerciseFixture f(2, 3);
    ElementAnswer a = RightAnswer(f.Draw(QString::fromLatin1(r.symbol), 1), 2);
    a.setOption(ElementField::Group, r.option);
    a[ElementField::GroupNumber] = QString::fromLatin1(r.numeral);
    const auto items = f.exercise.Check(a);
    const auto group = std::find_if(items.begin(), items.end(), [](const JudgedItem& j) {
        return ElementFieldOf(j) == ElementField::Group;
    });
    ASSERT_NE(group, items.end());
    EXPECT_EQ(group->right, r.right);
    // A wrong group costs 2 errors, a right one none.
    EXPECT_EQ(Errors(items), r.right ? 0 : 2);
}

// La and Ac count as transition elements though their group field reads "9"; choosing no option
// (−1) is wrong even with calcium's right numeral II.
INSTANTIATE_TEST_SUITE_P(
    Answers, ElementGroup,
    testing::Values(GroupRow{"MainGroupWithoutNumeral", "Ca", 0, "", true},
                    GroupRow{"MainGroupWrongNumeralIsNotJudged", "Ca", 0, "IV", true},
                    GroupRow{"MainGroupArabicNumeral", "Ca", 0, "2", true},
                    GroupRow{"MainGroupAnsweredTransition", "Ca", 1, "", false},
                    GroupRow{"NoOptionChosen", "Ca", -1, "II", false},
                    GroupRow{"LanthanumIsTransition", "La", 1, "", true},
                    GroupRow{"ActiniumIsTransition", "Ac", 1, "", true},
                    GroupRow{"LanthanumAnsweredMain", "La", 0, "III", false},
                    GroupRow{"LanthanideIsTransition", "Sm", 1, "", true},
                    GroupRow{"ActinideIsTransition", "U", 1, "", true},
                    GroupRow{"HeliumIsMain", "He", 0, "", true}),
    RowName());

TEST(ElementExercise, GroupMessagesNameTheMainGroupOrTheTransitionGroups) {
    ExerciseFixture f(2, 3);
    f.Draw("Ca", 1);
    ElementAnswer a;
    a.setOption(ElementField::Group, 1);
    const auto items = f.exercise.Check(a);
    // At max, item 6 is Group; for a main group the message and correction carry the numeral II
    // and option 0.
    EXPECT_EQ(items[6].message, "Calcium belongs to main group II!");
    EXPECT_EQ(items[6].correctionText, "II");
    EXPECT_EQ(items[6].correctionOption, 0);
    ExerciseFixture la(2, 3);
    la.Draw("La", 1);
    EXPECT_EQ(la.exercise.Check(ElementAnswer{})[6].message,
              "Lanthanum belongs to a transition group!");
}

struct NumberRow {
    const char* name;
    const char* entry; // the atomic number typed for iron (26)
    bool right;
};

class ElementNumber : public testing::TestWithParam<NumberRow> {};

TEST_P(ElementNumber, IsReadLeniently) {
    ExerciseFixture f(2, 2);
    ElementAnswer a = RightAnswer(f.Draw("Fe", 1), 2);
    a[ElementField::AtomicNumber] = QString::fromLatin1(GetParam().entry);
    // At the hard level the atomic number is item 1, right after the name.
    EXPECT_EQ(f.exercise.Check(a)[1].right, GetParam().right);
}

// Leading blanks, a leading zero and trailing letters still read as 26; a leading letter, an empty
// entry or a decimal fraction do not.
INSTANTIATE_TEST_SUITE_P(
    Entries, ElementNumber,
    testing::Values(NumberRow{"Plain", "26", true}, NumberRow{"LeadingBlank", " 26", true},
                    NumberRow{"TrailingLetter", "26a", true}, NumberRow{"LeadingZero", "026", true},
                    NumberRow{"LeadingLetter", "a26", false}, NumberRow{"Empty", "", false},
                    NumberRow{"Fraction", "26.5", false}),
    RowName());

TEST(ElementExercise, SolutionPanel) {
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    ElementSolution s = f.exercise.Solution();
    // The name in the current language, capitalised, followed by the other two in German, French,
    // English order.
    EXPECT_EQ(s.name, "Iron (Eisen, fer)");
    EXPECT_EQ(s.symbol, "Fe");
    EXPECT_EQ(s.atomicNumber, "26");
    EXPECT_EQ(s.massNumber, "56");
    EXPECT_EQ(s.materialLine, "• is a metal");
    EXPECT_EQ(s.stateLine, "• is a solid (room temperature)");
    EXPECT_EQ(s.periodLine, "• belongs to period 4");
    EXPECT_EQ(s.groupLine, "• belongs to a transition group");
    EXPECT_EQ(s.radioactivityLine, "• is not radioactive");
    EXPECT_EQ(s.pictureEntry, 16);
    // Both captions keep their trailing blanks.
    EXPECT_EQ(s.mainGroupsCaption, "Main groups            ");
    EXPECT_EQ(s.transitionGroupsCaption, "Transition groups            ");
    ASSERT_TRUE(s.marker);
    // Iron's marker: 6 × 26 − 29 = 127 across and 16 down, the row of period 4.
    EXPECT_EQ(*s.marker, (std::pair{6 * 26 - 29, 16}));

    ExerciseFixture ge(0, 3);
    ge.Draw("Fe", 1);
    EXPECT_EQ(ge.exercise.Solution().name, "Eisen (fer, iron)");
    ExerciseFixture fr(1, 3);
    fr.Draw("Fe", 1);
    EXPECT_EQ(fr.exercise.Solution().name, "Fer (Eisen, iron)");

    const std::vector<std::pair<QString, QString>> lines = {
        {"Sm", "• belongs to the lanthanides"},
        {"U", "• belongs to the actinides"},
        {"La", "• belongs to a transition group"},
        {"He", "• belongs to main group VIII"},
    };
    for (const auto& [symbol, line] : lines) {
        ExerciseFixture g(2, 3);
        g.Draw(symbol, 1);
        EXPECT_EQ(g.exercise.Solution().groupLine, line) << symbol.toStdString();
    }
    ExerciseFixture w(2, 0);
    w.Draw("W", 1);
    // A one-letter symbol is padded with a leading blank.
    EXPECT_EQ(w.exercise.Solution().symbol, " W");
    ExerciseFixture h(1, 0);
    h.Draw("H", 1);
    // Hydrogen has the gas picture; in French that is entry 37 + 1 = 38.
    EXPECT_EQ(h.exercise.Solution().pictureEntry, 38);
    ExerciseFixture ga(2, 2);
    ga.Draw("Ga", 1);
    // Gallium has no picture, so its entry is 0.
    EXPECT_EQ(ga.exercise.Solution().pictureEntry, 0);
}

struct MarkerRow {
    const char* name;
    int atomicNumber;
    int x, y;
};

class ElementMarker : public testing::TestWithParam<MarkerRow> {};

TEST_P(ElementMarker, SitsOnTheElementsCell) {
    // Worked: y is 1 + 5 × (period − 1), e.g. 26 for period 6; x steps 6 per column, e.g. Ti at
    // 103 and Fe at 127, with Ce at 19 through Lu at 97 set between La at 13 and Hf at 103.
    const auto m = LocationMarker(GetParam().atomicNumber);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (std::pair{GetParam().x, GetParam().y}));
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementMarker,
                         testing::Values(MarkerRow{"H", 1, 1, 1}, MarkerRow{"He", 2, 187, 1},
                                         MarkerRow{"Li", 3, 1, 6}, MarkerRow{"B", 5, 157, 6},
                                         MarkerRow{"Ne", 10, 187, 6}, MarkerRow{"Na", 11, 1, 11},
                                         MarkerRow{"Ar", 18, 187, 11}, MarkerRow{"K", 19, 1, 16},
                                         MarkerRow{"Sc", 21, 13, 16}, MarkerRow{"Ti", 22, 103, 16},
                                         MarkerRow{"Kr", 36, 187, 16}, MarkerRow{"Rb", 37, 1, 21},
                                         MarkerRow{"La", 57, 13, 26}, MarkerRow{"Ce", 58, 19, 26},
                                         MarkerRow{"Lu", 71, 97, 26}, MarkerRow{"Hf", 72, 103, 26},
                                         MarkerRow{"Rn", 86, 187, 26}, MarkerRow{"Fr", 87, 1, 31},
                                         MarkerRow{"Ac", 89, 13, 31}, MarkerRow{"Lr", 103, 97, 31},
                                         MarkerRow{"Og", 118, 187, 31}),
                         RowName());

TEST(ElementExercise, NoMarkerOutsideTheTable) {
    // No marker for atomic numbers 0 and 119, while Og at 118 above still has one.
    EXPECT_FALSE(LocationMarker(0));
    EXPECT_FALSE(LocationMarker(119));
}

TEST(ElementExercise, ActiveLevelFileIsReadBeforeEveryDraw) {
    ExerciseFixture f(2, 0);
    ElementLevelSet set = ElementLevelSet::BuiltIn();
    // Xe's record moves to the front and level 0 is limited to one record, so 0.99 can only draw
    // Xe.
    set.records.move(ElementData::RowOfSymbol("Xe"), 0);
    set.counts[0] = "1";
    ASSERT_TRUE(ElementLevelFile::Write(ElementLevelFile::ActivePath(f.dir.path()), set));
    f.ts.random.push(0.99);
    EXPECT_EQ(f.exercise.Draw().element.symbol, "Xe");
    // The set read from the file becomes the exercise's active set.
    EXPECT_EQ(f.active, set);
    EXPECT_TRUE(f.ts.host.messages.empty());
}

// A count of 0 leaves the level without elements of its own: the draw still
// takes the first record, and the file is taken as it is.
TEST(ElementExercise, ALevelCountOfZeroStillDrawsARecord) {
    ExerciseFixture f(2, 0);
    ElementLevelSet set = ElementLevelSet::BuiltIn();
    set.counts[0] = "0";
    ASSERT_TRUE(ElementLevelFile::Write(ElementLevelFile::ActivePath(f.dir.path()), set));
    // With a count of zero even 0.999 draws row 0.
    f.ts.random.push(0.999);
    const ElementDrawn d = f.exercise.Draw();
    EXPECT_EQ(d.row, 0);
    EXPECT_FALSE(d.element.symbol.isEmpty());
    EXPECT_TRUE(f.ts.host.messages.empty());
}

// The lines of a level file that a row writes.
using LevelFileLines = QStringList (*)();

struct RefusedFileRow {
    const char* name;
    LevelFileLines lines;
    const char* named; // the second line of the message, naming the failing line
};

// Header, four level counts and all 103 records: 108 lines.
QStringList GoodLevelFile() {
    return QStringList{"ElmData"} + ElementData::DefaultLevels() + ElementData::AllData();
}

class ElementLevelFileRefused : public testing::TestWithParam<RefusedFileRow> {};

TEST_P(ElementLevelFileRefused, IsReportedAndTheBuiltInSetUsed) {
    ExerciseFixture f(2, 0);
    ASSERT_TRUE(
        LineFile::WriteLines(ElementLevelFile::ActivePath(f.dir.path()), GetParam().lines()));
    // Scripted against the built-in counts, the ones in use once the file is refused.
    f.Script("Fe", 1);
    const ElementDrawn d = f.exercise.Draw();
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text,
              QString("Sorry, can't load, not a correct data file!") + GetParam().named);
    EXPECT_TRUE(d.levelFileRefused);
    // The draw goes on from the built-in set in spite of the refusal.
    EXPECT_EQ(d.element.symbol, "Fe");
    EXPECT_EQ(f.active, ElementLevelSet::BuiltIn());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ElementLevelFileRefused,
    testing::Values(
        RefusedFileRow{"WrongHeader",
                       [] { return QStringList{"ForData"} + GoodLevelFile().mid(1); }, ""},
        RefusedFileRow{"Empty", [] { return QStringList{}; }, ""},
        RefusedFileRow{"Short", [] { return GoodLevelFile().mid(0, 50); }, "\nLine 51: "},
        RefusedFileRow{
            "CountNotANumber",
            [] {
                // "x" stands where level 0's count belongs.
                return QStringList{"ElmData", "x", "41", "67", "103"} + ElementData::AllData();
            },
            "\nLine 2: x"},
        // Counts the exercise would take as they are: the editor would show them
        // so, and a draw would index past the records.
        RefusedFileRow{
            "NegativeCount",
            [] {
                return QStringList{"ElmData", "-5", "41", "67", "103"} + ElementData::AllData();
            },
            "\nLine 2: -5"},
        RefusedFileRow{
            "CountBeyondTheTable",
            [] {
                // 500 exceeds the 103 records.
                return QStringList{"ElmData", "500", "41", "67", "103"} + ElementData::AllData();
            },
            "\nLine 2: 500"}),
    RowName());

// The mass number is that of the most abundant isotope (copper 63); the one
// earlier tables asked for (64, the rounded atomic mass a pupil reads off a
// periodic table) stays right. Any other number is wrong, and the correction
// gives the isotope's.
TEST(ElementExercise, MassNumberTakesTheIsotopeAndTheFormerRoundedMass) {
    for (const auto& [typed, right] :
         {std::pair{"63", true}, {"64", true}, {"65", false}, {"63.5", false}}) {
        // A new fixture for each entry gives every check its own draw and data folder.
        ExerciseFixture f(2, 3);
        const ElementDrawn d = f.Draw("Cu", 1);
        ElementAnswer a = RightAnswer(d, 2);
        a[ElementField::MassNumber] = QString::fromLatin1(typed);
        const JudgedItems items = f.exercise.Check(a);
        const auto mass = std::find_if(items.begin(), items.end(), [](const JudgedItem& j) {
            return ElementFieldOf(j) == ElementField::MassNumber;
        });
        ASSERT_NE(mass, items.end());
        EXPECT_EQ(mass->right, right) << typed;
        // RightAnswer fills the rest correctly, so only the mass item can cost an error.
        EXPECT_EQ(Errors(items), right ? 0 : 1) << typed;
        if (!right) {
            EXPECT_EQ(mass->correctionText, "63");
        }
    }
}

// The French names the element table now gives, and the spellings it gave
// before, are right in French; a former spelling of another language is not.
TEST(ElementExercise, FrenchNamesAndTheirFormerSpellings) {
    // Language 1 is French and 2 English: silicium passes in both, baryum fails in English and
    // silicon fails in French.
    for (const auto& [symbol, typed, lang, right] : {std::tuple{"Be", "béryllium", 1, true},
                                                     {"Be", "beryllium", 1, true},
                                                     {"Lu", "lutécium", 1, true},
                                                     {"Lu", "lutétium", 1, true},
                                                     {"Si", "silicium", 1, true},
                                                     {"Si", "silicium", 2, true},
                                                     {"Ba", "baryum", 2, false},
                                                     {"Si", "silicon", 1, false}}) {
        ExerciseFixture f(lang, 3);
        const ElementDrawn d = f.Draw(QString::fromLatin1(symbol), 1);
        // Guards that the scripted numbers drew the intended element at level 3.
        ASSERT_EQ(d.element.symbol, QString::fromLatin1(symbol));
        ElementAnswer a = RightAnswer(d, lang);
        a[ElementField::Name] = QString::fromUtf8(typed);
        const JudgedItems items = f.exercise.Check(a);
        ASSERT_EQ(ElementFieldOf(items.front()), ElementField::Name);
        EXPECT_EQ(items.front().right, right) << typed << " in language " << lang;
    }
}
