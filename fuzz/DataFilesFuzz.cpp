// The data-folder readers on any bytes: Sprooch, Options and Scores, read for
// a module chosen by the first byte, saved and read again. Whatever the file
// held, the values stay in range, and what was saved is what is read next: no
// second copy of the record or block survives the save.
#include "FuzzSupport.h"

#include "app/AppState.h"
#include "app/DataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4000)
        return 0;
    static const char* const keys[] = {"Elm", "For", "Ern", "Eqn", "Iso", "Sel", "Tip"};
    static const char* const codes[] = {"Ge", "Fr", "Br"};
    AppState state;
    state.DataFolder = FuzzFolder();
    state.LangCode = QString::fromLatin1(codes[data[0] % 3]);
    SetModuleTags(state, QString::fromLatin1(keys[(data[0] / 3) % 7]));
    for (const QString& name : {SproochFileName(), OptionsFileName(), ScoresFileName()})
        WriteFuzzFile(name, data + 1, size - 1);

    (void)LoadLanguage(state);
    LoadOptions(state);
    LoadScores(state);
    if (state.LevelIndex < 0 || state.LevelIndex > 3 || state.ExerciseTotal < 1 ||
        state.ExerciseTotal > 99) {
        FuzzFail("an option out of range");
    }
    const QStringList block = state.LstScoresNew.mid(0, ScoreLinesMax);
    if (!SaveOptions(state) || !SaveScores(state))
        return 0;
    AppState again = state;
    LoadOptions(again);
    LoadScores(again);
    if (again.PlayerName != state.PlayerName || again.LevelIndex != state.LevelIndex ||
        again.ExerciseTotal != state.ExerciseTotal || again.LstScoresNew != block ||
        again.LstOptions != state.LstOptions || again.LstScores != state.LstScores)
        FuzzFail("a save was not read back as it was written");
    return 0;
}
