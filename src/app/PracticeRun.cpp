/*
 * Keeps the item history of one module window and fills the queue of due items for a practice
 * test. BeginTest empties the queue, reads the history and reports its faults. BeginExercise fixes
 * the item, pupil, level and a new exercise number. Judged and SolutionShown then find or create
 * that exercise's HistoryEvent in AppState's unsaved history through CurrentEvent.
 */
#include "app/PracticeRun.h"

#include <utility>

PracticeRun::PracticeRun(AppState& state, const DateService& date, QString moduleKey)
    : state_(state), date_(date), moduleKey_(std::move(moduleKey)) {}

PracticeRun::TestStart PracticeRun::BeginTest(const QStringList& levelItems) {
    TestStart start;
    // These are cleared before the records() check, so no due item or item of an earlier test
    // carries over even when nothing is recorded.
    state_.PracticeDue.clear();
    item_.clear();
    if (!records())
        return start;
    start.practising = state_.PractiseMistakes;
    // An event with pupil, module and level but no item marks that a practice test was begun.
    if (start.practising) {
        HistoryEvent begun;
        begun.pupil = state_.PlayerName;
        begun.module = moduleKey_;
        begun.level = state_.LevelIndex;
        state_.Unsaved.history << begun;
    }
    ItemHistory::ReadResult read = ItemHistory::Load(state_);
    // The flag in AppState stays set after the first report, so the history's faults are reported
    // once per run.
    if (!state_.HistoryFaultTold && (!read.damagedLines.isEmpty() || read.unreadable)) {
        state_.HistoryFaultTold = true;
        start.damagedLines = read.damagedLines;
        start.unreadable = read.unreadable;
    }
    if (!start.practising)
        return start;
    const ItemHistory::Group* group =
        read.history.find(state_.PlayerName, moduleKey_, state_.LevelIndex);
    if (group == nullptr)
        return start;
    state_.PracticeDue = group->Due(group->practiceTests, levelItems, state_.ExerciseTotal);
    start.due = static_cast<int>(state_.PracticeDue.size());
    return start;
}

void PracticeRun::BeginExercise(const QString& item) {
    item_ = item;
    pupil_ = state_.PlayerName;
    level_ = state_.LevelIndex;
    // The counter shared in AppState gives each exercise a new number; CurrentEvent tells this
    // exercise's event from the last one by it.
    exercise_ = ++state_.HistoryExercise;
}

HistoryEvent* PracticeRun::CurrentEvent() {
    if (!records() || item_.isEmpty())
        return nullptr;
    QList<HistoryEvent>& events = state_.Unsaved.history;
    // The event is made at the exercise's first verdict or solution shown; later calls find it as
    // the last event by its number.
    if (events.isEmpty() || events.last().exercise != exercise_) {
        HistoryEvent event;
        event.pupil = pupil_;
        event.module = moduleKey_;
        event.level = level_;
        event.item = item_;
        event.outcome.date = date_.today();
        event.exercise = exercise_;
        events << event;
    }
    // The pointer points into the list and holds only until the list next changes.
    return &events.last();
}

void PracticeRun::Judged(const QString& fieldName, bool right) {
    HistoryEvent* event = CurrentEvent();
    // A right verdict still creates the event, so an exercise answered all right leaves an outcome
    // with no wrong fields.
    if (event == nullptr || right)
        return;
    if (!event->outcome.wrongFields.contains(fieldName))
        event->outcome.wrongFields << fieldName;
}

void PracticeRun::SolutionShown() {
    if (HistoryEvent* event = CurrentEvent())
        event->outcome.solutionShown = true;
}

std::optional<QString> TakeDueItem(AppState& state) {
    if (state.PracticeDue.isEmpty())
        return std::nullopt;
    // Items come from the front, in the order BeginTest queued them.
    return state.PracticeDue.takeFirst();
}
