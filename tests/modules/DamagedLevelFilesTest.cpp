// The four kinds of level file, damaged the ways a careless teacher or another
// program damages them. For each: the level editor's Load refuses the file,
// naming the first line that fails; the exercise that finds it as its active
// file never asks what the damage would make it ask; and what was there before
// survives.

#include "app/FileMessages.h"
#include "app/LineFile.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementExercise.h"
#include "modules/elements/ElementLevelSet.h"
#include "modules/equations/BalancingExercise.h"
#include "modules/equations/EquationLevelSet.h"
#include "modules/equations/LevelEquation.h"
#include "modules/equations/SetupExercise.h"
#include "modules/formulas/FormulaExercise.h"
#include "modules/formulas/FormulaLevelSet.h"

#include "support/TestServices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Kind { Elements, Formulas, Balancing, SettingUp };

const EquationLevelFileKind& EquationKind(Kind kind) {
    return kind == Kind::Balancing ? EquationLevelFileKind::Balancing()
                                   : EquationLevelFileKind::SettingUp();
}

// A good file of each kind: the built-in set as its editor saves it.
QStringList GoodFile(Kind kind) {
    switch (kind) {
    case Kind::Elements:
        return QStringList{"ElmData"} + ElementData::DefaultLevels() + ElementData::AllData();
    case Kind::Formulas: {
        QStringList lines{"ForData"};
        for (int level = 0; level < FormulaData::LevelCount; ++level)
            lines << QString::number(FormulaData::BuiltInTable(level).size())
                  << FormulaData::BuiltInTable(level);
        return lines;
    }
    case Kind::Balancing:
    case Kind::SettingUp:
        return EquationLevelSet::BuiltIn(EquationKind(kind)).ToLines(EquationKind(kind).header);
    }
    return {};
}

// One damaged line (numbered from 1) of a good file.
std::function<QStringList(QStringList)> Line(int number, const QString& text) {
    return [=](QStringList lines) {
        lines[number - 1] = text;
        return lines;
    };
}

// Line `number` with `from` replaced by `to`.
std::function<QStringList(QStringList)> Edit(int number, const QString& from, const QString& to) {
    return [=](QStringList lines) {
        lines[number - 1].replace(from, to);
        return lines;
    };
}

struct DamagedFile {
    const char* name;
    Kind kind;
    std::function<QStringList(QStringList)> damage;
    int faultyLine; // the line the editor's message names; 0: no line named
    // Equation files only: the damage is in one equation, so the exercise
    // reads the file and replaces that equation by a built-in one.
    bool oneEntry = false;
};

void PrintTo(const DamagedFile& file, std::ostream* os) {
    *os << file.name;
}

const DamagedFile Files[] = {
    // Elements: "ElmData", four counts (lines 2-5), 103 records (6-108).
    {"elm_wrong_header", Kind::Elements, Line(1, "ElmDat"), 0},
    {"elm_count_above_103", Kind::Elements, Line(2, "99999"), 2},
    {"elm_negative_count", Kind::Elements, Line(3, "-5"), 3},
    {"elm_count_not_a_number", Kind::Elements, Line(4, "many"), 4},
    {"elm_unknown_symbol", Kind::Elements, Edit(6, "H,", "Xx,"), 6},
    {"elm_empty_line", Kind::Elements, Line(10, ""), 10},
    {"elm_group_overflowing_an_index", Kind::Elements, Edit(7, ",I,0,", ",2147483647,0,"), 7},
    {"elm_material_type_far_out", Kind::Elements, Edit(8, ",0,0,", ",99999,0,"), 8},
    {"elm_record_cut_short_at_the_end", Kind::Elements,
     [](QStringList lines) {
         lines.last() = lines.last().left(6);
         return lines;
     },
     108},
    {"elm_file_ends_early", Kind::Elements, [](QStringList lines) { return lines.mid(0, 60); }, 61},
    // A record that contradicts the built-in element of its symbol in a
    // field the exercise judges.
    {"elm_number_of_another_element", Kind::Elements, Edit(6, "H,1,", "H,2,"), 6},
    {"elm_name_of_another_element", Kind::Elements, Edit(6, "Wasserstoff", "Helium"), 6},
    {"elm_period_of_another_row", Kind::Elements, Edit(6, ",1,2,1,I,", ",1,2,2,I,"), 6},
    // Formulas: "ForData", then per level a count and its records (level 0
    // holds 135 records: lines 3-137).
    {"for_header_in_other_case", Kind::Formulas, Line(1, "FORDATA"), 0},
    {"for_count_not_a_number", Kind::Formulas, Line(2, "135 or so"), 2},
    {"for_count_announces_more_than_follow", Kind::Formulas,
     [](QStringList lines) { return lines.mid(0, lines.size() - 5); }, 339},
    {"for_unknown_component", Kind::Formulas, Edit(3, ",Zn,Cl,", ",Xx,Cl,"), 3},
    {"for_valence_far_out", Kind::Formulas, Edit(4, ",Zn,O,2,", ",Zn,O,2147483647,"), 4},
    {"for_order_flag_unknown", Kind::Formulas, Edit(5, ",2,2,1,", ",2,2,7,"), 5},
    {"for_empty_record", Kind::Formulas, Line(6, ""), 6},
    // A formula the solution's steps do not build from the record's own
    // components and valences (line 3: "ZnCl2,...,Zn,Cl,2,1,1,").
    {"for_formula_against_the_valences", Kind::Formulas, Edit(3, "ZnCl2,", "ZnCl3,"), 3},
    {"for_formula_of_another_compound", Kind::Formulas, Edit(3, "ZnCl2,", "NaCl,"), 3},
    {"for_formula_with_a_blank", Kind::Formulas, Edit(3, "ZnCl2,", "Zn Cl2,"), 3},
    {"for_formula_with_markup", Kind::Formulas, Edit(3, "ZnCl2,", "<b>ZnCl2</b>,"), 3},
    {"for_valence_against_the_formula", Kind::Formulas, Edit(3, ",Zn,Cl,2,1,", ",Zn,Cl,3,1,"), 3},
    {"for_tab_in_a_name", Kind::Formulas, Edit(3, "Zinkchlorid", "Zink\tchlorid"), 3},
    {"for_undefined_byte_in_a_name", Kind::Formulas,
     Edit(3, "Zinkchlorid", QStringLiteral("Zink") + QChar(0x81) + QStringLiteral("chlorid")), 3},
    // Balancing: "ErnData", 113 easy equations (lines 3-115), ...
    {"ern_other_modules_header", Kind::Balancing, Line(1, "EqnData"), 0},
    {"ern_does_not_balance", Kind::Balancing, Line(3, "H2 + O2 -> H2O"), 3, true},
    {"ern_unknown_elements", Kind::Balancing, Line(3, "2 Xx + O2 -> 2 XxO"), 3, true},
    {"ern_coefficients_the_dialog_cannot_take", Kind::Balancing,
     Line(3, "1000 H2 + 500 O2 -> 1000 H2O"), 3, true},
    {"ern_count_the_parser_cuts", Kind::Balancing, Line(3, "H999999999999 -> H2"), 3, true},
    {"ern_five_reactants", Kind::Balancing, Line(3, "H2 + O2 + N2 + Cl2 + F2 -> H2O"), 3, true},
    {"ern_empty_term_at_the_end", Kind::Balancing, Line(3, "2 H2 + O2 -> 2 H2O +"), 3, true},
    {"ern_empty_term_between_two", Kind::Balancing, Line(3, "2 H2 + + O2 -> 2 H2O"), 3, true},
    {"ern_empty_term_at_the_start", Kind::Balancing, Line(3, "+ 2 H2 + O2 -> 2 H2O"), 3, true},
    {"ern_count_announces_more_than_follow", Kind::Balancing, Line(2, "9999"), 2},
    // Setting up: "EqnData", 78 easy equations (lines 3-80), ...
    {"eqn_does_not_balance", Kind::SettingUp, Line(3, "2 Na + Cl2 -> NaCl"), 3, true},
    {"eqn_formula_without_name", Kind::SettingUp, Line(3, "2 Na + Cl2 -> 2 NaCI"), 3, true},
    {"eqn_blank_equation", Kind::SettingUp, Line(3, "   "), 3},
    {"eqn_empty_term_before_the_arrow", Kind::SettingUp, Line(3, "2 Na + Cl2 + -> 2 NaCl"), 3,
     true},
};

class DamagedLevelFile : public ::testing::TestWithParam<DamagedFile> {
protected:
    DamagedLevelFile() {
        state.LangIndex = 2;
        state.LangCode = QStringLiteral("Br");
        state.DataFolder = dir.path();
    }

    QStringList Damaged() const { return GetParam().damage(GoodFile(GetParam().kind)); }

    // What the editor's Load reads: whether it refused the file, and the
    // line it names.
    std::pair<bool, FaultyLine> EditorLoad(const QString& path) {
        FaultyLine fault;
        switch (GetParam().kind) {
        case Kind::Elements: {
            const auto read = ElementLevelFile::Read(path);
            return {read.status != ElementLevelFile::ReadStatus::Ok, read.fault};
        }
        case Kind::Formulas: {
            FormulaLevelSet set;
            const FormulaLevelSet before = set;
            const bool refused = FormulaLevelFile::ReadLevelSetFile(path, set, &fault) !=
                                 FormulaLevelFile::ReadStatus::Ok;
            EXPECT_EQ(set, before); // a refused file changes nothing
            return {refused, fault};
        }
        case Kind::Balancing:
        case Kind::SettingUp: {
            const QString& header = EquationKind(GetParam().kind).header;
            return {!EquationLevelSet::LoadData(path, header, &fault).has_value(), fault};
        }
        }
        return {};
    }

    // Draws one exercise from the damaged active file (every random number 0:
    // the first row of the easy level, where the damage sits for equations).
    // Returns whether what it asks is what the built-in set would ask.
    bool DrawsFromTheBuiltInSet() {
        switch (GetParam().kind) {
        case Kind::Elements: {
            ElementLevelSet active;
            ElementExercise exercise(state, ts.services, active);
            return exercise.Draw().element.symbol == QLatin1String("H") &&
                   active == ElementLevelSet::BuiltIn();
        }
        case Kind::Formulas: {
            FormulaLevelSet lists;
            FormulaExercise exercise(state, ts.services, lists);
            return exercise.Draw().record.text == FormulaData::BuiltInTable(0).first() &&
                   lists == FormulaLevelSet();
        }
        case Kind::Balancing: {
            BalancingExercise exercise(state, ts.services);
            const auto builtIn =
                PrepareLevelEquation(EquationLevelFileKind::Balancing().BuiltInList(0).first(), 2);
            const BalancingDrawn drawn = exercise.Draw();
            refused = {drawn.levelFileRefused, drawn.fault};
            replacedRows = drawn.replacedRowsToTell;
            return drawn.equation.Formulas == builtIn->Formulas;
        }
        case Kind::SettingUp: {
            SetupExercise exercise(state, ts.services);
            exercise.Draw();
            refused = {exercise.levelFileRefused(), exercise.levelFileFault()};
            replacedRows = exercise.replacedRowsToTell();
            return exercise.equationText() ==
                   EquationLevelFileKind::SettingUp().BuiltInList(0).first();
        }
        }
        return false;
    }

    QString ActiveFileName() const {
        switch (GetParam().kind) {
        case Kind::Elements:
            return QString::fromLatin1(ElementLevelFile::ActiveFileName);
        case Kind::Formulas:
            return QFileInfo(FormulaLevelFile::DefaultPath(dir.path())).fileName();
        default:
            return EquationKind(GetParam().kind).activeFileName;
        }
    }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    // The equation exercises leave the message to their window: whether they
    // refused the file, and the line their window names.
    std::pair<bool, FaultyLine> refused;
    // The number of replaced rows they give their window to tell.
    int replacedRows = 0;
};

TEST_P(DamagedLevelFile, TheEditorRefusesItNamingTheLine) {
    const QStringList lines = Damaged();
    const QString path = dir.filePath(QStringLiteral("damaged.file"));
    ASSERT_TRUE(LineFile::WriteLines(path, lines));
    const auto [refused, fault] = EditorLoad(path);
    EXPECT_TRUE(refused);
    EXPECT_EQ(fault.number, GetParam().faultyLine);
    if (fault.number > 0) {
        EXPECT_EQ(fault.text, lines.value(fault.number - 1));
        EXPECT_EQ(RefusedFileMessage(2, fault),
                  "Sorry, can't load, not a correct data file!\nLine " +
                      QString::number(fault.number) + ": " + fault.text);
    }

    // The good file it came from is taken.
    ASSERT_TRUE(LineFile::WriteLines(path, GoodFile(GetParam().kind)));
    EXPECT_FALSE(EditorLoad(path).first);
}

TEST_P(DamagedLevelFile, TheExerciseNeverAsksWhatTheDamageWouldAsk) {
    const QStringList lines = Damaged();
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath(ActiveFileName()), lines));
    EXPECT_TRUE(DrawsFromTheBuiltInSet());
    if (GetParam().oneEntry) {
        // The rest of the file is read; the one equation is replaced, and the
        // window is given the one row to tell.
        EXPECT_TRUE(ts.host.messages.empty());
        EXPECT_FALSE(refused.first);
        EXPECT_EQ(replacedRows, 1);
        return;
    }
    if (GetParam().kind == Kind::Balancing || GetParam().kind == Kind::SettingUp) {
        EXPECT_TRUE(refused.first);
        EXPECT_EQ(refused.second.number, GetParam().faultyLine);
        return;
    }
    ASSERT_EQ(ts.host.messages.size(), 1u);
    EXPECT_EQ(ts.host.messages[0].title, "Zolvek");
    EXPECT_EQ(ts.host.messages[0].icon, MessageIcon::None);
    const int line = GetParam().faultyLine;
    EXPECT_EQ(ts.host.messages[0].text,
              RefusedFileMessage(2, {line, line > 0 ? lines.value(line - 1) : QString()}));
}

INSTANTIATE_TEST_SUITE_P(LevelFiles, DamagedLevelFile, ::testing::ValuesIn(Files),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
