#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// How one exercise went for the pupil, as the item history keeps it.
struct ItemOutcome {
    QDate date;
    // The fields answered wrong, by their names (the module's field enum);
    // empty when every field was right.
    QStringList wrongFields;
    // The pupil had the solution shown before answering.
    bool solutionShown = false;

    bool wrong() const { return !wrongFields.isEmpty() || solutionShown; }
    bool operator==(const ItemOutcome&) const = default;
};

// One change this process made to the item history and no save has written
// yet: an exercise judged, or a practice test begun. A save replays these on
// the file as it finds it, so what another Zolvek saved meanwhile stays.
struct HistoryEvent {
    QString pupil;
    QString module; // the module key ("For")
    int level = 0;
    // The exercise's item; empty for the start of a practice test.
    QString item;
    ItemOutcome outcome;
    // The exercise's number in this run: the verdicts of one exercise, given
    // one dialog after another, make one outcome.
    int exercise = 0;

    bool practiceStart() const { return item.isEmpty(); }
    bool operator==(const HistoryEvent&) const = default;
};
