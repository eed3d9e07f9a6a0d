#pragma once

#include "app/AppState.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The data folder's name inside the user's documents folder.
QString DataFolderName();

// The user's documents folder (created by the start sequence when missing).
QString DocumentsFolder();

// The language code a first start uses: "Ge" for a German, "Fr" for a French
// system locale, "Br" for any other.
QString LanguageCodeForLocale(const QLocale& locale);

// Linux has no hidden attribute: file managers hide the names listed in the
// folder's ".hidden" file. Adds the data folder's name there once, keeping
// every other line. Returns false when the file cannot be written.
bool MarkDataFolderHidden(const QString& documentsFolder);

// The start sequence: sets DataFolder, creates and fills it with the default
// files on the first start (Sprooch then holds the locale's language), puts
// back any of the three files that has gone missing, removes the temporary
// files and locks that a process killed during a save left behind, hides the
// folder, clears
// CheckerActive, reads the language and names the help pages ("Zolvek" +
// LangCode). Returns the paths of the data-folder files that could not be
// written (the defaults are read in their place); a ".hidden" that cannot be
// written is passed over. The paths of the data-folder files that are there
// but cannot be read (a FIFO, a device or a folder in the place of one) go to
// unreadable; the defaults are read in their place too.
QStringList RunStartSequence(AppState& state, const QString& documentsFolder, const QLocale& locale,
                             QStringList* unreadable = nullptr);

// The help pages of a language code: "Zolvek" + code.
QString HelpFileFor(const QString& langCode);
