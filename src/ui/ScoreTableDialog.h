#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QDialog>

class QListWidget;
class ScoreChart;

// The score table of the open module. Deletions stay in the dialog until
// "&Ok" hands its list back to the module.
class ScoreTableDialog : public QDialog {
    Q_OBJECT
public:
    ScoreTableDialog(AppState& state, Host& host, QWidget* parent = nullptr);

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
void ShowScoresDialog(AppState& state, Host& host, QWidget* parent = nullptr);
