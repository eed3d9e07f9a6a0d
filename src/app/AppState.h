#pragma once

#include "app/UnsavedChanges.h"

#include <QString>
#include <QStringList>

// The system's globals: one instance owned by the application and handed to
// every window and routine by reference.
struct AppState {
    QString LangCode;   // "Ge", "Fr", "Br"; empty until the start sequence read it
    int LangIndex = 0;  // 0 German, 1 French, 2 English
    QString DataFolder; // without trailing separator
    QString HelpFile;   // "Zolvek" + LangCode (the help pages of that language)

    QString OptionsTag;
    QString ScoreTag;
    QString ScoreEndTag;

    QString PlayerName;
    int LevelIndex = 0; // 0 easy, 1 middle, 2 hard, 3 max
    int ExerciseTotal = 1;
    int ExerciseNo = 0;
    int ErrorCount = 0;
    int CorrectCount = 0;
    bool SkipErrors = false;
    bool LevelDialogOk = false;
    bool CheckerActive = false;
    // "Practise my mistakes" in the level dialog: the test draws the items due
    // for the pupil first (PracticeDue, in order), then as usual.
    bool PractiseMistakes = false;
    QStringList PracticeDue;
    // The last exercise numbered for the item history in this run.
    int HistoryExercise = 0;
    // The user was told that the item history file has lines it skipped.
    bool HistoryFaultTold = false;

    QStringList LstOptions;   // Options without the current module's record
    QStringList LstScores;    // Scores without the current module's block
    QStringList LstScoresNew; // the current block, newest first
    // The current block as the file held it when it was loaded: a save writes
    // what changed since then into what the file holds now.
    QStringList ScoresAtLoad;

    // Changes whose save failed; later loads show them and the next save of
    // the file writes them, so nothing is lost while the folder cannot be
    // written.
    UnsavedChanges Unsaved;
};
