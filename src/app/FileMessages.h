#pragma once

#include "app/Services.h"

#include <QString>

// The messages about files that every reader and writer of the system shows:
// one text, one title and one icon each, wherever they appear.

// The first line of a file that breaks its rules, numbered from 1, with its
// text; number 0 when no single line is to blame (a wrong header, a file that
// cannot be opened).
struct FaultyLine {
    int number = 0;
    QString text;

    bool operator==(const FaultyLine&) const = default;
};

// "Sorry, can't load, not a correct data file!" in the language langIndex;
// when a line is named, a second line gives its number and text
// ("Line 12: 2 Xx + O2 -> 2 XxO").
QString RefusedFileMessage(int langIndex, const FaultyLine& faulty = {});
// Shows it in a plain message box with the application's title.
void ShowRefusedFile(Host& host, int langIndex, const FaultyLine& faulty = {});

// That the file at path could not be saved, naming it, in the language
// langIndex.
QString SaveFailedMessage(int langIndex, const QString& path);
// Shows it in a warning box with the application's title.
void ShowSaveFailed(Host& host, int langIndex, const QString& path);

// That the file at path could not be read, naming it, in the language
// langIndex.
QString UnreadableFileMessage(int langIndex, const QString& path);
// Shows it in a warning box with the application's title.
void ShowUnreadableFile(Host& host, int langIndex, const QString& path);

// That an exercise draws built-in equations in place of rows of the active
// level file at path that it cannot use, with their number, in the language
// langIndex.
QString ReplacedRowsMessage(int langIndex, const QString& path, int rows);
// Shows it in an information box with the application's title.
void ShowReplacedRows(Host& host, int langIndex, const QString& path, int rows);

// That records of the level file at path were written in a form the
// built-in tables have since corrected, with their number, and are taken in
// their corrected form, in the language langIndex.
QString MendedRecordsMessage(int langIndex, const QString& path, int records);
// Shows it in an information box with the application's title.
void ShowMendedRecords(Host& host, int langIndex, const QString& path, int records);

// The one file type the level editors' file dialogs offer, in the language
// langIndex: "Zolvek data file (*.elm)|*.elm" for extension "elm".
QString LevelFileFilter(int langIndex, const QString& extension);

// The title of the boxes.
QString FileMessageTitle();

// One of three UTF-8 literals by language index (German for any other), as
// the messages about files choose their texts.
QString InLanguage(int langIndex, const char* german, const char* french, const char* english);
