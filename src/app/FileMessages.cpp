/*
 * Builds the messages about files in German, French or English and shows them through
 * Host::showMessage, each titled "Zolvek". InLanguage picks every text from three UTF-8 literals.
 * Messages that name a file end with its path in native separators. The counted messages go
 * through CountedFileMessage, which puts the number between a "found" text and a "done" text. Each
 * Show function pairs its message with one fixed icon: none for a refused file, a warning for save
 * and read failures, and information for replaced rows and mended records.
 */
#include "app/FileMessages.h"

#include <QDir>

// Index 1 gives French, 2 gives English, and every other value, 0 and negatives included, gives
// German; the literal is read as UTF-8 so accented letters and the no-break spaces of the French
// texts survive.
QString InLanguage(int langIndex, const char* german, const char* french, const char* english) {
    return QString::fromUtf8(langIndex == 1 ? french : langIndex == 2 ? english : german);
}

QString FileMessageTitle() {
    return QStringLiteral("Zolvek");
}

QString RefusedFileMessage(int langIndex, const FaultyLine& faulty) {
    QString message = InLanguage(
        langIndex, "Laden nicht möglich, dies ist keine gültige Datendatei!",
        "Désolé, chargement impossible\u00a0: ce n'est pas un fichier de données valide\u202f!",
        "Sorry, can't load, not a correct data file!");
    if (faulty.number > 0)
        message += u'\n' + InLanguage(langIndex, "Zeile ", "Ligne ", "Line ") +
                   QString::number(faulty.number) + InLanguage(langIndex, ": ", "\u00a0: ", ": ") +
                   faulty.text;
    return message;
}

void ShowRefusedFile(Host& host, int langIndex, const FaultyLine& faulty) {
    host.showMessage(RefusedFileMessage(langIndex, faulty), FileMessageTitle(), MessageIcon::None);
}

QString SaveFailedMessage(int langIndex, const QString& path) {
    return InLanguage(langIndex, "Die Datei konnte nicht gespeichert werden:\n",
                      "Le fichier n'a pas pu être enregistré\u00a0:\n",
                      "The file could not be saved:\n") +
           QDir::toNativeSeparators(path);
}

QString LevelFileFilter(int langIndex, const QString& extension) {
    // The result is a label and a pattern joined by '|': for extension "elm" in French, "Fichier
    // de données Zolvek (*.elm)|*.elm".
    const QString pattern = QStringLiteral("*.") + extension;
    return InLanguage(langIndex, "Zolvek-Datendatei", "Fichier de données Zolvek",
                      "Zolvek data file") +
           QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
}

void ShowSaveFailed(Host& host, int langIndex, const QString& path) {
    host.showMessage(SaveFailedMessage(langIndex, path), FileMessageTitle(), MessageIcon::Warning);
}

QString UnreadableFileMessage(int langIndex, const QString& path) {
    return InLanguage(langIndex, "Die Datei konnte nicht gelesen werden:\n",
                      "Le fichier n'a pas pu être lu\u00a0:\n", "The file could not be read:\n") +
           QDir::toNativeSeparators(path);
}

void ShowUnreadableFile(Host& host, int langIndex, const QString& path) {
    host.showMessage(UnreadableFileMessage(langIndex, path), FileMessageTitle(),
                     MessageIcon::Warning);
}

namespace {

// "What was found: N", then what is done about it, then the file.
struct CountedText {
    const char* german;
    const char* french;
    const char* english;
};

QString CountedFileMessage(int langIndex, const CountedText& found, int count,
                           const CountedText& done, const QString& path) {
    // The pieces are joined with no separators of their own, so each found text ends in ": " and
    // each done text starts and ends with a line break: three unusable rows in English read
    // "...cannot be used: 3", then the done line, then the path in native separators.
    return InLanguage(langIndex, found.german, found.french, found.english) +
           QString::number(count) + InLanguage(langIndex, done.german, done.french, done.english) +
           QDir::toNativeSeparators(path);
}

} // namespace

QString ReplacedRowsMessage(int langIndex, const QString& path, int rows) {
    return CountedFileMessage(langIndex,
                              {"Unbrauchbare Zeilen der Stufendatei: ",
                               "Lignes inutilisables du fichier de niveaux\u00a0: ",
                               "Rows of the level file that cannot be used: "},
                              rows,
                              {"\nSie werden durch eingebaute Gleichungen ersetzt:\n",
                               "\nElles sont remplacées par des équations intégrées\u00a0:\n",
                               "\nThey are replaced by built-in equations:\n"},
                              path);
}

void ShowReplacedRows(Host& host, int langIndex, const QString& path, int rows) {
    host.showMessage(ReplacedRowsMessage(langIndex, path, rows), FileMessageTitle(),
                     MessageIcon::Information);
}

QString MendedRecordsMessage(int langIndex, const QString& path, int records) {
    return CountedFileMessage(
        langIndex,
        {"Datensätze der Stufendatei mit inzwischen berichtigten Angaben: ",
         "Enregistrements du fichier de niveaux dont les données ont été corrigées depuis\u00a0: ",
         "Records of the level file whose data have since been corrected: "},
        records,
        {"\nSie werden in berichtigter Form übernommen:\n",
         "\nIls sont repris sous leur forme corrigée\u00a0:\n",
         "\nThey are taken in their corrected form:\n"},
        path);
}

void ShowMendedRecords(Host& host, int langIndex, const QString& path, int records) {
    host.showMessage(MendedRecordsMessage(langIndex, path, records), FileMessageTitle(),
                     MessageIcon::Information);
}
