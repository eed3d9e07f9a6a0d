#pragma once

#include "app/AppState.h"
#include "app/ItemHistory.h"
#include "app/Services.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one module window's tests add to the item history, and the practice
// of mistakes at the start of a test. Every module goes through it the same
// way: the window begins each test with BeginTest, names the item of each
// exercise it draws (BeginExercise), and hands on every verdict of its answer
// dialogs (Judged); the exercise's draw takes the due items first
// (TakeDueItem). A window without a module key, or without a data folder,
// records nothing.
class PracticeRun {
public:
    PracticeRun(AppState& state, const DateService& date, QString moduleKey);

    struct TestStart {
        bool practising = false; // "Practise my mistakes" was chosen
        int due = 0;             // items queued to be drawn first
        // The history file's lines that were skipped, told once per run.
        QList<int> damagedLines;
        bool unreadable = false;
    };
    // At the start of a test: reads the history. With PractiseMistakes set it
    // counts the practice test and queues in AppState::PracticeDue the items
    // due for the pupil at this level that the level draws from (levelItems;
    // empty: every due item), as many as the test has exercises; without it
    // the queue is emptied.
    TestStart BeginTest(const QStringList& levelItems);

    // The exercise just drawn asks item (its key in the module's tables).
    void BeginExercise(const QString& item);
    // A verdict of the current exercise: the field (by its name) and whether
    // it was right. Every verdict of one exercise makes one outcome.
    void Judged(const QString& fieldName, bool right);
    // The pupil had the solution of the current exercise shown.
    void SolutionShown();

    bool records() const { return !moduleKey_.isEmpty() && !state_.DataFolder.isEmpty(); }
    const QString& moduleKey() const { return moduleKey_; }

private:
    HistoryEvent* CurrentEvent();

    AppState& state_;
    const DateService& date_;
    QString moduleKey_;
    QString item_;
    QString pupil_;
    int level_ = 0;
    int exercise_ = 0;
};

// The next due item of a practice test, taken from AppState::PracticeDue;
// none when none is left (the exercise is drawn as usual).
std::optional<QString> TakeDueItem(AppState& state);
