#include "modules/elements/ElementExercise.h"
#include "modules/elements/ElementData.h"

#include "app/LineFile.h"
#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The built-in set at a level, a temporary data folder and scripted services.
struct ExerciseFixture {
    explicit ExerciseFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.DataFolder = dir.path();
    }
    // Scripts the two random numbers that pick the built-in row of symbol
    // and the kind of question.
    void Script(const QString& symbol, int kind) {
        const int row = ElementData::RowOfSymbol(symbol);
        const int n = ElementLevelSet::BuiltIn().drawableCount(state.LevelIndex);
        ts.random.push((row + 0.5) / n);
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
    ElementExercise exercise{state, ts.services, active};
};

// Answers every asked item right for the drawn element.
ElementAnswer RightAnswer(const ElementDrawn& d, int lang) {
    const ElementRecord& e = d.element;
    ElementAnswer a;
    a.name = e.name(lang);
    a.symbol = e.symbol;
    a.atomicNumber = QString::number(e.atomicNumber);
    a.massNumber = QString::number(e.massNumber);
    a.materialType = e.materialType;
    a.stateOfMatter = e.stateOfMatter;
    a.period = QString::number(e.period);
    a.groupOption = e.groupCode() == 0 ? 0 : 1;
    a.radioactive = e.radioactive;
    return a;
}

// The counters the items leave, counted as the answer dialog counts them.
AppState Counted(const JudgedItems& items) {
    AppState s;
    for (const JudgedItem& j : items)
        CountJudgedItem(s, j);
    return s;
}

int Errors(const JudgedItems& items) {
    return Counted(items).ErrorCount;
}

std::vector<ElementItem> Kinds(const JudgedItems& items) {
    std::vector<ElementItem> kinds;
    for (const auto& j : items)
        kinds.push_back(ElementItemOf(j));
    return kinds;
}

} // namespace

TEST(ElementExercise, DrawTakesSeedThenRowThenKindAndBuildsTheTaskSentence) {
    ExerciseFixture f(2, 0);
    const ElementDrawn d = f.Draw("Fe", 1);
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(f.ts.random.drawn, 2);
    EXPECT_EQ(d.row, 25);
    EXPECT_EQ(d.element.symbol, "Fe");
    EXPECT_EQ(d.kind, 1);
    EXPECT_EQ(d.shownSymbol, "Fe");
    EXPECT_EQ(d.taskSentence,
              "Enter the name and some properties of the element with the following symbol: Fe!");

    ExerciseFixture g(0, 0);
    EXPECT_EQ(
        g.Draw("Fe", 1).taskSentence,
        "Geben Sie den Namen und einige Eigenschaften für das Element mit dem Symbol Fe ein!");
}

TEST(ElementExercise, KindZeroShowsTheNameCapitalisedButTheSentenceAsStored) {
    ExerciseFixture f(2, 0);
    const ElementDrawn d = f.Draw("Fe", 0);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.shownName, "Iron");
    EXPECT_EQ(d.taskSentence,
              "Enter the symbol and some properties of the following element: iron!");
    ElementAnswer a = RightAnswer(d, 2);
    a.symbol = "fe";
    const auto items = f.exercise.Check(a);
    ASSERT_EQ(ElementItemOf(items.front()), ElementItem::Symbol);
    EXPECT_FALSE(items.front().right);
    EXPECT_EQ(items.front().message, "The symbol for iron is Fe!");
    EXPECT_EQ(items.front().title, "Symbol");
    EXPECT_EQ(items.front().correctionText, "Fe");
}

TEST(ElementExercise, KindDependsOnTheSecondNumberRoundedHalfToEven) {
    for (const auto& [second, kind] :
         std::vector<std::pair<double, int>>{{0.5, 0}, {0.51, 1}, {0.49, 0}}) {
        ExerciseFixture f;
        f.ts.random.push(0.0);
        f.ts.random.push(second);
        EXPECT_EQ(f.exercise.Draw().kind, kind) << second;
    }
}

TEST(ElementExercise, NameMustMatchExactlyOrCapitalised) {
    const std::vector<std::pair<QString, bool>> cases = {{"iron", true},   {"Iron", true},
                                                         {"IRON", false},  {" iron", false},
                                                         {"iron ", false}, {"", false}};
    for (const auto& [entry, right] : cases) {
        ExerciseFixture f(2, 0);
        ElementAnswer a = RightAnswer(f.Draw("Fe", 1), 2);
        a.name = entry;
        const auto items = f.exercise.Check(a);
        EXPECT_EQ(items.front().right, right) << entry.toStdString();
        if (!right) {
            EXPECT_EQ(items.front().message, "The name for Fe is iron!");
            EXPECT_EQ(items.front().correctionText, "Iron");
        }
    }
}

TEST(ElementExercise, ItemsPerLevelInOrderAndAWrongGroupCountsTwo) {
    const std::vector<std::vector<ElementItem>> expected = {
        {ElementItem::Name, ElementItem::MaterialType},
        {ElementItem::Name, ElementItem::MaterialType, ElementItem::StateOfMatter},
        {ElementItem::Name, ElementItem::AtomicNumber, ElementItem::MassNumber,
         ElementItem::MaterialType, ElementItem::StateOfMatter, ElementItem::Period,
         ElementItem::Group},
        {ElementItem::Name, ElementItem::AtomicNumber, ElementItem::MassNumber,
         ElementItem::MaterialType, ElementItem::StateOfMatter, ElementItem::Period,
         ElementItem::Group, ElementItem::Radioactivity},
    };
    for (int level = 0; level < 4; ++level) {
        ExerciseFixture f(2, level);
        const ElementDrawn d = f.Draw("Fe", 1);
        const auto right = f.exercise.Check(RightAnswer(d, 2));
        EXPECT_EQ(Kinds(right), expected[level]) << level;
        EXPECT_EQ(Errors(right), 0) << level;
        // A right group counts 1 like every other item; a wrong one costs 2.
        EXPECT_EQ(Counted(right).CorrectCount, static_cast<int>(expected[level].size())) << level;
        const auto wrong = f.exercise.Check(ElementAnswer{});
        EXPECT_EQ(Kinds(wrong), expected[level]) << level;
        EXPECT_EQ(Counted(wrong).CorrectCount, 0) << level;
        for (const auto& j : wrong)
            EXPECT_EQ(j.wrongWeight, ElementItemOf(j) == ElementItem::Group ? 2 : 1);
    }
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    EXPECT_EQ(Errors(f.exercise.Check(ElementAnswer{})), 9);
}

TEST(ElementExercise, MessagesAndCorrectionsOfEveryItem) {
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    ElementAnswer a;
    a.groupOption = 0;
    const auto items = f.exercise.Check(a);
    const std::vector<std::tuple<QString, QString, QString, int>> expected = {
        {"The name for Fe is iron!", "Name", "Iron", -1},
        {"The atomic number for iron is 26!", "Atomic number", "26", -1},
        {"The mass number for iron is 56!", "Mass number", "56", -1},
        {"Iron is a metal!", "Type of material", "", 0},
        {"Iron is a solid at room temperature!", "Type of matter", "", 0},
        {"Iron belongs to the 4. period!", "Period", "4", -1},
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

TEST(ElementExercise, FrenchMessagesCarryTheArticle) {
    ExerciseFixture f(1, 1);
    f.Draw("Fe", 0);
    auto items = f.exercise.Check(ElementAnswer{});
    EXPECT_EQ(items[0].message, "Le symbole pour le fer est Fe!");
    EXPECT_EQ(items[1].message, "Le fer est un métal!");

    ExerciseFixture h(1, 1);
    h.Draw("H", 1);
    items = h.exercise.Check(ElementAnswer{});
    EXPECT_EQ(items[1].message, "L'hydrogène est un non-métal!");
    EXPECT_EQ(items[2].message, "L'hydrogène est un gaz à température ambiante!");
}

TEST(ElementExercise, GroupIsJudgedByItsKindOnly) {
    struct Case {
        QString symbol;
        int option;
        QString numeral;
        bool right;
    };
    const std::vector<Case> cases = {
        {"Ca", 0, "", true},  {"Ca", 0, "IV", true},   {"Ca", 0, "2", true},
        {"Ca", 1, "", false}, {"Ca", -1, "II", false}, {"La", 1, "", true},
        {"Ac", 1, "", true},  {"La", 0, "III", false}, {"Sm", 1, "", true},
        {"U", 1, "", true},   {"He", 0, "", true},
    };
    for (const Case& c : cases) {
        ExerciseFixture f(2, 3);
        ElementAnswer a = RightAnswer(f.Draw(c.symbol, 1), 2);
        a.groupOption = c.option;
        a.groupNumeral = c.numeral;
        const auto items = f.exercise.Check(a);
        const auto group = std::find_if(items.begin(), items.end(), [](const JudgedItem& j) {
            return ElementItemOf(j) == ElementItem::Group;
        });
        ASSERT_NE(group, items.end());
        EXPECT_EQ(group->right, c.right) << c.symbol.toStdString() << " " << c.option;
        EXPECT_EQ(Errors(items), c.right ? 0 : 2) << c.symbol.toStdString();
    }
    ExerciseFixture f(2, 3);
    f.Draw("Ca", 1);
    ElementAnswer a;
    a.groupOption = 1;
    const auto items = f.exercise.Check(a);
    EXPECT_EQ(items[6].message, "Calcium belongs to the II. group!");
    EXPECT_EQ(items[6].correctionText, "II");
    EXPECT_EQ(items[6].correctionOption, 0);
    ExerciseFixture la(2, 3);
    la.Draw("La", 1);
    EXPECT_EQ(la.exercise.Check(ElementAnswer{})[6].message,
              "Lanthanum belongs to a transition group!");
}

TEST(ElementExercise, NumbersAreReadLeniently) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"26", true},   {" 26", true}, {"26a", true},  {"026", true},
        {"a26", false}, {"", false},   {"26.5", false}};
    for (const auto& [entry, right] : cases) {
        ExerciseFixture f(2, 2);
        ElementAnswer a = RightAnswer(f.Draw("Fe", 1), 2);
        a.atomicNumber = entry;
        EXPECT_EQ(f.exercise.Check(a)[1].right, right) << entry.toStdString();
    }
}

TEST(ElementExercise, SolutionPanel) {
    ExerciseFixture f(2, 3);
    f.Draw("Fe", 1);
    ElementSolution s = f.exercise.Solution();
    EXPECT_EQ(s.name, "Iron (Eisen, fer)");
    EXPECT_EQ(s.symbol, "Fe");
    EXPECT_EQ(s.atomicNumber, "26");
    EXPECT_EQ(s.massNumber, "56");
    EXPECT_EQ(s.materialLine, "• is a metal");
    EXPECT_EQ(s.stateLine, "• is a solid (room temperature)");
    EXPECT_EQ(s.periodLine, "• belongs to the 4. period");
    EXPECT_EQ(s.groupLine, "• belongs to a transition group");
    EXPECT_EQ(s.radioactivityLine, "• is not radioactive");
    EXPECT_EQ(s.pictureEntry, 16);
    EXPECT_EQ(s.mainGroupsCaption, "Main groups            ");
    EXPECT_EQ(s.transitionGroupsCaption, "Transition groups            ");
    ASSERT_TRUE(s.marker);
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
        {"He", "• belongs to the VIII. main group"},
    };
    for (const auto& [symbol, line] : lines) {
        ExerciseFixture g(2, 3);
        g.Draw(symbol, 1);
        EXPECT_EQ(g.exercise.Solution().groupLine, line) << symbol.toStdString();
    }
    ExerciseFixture w(2, 0);
    w.Draw("W", 1);
    EXPECT_EQ(w.exercise.Solution().symbol, " W");
    ExerciseFixture h(1, 0);
    h.Draw("H", 1);
    EXPECT_EQ(h.exercise.Solution().pictureEntry, 38);
    ExerciseFixture ga(2, 2);
    ga.Draw("Ga", 1);
    EXPECT_EQ(ga.exercise.Solution().pictureEntry, 0);
}

TEST(ElementExercise, MarkerPositions) {
    const std::vector<std::tuple<int, int, int>> cases = {
        {1, 1, 1},     {2, 187, 1},   {3, 1, 6},      {5, 157, 6},   {10, 187, 6},  {11, 1, 11},
        {18, 187, 11}, {19, 1, 16},   {21, 13, 16},   {22, 103, 16}, {36, 187, 16}, {37, 1, 21},
        {57, 13, 26},  {58, 19, 26},  {71, 97, 26},   {72, 103, 26}, {86, 187, 26}, {87, 1, 31},
        {89, 13, 31},  {103, 97, 31}, {118, 187, 31},
    };
    for (const auto& [z, x, y] : cases) {
        const auto m = LocationMarker(z);
        ASSERT_TRUE(m) << z;
        EXPECT_EQ(*m, (std::pair{x, y})) << z;
    }
    EXPECT_FALSE(LocationMarker(0));
    EXPECT_FALSE(LocationMarker(119));
}

TEST(ElementExercise, ActiveLevelFileIsReadBeforeEveryDraw) {
    ExerciseFixture f(2, 0);
    ElementLevelSet set = ElementLevelSet::BuiltIn();
    set.records.move(ElementData::RowOfSymbol("Xe"), 0);
    set.counts[0] = "1";
    ASSERT_TRUE(ElementLevelFile::Write(ElementLevelFile::ActivePath(f.dir.path()), set));
    f.ts.random.push(0.99);
    EXPECT_EQ(f.exercise.Draw().element.symbol, "Xe");
    EXPECT_EQ(f.active, set);
    EXPECT_TRUE(f.ts.host.messages.empty());
}

TEST(ElementExercise, LevelCountsOutsideTheTableStillDrawARecord) {
    for (const QString& count : {QString("0"), QString("-5"), QString("500")}) {
        ExerciseFixture f(2, 0);
        ElementLevelSet set = ElementLevelSet::BuiltIn();
        set.counts[0] = count;
        ASSERT_TRUE(ElementLevelFile::Write(ElementLevelFile::ActivePath(f.dir.path()), set));
        f.ts.random.push(0.999);
        const ElementDrawn d = f.exercise.Draw();
        if (count == "500")
            EXPECT_EQ(d.row, 102);
        else
            EXPECT_EQ(d.row, 0) << count.toStdString();
        EXPECT_FALSE(d.element.symbol.isEmpty());
    }
}

TEST(ElementExercise, ALevelFileThatDoesNotFitIsReportedAndTheBuiltInSetUsed) {
    QStringList good;
    good << "ElmData" << ElementData::DefaultLevels() << ElementData::AllData();
    const std::vector<std::pair<const char*, QStringList>> files = {
        {"wrong header", QStringList{"ForData"} + good.mid(1)},
        {"empty", QStringList{}},
        {"short", good.mid(0, 50)},
        {"count not a number",
         QStringList{"ElmData", "x", "41", "67", "103"} + ElementData::AllData()},
    };
    for (const auto& [what, lines] : files) {
        ExerciseFixture f(2, 0);
        ASSERT_TRUE(LineFile::WriteLines(ElementLevelFile::ActivePath(f.dir.path()), lines));
        f.Script("Fe", 1);
        const ElementDrawn d = f.exercise.Draw();
        ASSERT_EQ(f.ts.host.messages.size(), 1u) << what;
        EXPECT_EQ(f.ts.host.messages[0].text, "Sorry, can't load, not a correct data file!");
        EXPECT_TRUE(d.levelFileRefused);
        EXPECT_EQ(d.element.symbol, "Fe") << what;
        EXPECT_EQ(f.active, ElementLevelSet::BuiltIn()) << what;
    }
}
