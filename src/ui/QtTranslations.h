#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (message-box buttons, file dialogs, the context menu of a
// text box) in the interface language: "Ge" German, "Fr" French, anything
// else Qt's built-in English. The translator belongs to the application, so
// a second call replaces the first. Returns false when the translation file
// could not be found (the texts then stay English).
bool ApplyQtTranslations(QCoreApplication& app, const QString& langCode);
