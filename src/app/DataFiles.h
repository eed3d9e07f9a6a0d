#pragma once

#include "app/AppState.h"

#include <QString>
#include <QStringList>

// The three line files of the data folder: Sprooch (the interface language),
// Options (per module and language: player, level, number of exercises) and
// Scores (per module and language: the score lines, newest first).
//
// A file, record or block that is missing is taken from the program's default
// copy, so a damaged data folder never stops a module from opening; every
// other line of a file is written back exactly as it was read. Records and
// blocks are read by their place in the file: a player name that looks like a
// tag is just a name.
//
// Two Zolveks may share one data folder (a documents folder on a network
// share, a program started twice): a save of Options or Scores holds a lock
// file beside it while it reads the file again, puts its own changes into what
// it finds and writes it, so the other process's record and score lines stay.

// Names of the files in the data folder and of their default copies.
QString SproochFileName();
QString OptionsFileName();
QString ScoresFileName();
// The path of a data-folder file.
QString DataFilePath(const AppState& state, const QString& fileName);
// The program's own default copy of a data-folder file (":/defaults/<name>").
QString DefaultFilePath(const QString& fileName);

// OptionsTag, ScoreTag and ScoreEndTag of a module in the current LangCode.
void SetModuleTags(AppState& state, const QString& moduleKey);

// Reads the first line of Sprooch (or the code a failed save left) into LangCode; LangIndex follows
// a known code and keeps its value for any other. Returns false (and changes nothing) when the file
// is missing or its first line is empty.
bool LoadLanguage(AppState& state);
// LangCode = langCode; LangIndex follows "Ge", "Fr" and "Br" (0, 1, 2) and
// keeps its value for any other code.
void SetLanguage(AppState& state, const QString& langCode);
// Writes LangCode as the only line of Sprooch.
bool SaveLanguage(AppState& state);

// Fills LstOptions, PlayerName, LevelIndex and ExerciseTotal for OptionsTag.
// A second record with the same tag (a hand-edited file) is left out of
// LstOptions, so the next save drops it and the first copy stays the one read.
// Control characters in a stored name are taken out. Returns false when the
// file is there but cannot be read (a FIFO, a device or a folder in its place,
// a file this user may not read): the defaults are read in its place.
bool LoadOptions(AppState& state);
// Writes Options as it is on disk now, every copy of the current record
// replaced by the current values at the end.
bool SaveOptions(AppState& state);

// Fills LstScores, LstScoresNew and ScoresAtLoad for ScoreTag/ScoreEndTag. A
// block whose start tag stands twice gives the lines of every copy, in file
// order; the next save writes them as one block. Returns false, as LoadOptions
// does, when the file is there but cannot be read.
bool LoadScores(AppState& state);
// Cuts LstScoresNew to its newest 100 lines and writes Scores as it is on disk
// now, with the current block at the end: the lines added since the load on
// top, those deleted since the load taken out, the lines another process
// saved in the meantime kept (the newest 100 in all).
bool SaveScores(AppState& state);

// Every save returns false when the file could not be written (it could not
// be locked, the disk is full, a write failed). The file then stays as it was
// and the changes wait in AppState::Unsaved: the loads show them and the next
// save of the file writes them. The caller tells the user (ShowSaveFailed).

// Longest player name kept; longer stored names are cut when read.
inline constexpr int PlayerNameMaxLength = 14;
// Score lines kept per block.
inline constexpr int ScoreLinesMax = 100;
