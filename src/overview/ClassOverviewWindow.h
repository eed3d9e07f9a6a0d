#pragma once

#include "app/AppState.h"
#include "app/ClassItems.h"
#include "app/ClassScores.h"
#include "app/Services.h"

#include <QDialog>
#include <QFutureWatcher>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class ClassTableSort;
class ScoreChart;

// The teachers' class overview: every pupil's results from the Scores files
// of the places chosen (data folders, Scores files, folders of pupils' data
// folders), one row per pupil, filtered by dates and module, with a chart of
// the chosen pupil's tests. Reading runs in the background and can be
// cancelled; files that were skipped are listed with the reason. A second
// view ranks the items the class got wrong most often, from the pupils' item
// histories beside their Scores files, under the same module and period.
class ClassOverviewWindow : public QDialog {
    Q_OBJECT
public:
    ClassOverviewWindow(AppState& state, Services& services, QWidget* parent = nullptr);
    ~ClassOverviewWindow() override;

    // Reads the places again (in the background).
    void ReadPlaces();

protected:
    void reject() override;
    void done(int result) override;

private:
    void BuildControls();
    void AddFolder();
    void AddFile();
    void RemovePlace();
    void AddPlace(const QString& place);
    void PlacesChanged();
    void ReadingFinished();
    void CancelReading();
    void SetReading(bool reading);
    void ShowProblems();
    // The table, the chart and the status after a new reading or filter.
    void Refresh();
    // A date box changed: a period that holds no day is refused with a hint.
    void PeriodChanged();
    // Opens within the screen's free area, at the size it had last time.
    void FitToScreen();
    void ShowChart();
    // The hardest items under the current filters, read in the background
    // while their view is shown.
    void ReadItems();
    void ItemsRead();
    void ShowWrongPupils();
    ClassItems::ItemFilter CurrentItemFilter() const;
    void ExportCsv();
    void PrintTable();
    ClassScores::Filter CurrentFilter() const;
    QString PeriodText() const;
    QString Text(int row) const;

    AppState& state_;
    Services& services_;
    QStringList places_;
    ClassScores::ClassData data_;
    QList<ClassScores::PupilResult> pupils_;
    // The period shown: the dates chosen, or from the first test to the last
    // until a date is chosen; it stays when the places are read again.
    QDate from_;
    QDate to_;
    bool periodChosen_ = false;
    QFutureWatcher<ClassScores::ClassData> reading_;
    QList<ClassItems::ItemRow> items_;
    QFutureWatcher<ClassItems::ClassItemsData> itemReading_;

    QListWidget* placeList_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* readAgainButton_ = nullptr;
    QComboBox* moduleBox_ = nullptr;
    QDateEdit* fromDate_ = nullptr;
    QDateEdit* toDate_ = nullptr;
    QLabel* periodHint_ = nullptr;
    QCheckBox* bestBox_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    ClassTableSort* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    ScoreChart* chart_ = nullptr;
    QTabWidget* views_ = nullptr;
    QStandardItemModel* itemModel_ = nullptr;
    QTableView* itemTable_ = nullptr;
    QListWidget* wrongPupilsList_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* status_ = nullptr;
    QListWidget* skippedList_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
};
