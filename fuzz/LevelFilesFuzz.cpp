// The four level-file readers on any bytes, chosen by the first byte: the
// element file (".elm"), the formula file (".for") and the two equation files
// (".ern", ".eqn"), each as its editor loads it and as its exercise reads its
// active set before drawing. A file an editor accepts holds only entries the
// exercises can ask, and an exercise never asks anything else.
#include "FuzzSupport.h"

#include "modules/elements/ElementExercise.h"
#include "modules/elements/ElementLevelSet.h"
#include "modules/equations/ActiveLevelLists.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/EquationLevelSet.h"
#include "modules/equations/LevelEquation.h"
#include "modules/formulas/FormulaExercise.h"
#include "modules/formulas/FormulaLevelSet.h"

namespace {

// Checks the element file as the editor reads it: an accepted file may hold only valid records,
// and a refused one must name a line.
void Elements(AppState& state, Services& services, const QString& path) {
    const ElementLevelFile::ReadResult read = ElementLevelFile::Read(path);
    if (read.status == ElementLevelFile::ReadStatus::Ok) {
        for (const QString& record : read.set.records)
            if (!ElementLevelFile::IsValidRecord(record))
                FuzzFail("the editor took an element record that is not valid");
    } else if (read.fault.number < 0) {
        FuzzFail("a refused element file names no line");
    }
    ElementLevelSet active;
    ElementExercise exercise(state, services, active);
    // Each level's draw runs with LevelIndex set first, so all four levels of the active set are
    // asked.
    for (int level = 0; level < 4; ++level) {
        state.LevelIndex = level;
        const ElementDrawn drawn = exercise.Draw();
        // value() rather than at(): a row outside the set does not crash here and is handed to the
        // validity check instead.
        if (!ElementLevelFile::IsValidRecord(active.records.value(drawn.row)))
            FuzzFail("the element exercise drew a record that is not valid");
        (void)exercise.Check({});
        (void)exercise.Solution();
    }
}

// An accepted formula file must hold only compound records at every level; a refused file is not
// checked further here.
void Formulas(AppState& state, Services& services, const QString& path) {
    FormulaLevelSet set;
    FaultyLine fault;
    if (FormulaLevelFile::ReadLevelSetFile(path, set, &fault) == FormulaLevelFile::ReadStatus::Ok) {
        for (int level = 0; level < FormulaLevelSet::LevelCount; ++level)
            for (const QString& record : set.list(level))
                if (!FormulaLevelFile::IsCompoundRecord(record))
                    FuzzFail("the editor took a compound record that cannot be asked");
    }
    FormulaLevelSet lists;
    FormulaExercise exercise(state, services, lists);
    // The same draw is repeated for each of FormulaLevelSet::LevelCount levels, with LevelIndex
    // set before each one.
    for (int level = 0; level < FormulaLevelSet::LevelCount; ++level) {
        state.LevelIndex = level;
        const FormulaDrawn& drawn = exercise.Draw();
        if (!FormulaLevelFile::IsCompoundRecord(drawn.record.text))
            FuzzFail("the formula exercise drew a record that cannot be asked");
        (void)exercise.Check({});
    }
}

void Equations(AppState& state, Services& services, const EquationLevelFileKind& kind,
               const QString& path) {
    FaultyLine fault;
    // Every equation of an accepted file must prepare in the state's language; ToLines runs only
    // so that the writing path is exercised too.
    if (const auto set = EquationLevelSet::LoadData(path, kind.header, &fault)) {
        for (const QString& equation : set->equations())
            if (!PrepareLevelEquation(equation, state.LangIndex))
                FuzzFail("the editor took an equation that cannot be drawn");
        (void)set->ToLines(kind.header);
    }
    ActiveLevelLists lists(kind);
    (void)lists.Reload(state.DataFolder);
    for (int level = 0; level < 4; ++level) {
        const LevelEquation drawn =
            DrawLevelEquation(lists, level, state.LangIndex, services.random);
        if (!PrepareLevelEquation(drawn.text, state.LangIndex))
            FuzzFail("an exercise drew an equation that cannot be asked");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs above 40000 bytes are skipped; at least one byte is needed to choose the reader.
    if (size < 1 || size > 40000)
        return 0;
    FuzzServices fuzz(data, size);
    AppState state;
    state.DataFolder = FuzzFolder();
    // The first byte chooses two things. For 9, 9 % 4 = 1 picks the formula reader, and 9 / 4 % 3
    // = 2 picks English.
    state.LangIndex = data[0] / 4 % 3;
    // The codes are listed in LangIndex order, so code and index always agree.
    state.LangCode = QStringList{"Ge", "Fr", "Br"}.at(state.LangIndex);
    // Everything after the first byte becomes the file's contents.
    const std::uint8_t* file = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 4) {
    case 0:
        Elements(
            state, fuzz.services,
            WriteFuzzFile(QString::fromLatin1(ElementLevelFile::ActiveFileName), file, length));
        break;
    case 1:
        Formulas(state, fuzz.services,
                 WriteFuzzFile(QStringLiteral("DefaultBuildData.for"), file, length));
        break;
    // Remainder 2 picks the balancing file and remainder 3 the setting-up file.
    default: {
        const EquationLevelFileKind& kind = data[0] % 4 == 2 ? EquationLevelFileKind::Balancing()
                                                             : EquationLevelFileKind::SettingUp();
        Equations(state, fuzz.services, kind, WriteFuzzFile(kind.activeFileName, file, length));
    }
    }
    return 0;
}
