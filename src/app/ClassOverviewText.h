#pragma once

#include <QString>

// The texts of the class overview (its window, its reader's problems and the
// zolvek-scores tool), in the text table of FrmClassOverviewData.
namespace ClassOverviewText {

enum Row {
    MenuEntry = 0,
    Title,
    Places,
    AddFolder,
    AddFile,
    Remove,
    ReadAgain,
    Module,
    AllModules,
    From,
    To,
    Pupils,
    Skipped,
    Export,
    Print,
    Close,
    Help,
    // The short names of the exercise modules (ModuleTable's shortNameRow).
    ElementsName,
    FormulasName,
    BalancingName,
    SettingUpName,
    AtomsName,
    IonsName,
    ReactionsName,
    LastPercent,
    BestPercent,
    Tests,
    Exercises,
    AveragePercent,
    Level,
    Date,
    Name,
    FilesRead,
    PupilCount,
    Reading,
    ReadingCancelled,
    Unreadable,
    NoScoreBlock,
    NotScoreLine,
    NothingFound,
    Line,
    ChooseFolder,
    ChooseFile,
    ExportTitle,
    CsvFiles,
    Period,
    Cancel,
    ProgressOf,
    SkippedCount,
    TooLarge,
    MoreLines,
    NoTestYet,
    ClassAverage,
    ClassAverageNote, // what the class average row's figures are
    AlsoBest,
    PeriodReversed,
    CsvForExcel,
    // The two views: each pupil's results, and the items the class got wrong
    // most often (from the pupils' item histories).
    PupilsView,
    ItemsView,
    ItemColumn,
    PupilsColumn,
    TriesColumn,
    WrongColumn,
    WrongPercentColumn,
    WrongPupils,
};

// Row row in the language langIndex (0 German, 1 French, 2 English).
QString Text(int langIndex, int row);

} // namespace ClassOverviewText
