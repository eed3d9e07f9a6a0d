/*
 * Retries and describes the changes left in AppState::Unsaved after a failed save.
 * SaveWaitingChanges tries each file that has changes waiting and returns the paths still failing.
 * WaitingChangesLines turns what waits into one line per file. WaitingChangesQuestion and
 * WaitingChangesAnswers build the dialog around those lines for the moment given.
 * DropWaitingChanges empties Unsaved when the user gives the changes up. All texts follow
 * langIndex, with 1 giving the French forms.
 */
#include "app/WaitingChanges.h"

#include "app/DataFiles.h"
#include "app/FileMessages.h"
#include "app/ItemHistory.h"
#include "app/PracticeText.h"
#include "app/ScoreLine.h"

#include <QDir>

namespace {

QString Colon(int langIndex) {
    // French sets a no-break space before the colon; every other index gets just the colon and a
    // space.
    return langIndex == 1 ? QStringLiteral("\u00a0: ") : QStringLiteral(": ");
}

// "Anna: 2 tests, Ben: 1 test": the new score lines by the name they carry,
// in the order of their first line.
QString TestsText(const QHash<QString, UnsavedChanges::ScoreBlock>& scores, int langIndex) {
    QStringList names;
    QHash<QString, int> counts;
    int removed = 0;
    QStringList tags = scores.keys();
    // QHash order varies between runs, so the block tags are sorted first, which keeps the order
    // of names stable.
    tags.sort();
    for (const QString& tag : std::as_const(tags)) {
        const UnsavedChanges::ScoreBlock& block = scores.value(tag);
        for (const QString& line : block.added) {
            // The name is the line's first NameWidth characters, trimmed, so blank padding does
            // not split one player into two names.
            const QString name = line.left(ScoreLine::NameWidth).trimmed();
            if (!counts.contains(name))
                names << name;
            ++counts[name];
        }
        // Deleted lines are summed over all blocks and reported once at the end, not per player.
        removed += static_cast<int>(block.removed.size());
    }
    QStringList parts;
    for (const QString& name : std::as_const(names)) {
        const int n = counts.value(name);
        parts << name + Colon(langIndex) + QString::number(n) + u' ' +
                     (n == 1 ? InLanguage(langIndex, "Test", "test", "test")
                             : InLanguage(langIndex, "Tests", "tests", "tests"));
    }
    // One line added for Anna and two deleted lines give, in English, "Anna: 1 test, 2 deleted
    // score lines".
    if (removed > 0)
        parts << QString::number(removed) + u' ' +
                     (removed == 1
                          ? InLanguage(langIndex, "gelöschte Score-Zeile",
                                       "ligne de score supprimée", "deleted score line")
                          : InLanguage(langIndex, "gelöschte Score-Zeilen",
                                       "lignes de score supprimées", "deleted score lines"));
    return parts.join(QStringLiteral(", "));
}

QString FileLine(const AppState& state, const QString& fileName, int langIndex,
                 const QString& holds) {
    // The path is shown with the platform's own separators.
    return QDir::toNativeSeparators(DataFilePath(state, fileName)) + Colon(langIndex) + holds;
}

} // namespace

QStringList SaveWaitingChanges(AppState& state) {
    QStringList failed;
    // Each file is tried on its own and only when changes wait for it, so one failure does not
    // keep the others from being written; the item history is tried as well.
    if (!state.Unsaved.language.isEmpty() && !SaveLanguage(state))
        failed << DataFilePath(state, SproochFileName());
    if (!state.Unsaved.options.isEmpty() && !SaveOptions(state))
        failed << DataFilePath(state, OptionsFileName());
    if (!state.Unsaved.scores.isEmpty() && !SaveScores(state))
        failed << DataFilePath(state, ScoresFileName());
    if (!state.Unsaved.history.isEmpty() && !ItemHistory::SaveHistory(state))
        failed << DataFilePath(state, ItemHistory::FileName());
    return failed;
}

QStringList WaitingChangesLines(const AppState& state, int langIndex) {
    const UnsavedChanges& unsaved = state.Unsaved;
    QStringList lines;
    // The lines come in a fixed order: Scores, Options, item history, Sprooch.
    if (!unsaved.scores.isEmpty())
        lines << FileLine(state, ScoresFileName(), langIndex, TestsText(unsaved.scores, langIndex));
    if (!unsaved.options.isEmpty())
        lines << FileLine(state, OptionsFileName(), langIndex,
                          InLanguage(langIndex,
                                     "der Name des Spielers, die Stufe und die Zahl der Aufgaben",
                                     "le nom du joueur, le niveau et le nombre d'exercices",
                                     "the player name, the level and the number of exercises"));
    int exercises = 0;
    // Every event other than a practice start counts as one exercise; a start followed by three
    // other events gives 3.
    for (const HistoryEvent& event : unsaved.history)
        exercises += event.practiceStart() ? 0 : 1;
    if (!unsaved.history.isEmpty())
        lines << FileLine(
            state, ItemHistory::FileName(), langIndex,
            PracticeText::Text(langIndex, PracticeText::WaitingHistory).arg(exercises));
    if (!unsaved.language.isEmpty())
        lines << FileLine(state, SproochFileName(), langIndex,
                          InLanguage(langIndex, "die Sprache", "la langue", "the language"));
    return lines;
}

QString WaitingChangesQuestion(const AppState& state, int langIndex, WaitingChangesMoment moment) {
    QString text = InLanguage(langIndex, "Diese Änderungen konnten nicht gespeichert werden:",
                              "Ces modifications n'ont pas pu être enregistrées\u00a0:",
                              "These changes could not be saved:");
    // Each file line becomes a bullet; with nothing waiting, only the heading sentence precedes
    // the advice.
    for (const QString& line : WaitingChangesLines(state, langIndex))
        text += QStringLiteral("\n• ") + line;
    text += QStringLiteral("\n\n");
    text += InLanguage(langIndex,
                       "Schaffen Sie Platz auf dem Datenträger oder prüfen Sie den Ordner, "
                       "dann versuchen Sie es erneut.",
                       "Libérez de la place sur le disque ou vérifiez le dossier, puis réessayez.",
                       "Free some space on the disk or check the folder, then try again.");
    text += u' ';
    // Only at quit does the second answer lose the changes; closing a module keeps them in Unsaved
    // for the next save.
    if (moment == WaitingChangesMoment::Quit)
        text += InLanguage(langIndex, "Wenn Sie ohne sie beenden, gehen sie verloren.",
                           "Si vous quittez sans elles, elles seront perdues.",
                           "If you quit without them, they are lost.");
    else
        text += InLanguage(langIndex,
                           "Mit „Später“ bleiben sie im Speicher und werden beim nächsten "
                           "Speichern oder beim Beenden geschrieben.",
                           "Avec «\u00a0Plus tard\u00a0», elles restent en mémoire et seront "
                           "écrites au prochain enregistrement ou en quittant.",
                           "With Later, they wait in memory and are written by the next save or "
                           "when Zolvek ends.");
    return text;
}

QStringList WaitingChangesAnswers(int langIndex, WaitingChangesMoment moment) {
    // "Try again" comes first at both moments; the second answer matches the sentence
    // WaitingChangesQuestion ends with.
    QStringList answers{InLanguage(langIndex, "&Erneut versuchen", "&Réessayer", "&Try again")};
    if (moment == WaitingChangesMoment::Quit)
        answers << InLanguage(langIndex, "&Ohne sie beenden", "&Quitter sans elles",
                              "&Quit without them");
    else
        answers << InLanguage(langIndex, "&Später", "Plus &tard", "&Later");
    return answers;
}

void DropWaitingChanges(AppState& state) {
    // Assigning a fresh value clears all four parts at once, so isEmpty holds afterwards.
    state.Unsaved = UnsavedChanges{};
}
