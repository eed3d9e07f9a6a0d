/*
 * Loads Qt's own qtbase translation for German or French from Qt's translations directory and
 * installs it on the application, after removing and deleting any translator an earlier call left
 * under the same object name.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString kTranslatorName = QStringLiteral("ZolvekQtTranslator");
} // namespace

bool ApplyQtTranslations(QCoreApplication& app, const QString& langCode) {
    if (auto* previous = app.findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    QString locale;
    // Any other code returns only after that removal, so switching back to it leaves Qt's English
    // texts.
    if (langCode == QLatin1StringView("Ge"))
        locale = QStringLiteral("de");
    else if (langCode == QLatin1StringView("Fr"))
        locale = QStringLiteral("fr");
    else
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
