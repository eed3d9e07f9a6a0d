// A second Zolvek for the tests: saves into a data folder from a process of its
// own, so that a full disk and two processes on one folder are real.
//
//   zolvek_test_writer [--fsize BYTES] FOLDER scores|options|sprooch|history
//       one module session in English: opens the periodic table module, adds
//       a score line, names the player "Zoe", chooses French, records a wrong
//       answer to NaCl in the item history, saves; after a failed save prints
//       what the next opening of the module shows
//   zolvek_test_writer [--fsize BYTES] FOLDER elm|for|eqn|ern FILE
//       writes the built-in level set of that kind to FILE
//   zolvek_test_writer [--fsize BYTES] FOLDER hidden|places
//       adds the data folder's name to ".hidden" beside it, or saves a list
//       of the class overview's places
//   zolvek_test_writer FOLDER sessions COUNT LABEL
//       COUNT sessions, alternately in the periodic table and the formulas
//       module, each adding the score line "LABEL <n>" and the item "<n>" to
//       LABEL's item history, and saving
//
// --fsize limits the size of every file the process writes and ignores
// SIGXFSZ, so a write past the limit fails with "file too large" as one on a
// full disk fails with "no space left". Exit status 0: saved; 1: a save failed.

#include "app/AppState.h"
#include "app/ClassPlaces.h"
#include "app/DataFiles.h"
#include "app/ItemHistory.h"
#include "app/StartUp.h"
#include "modules/elements/ElementLevelSet.h"
#include "modules/equations/EquationLevelSet.h"
#include "modules/formulas/FormulaLevelSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

namespace {

bool LimitFileSize(const QString& bytes) {
    bool ok = false;
    const rlim_t limit = bytes.toULongLong(&ok);
    const rlimit fsize{limit, limit};
    return ok && std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &fsize) == 0;
}

AppState OpenModule(const QString& folder, const char* key) {
    AppState state;
    state.DataFolder = folder;
    SetLanguage(state, QStringLiteral("Br"));
    SetModuleTags(state, QString::fromLatin1(key));
    LoadOptions(state);
    LoadScores(state);
    return state;
}

HistoryEvent Answered(const QString& pupil, const QString& item, bool wrong) {
    HistoryEvent e;
    e.pupil = pupil;
    e.module = QStringLiteral("For");
    e.item = item;
    e.outcome.date = QDate(2026, 12, 13);
    if (wrong)
        e.outcome.wrongFields << QStringLiteral("Name");
    return e;
}

int Session(const QString& folder, const QString& what) {
    AppState state = OpenModule(folder, "Elm");
    state.LstScoresNew.prepend(QStringLiteral("Zoe new line"));
    state.PlayerName = QStringLiteral("Zoe");
    state.Unsaved.history << Answered(QStringLiteral("Zoe"), QStringLiteral("NaCl"), true);
    bool saved = false;
    if (what == QLatin1StringView("history")) {
        if (ItemHistory::SaveHistory(state))
            return 0;
        const ItemHistory::ReadResult waiting = ItemHistory::Load(state);
        const ItemHistory::Group* zoe =
            waiting.history.find(QStringLiteral("Zoe"), QStringLiteral("For"), 0);
        QTextStream(stdout) << "Zoe NaCl "
                            << (zoe ? zoe->items.value(QStringLiteral("NaCl")).tries : 0) << '\n';
        return 1;
    }
    state.Unsaved.history.clear();
    if (what == QLatin1StringView("scores"))
        saved = SaveScores(state);
    else if (what == QLatin1StringView("options"))
        saved = SaveOptions(state);
    else {
        SetLanguage(state, QStringLiteral("Fr"));
        saved = SaveLanguage(state);
    }
    if (saved)
        return 0;
    // What waits for the next save: the module opened again shows it.
    AppState again = state;
    SetLanguage(again, QStringLiteral("Br"));
    SetModuleTags(again, QStringLiteral("Elm"));
    LoadOptions(again);
    LoadScores(again);
    LoadLanguage(again);
    QTextStream(stdout) << again.LstScoresNew.value(0) << '\n'
                        << again.PlayerName << '\n'
                        << again.LangCode << '\n';
    return 1;
}

bool WriteLevelFile(const QString& kind, const QString& path) {
    if (kind == QLatin1StringView("elm"))
        return ElementLevelFile::Write(path, ElementLevelSet::BuiltIn());
    if (kind == QLatin1StringView("for")) {
        FormulaLevelSet set;
        return FormulaLevelFile::WriteLevelSetFile(path, set);
    }
    const auto& fileKind = kind == QLatin1StringView("eqn") ? EquationLevelFileKind::SettingUp()
                                                            : EquationLevelFileKind::Balancing();
    return EquationLevelSet::BuiltIn(fileKind).SaveData(path, fileKind.header);
}

int Sessions(const QString& folder, int count, const QString& label) {
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        AppState state = OpenModule(folder, n % 2 == 0 ? "Elm" : "For");
        state.LstScoresNew.prepend(label + u' ' + QString::number(n));
        state.PlayerName = label;
        state.ExerciseTotal = 1 + n % 99;
        state.Unsaved.history << Answered(label, QString::number(n), n % 3 == 0);
        if (!SaveScores(state) || !SaveOptions(state) || !ItemHistory::SaveHistory(state))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1StringView("--fsize")) {
        if (!LimitFileSize(args.at(1)))
            return 2;
        args = args.mid(2);
    }
    if (args.size() < 2)
        return 2;
    const QString& folder = args.at(0);
    const QString& what = args.at(1);
    if (what == QLatin1StringView("sessions") && args.size() == 4)
        return Sessions(folder, args.at(2).toInt(), args.at(3));
    if (args.size() == 3)
        return WriteLevelFile(what, args.at(2)) ? 0 : 1;
    if (what == QLatin1StringView("hidden"))
        return MarkDataFolderHidden(QFileInfo(folder).absolutePath()) ? 0 : 1;
    if (what == QLatin1StringView("places")) {
        AppState state;
        state.DataFolder = folder;
        return SaveClassPlaces(state,
                               {QStringLiteral("/srv/class 7b"), QStringLiteral("/media/stick")})
                   ? 0
                   : 1;
    }
    return Session(folder, what);
}
