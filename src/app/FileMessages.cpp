#include "app/FileMessages.h"

#include <QDir>

namespace {

QString InLanguage(int langIndex, const char* german, const char* french, const char* english) {
    switch (langIndex) {
    case 1:
        return QString::fromUtf8(french);
    case 2:
        return QString::fromUtf8(english);
    default:
        return QString::fromUtf8(german);
    }
}

} // namespace

QString FileMessageTitle() {
    return QStringLiteral("Zolvek");
}

QString RefusedFileMessage(int langIndex, const FaultyLine& faulty) {
    QString message = QStringLiteral("Sorry, can't load, not a correct data file!");
    if (faulty.number > 0)
        message += u'\n' + InLanguage(langIndex, "Zeile ", "Ligne ", "Line ") +
                   QString::number(faulty.number) + InLanguage(langIndex, ": ", " : ", ": ") +
                   faulty.text;
    return message;
}

void ShowRefusedFile(Host& host, int langIndex, const FaultyLine& faulty) {
    host.showMessage(RefusedFileMessage(langIndex, faulty), FileMessageTitle(), MessageIcon::None);
}

QString SaveFailedMessage(int langIndex, const QString& path) {
    return InLanguage(langIndex, "Die Datei konnte nicht gespeichert werden:\n",
                      "Le fichier n'a pas pu être enregistré :\n",
                      "The file could not be saved:\n") +
           QDir::toNativeSeparators(path);
}

void ShowSaveFailed(Host& host, int langIndex, const QString& path) {
    host.showMessage(SaveFailedMessage(langIndex, path), FileMessageTitle(), MessageIcon::Warning);
}
