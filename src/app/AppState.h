#pragma once

#include <QHash>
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

    QStringList LstOptions;   // Options without the current module's record
    QStringList LstScores;    // Scores without the current module's block
    QStringList LstScoresNew; // the current block, newest first

    // Data-folder files whose last save failed, by file name, with the lines
    // that were to be written: later loads read them instead of the disk and
    // the next save of the file writes them, so nothing is lost while the
    // folder cannot be written.
    QHash<QString, QStringList> UnsavedFiles;
};
