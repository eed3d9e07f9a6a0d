#pragma once

#include "app/AppState.h"
#include "app/ItemHistory.h"
#include "app/Services.h"

#include <QDialog>

class QListWidget;
class ScoreChart;

// The score table of the open module. Deletions stay in the dialog until
// "&Ok" hands its list back to the module. A module that keeps an item
// history shows below it the pupil's items not learnt yet (weakSpots).
class ScoreTableDialog : public QDialog {
    Q_OBJECT
public:
    ScoreTableDialog(AppState& state, Host& host, QWidget* parent = nullptr,
                     const QList<ItemHistory::WeakSpot>* weakSpots = nullptr);

    // The list of weak spots as a table: level, exercise (formulas as the
    // exercises show them), wrong, last wrong, due in the next practice test.
    static QString WeakSpotsHtml(const AppState& state, const QList<ItemHistory::WeakSpot>& spots);

private:
    void deleteSelected();
    void deleteAll();
    void keepAndClose();
    void refreshChart();

    AppState& state_;
    Host& host_;
    QListWidget* lstScores_ = nullptr;
    ScoreChart* chart_ = nullptr;
};

// Shows the score table modally.
void ShowScoresDialog(AppState& state, Host& host, QWidget* parent = nullptr,
                      const QList<ItemHistory::WeakSpot>* weakSpots = nullptr);
