/*
 * Shows a class's test results gathered from a saved list of places, which are folders or single
 * score files. The constructor builds the controls, loads the places and calls ReadPlaces, which
 * reads them on a worker thread watched by reading_. ReadingFinished stores the result in data_,
 * opens the period to the full span of tests unless the user has set one, and calls Refresh.
 * Refresh summarises data_ under the module, period and best-result choices into pupils_, rebuilds
 * the sortable pupil table and redraws the chosen pupil's chart. The items tab is read separately
 * through itemReading_, when it is opened or when the filters change while it is open; ItemsRead
 * fills its table and ShowWrongPupils fills the list beside it.
 */
#include "overview/ClassOverviewWindow.h"

#include "app/ClassOverviewText.h"
#include "app/ClassPlaces.h"
#include "app/ClassReport.h"
#include "app/DataFiles.h"
#include "app/FileMessages.h"
#include "app/LineFile.h"
#include "app/TextTable.h"
#include "overview/ClassPrintout.h"
#include "overview/ClassTable.h"
#include "overview/ClassTableSort.h"
#include "overview/TypedDateEdit.h"
#include "ui/ScoreChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// Buttons are not auto-default, so Enter, which commits a typed date, never presses one of them.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoDefault(false);
    return button;
}

// A caption for a control: its accelerator focuses the control, and the
// control is announced by the caption's words.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The accessible name drops the accelerator ampersands and passes the caption through
    // WithoutColon.
    QString name = text;
    name.remove(u'&');
    buddy->setAccessibleName(WithoutColon(name));
    return label;
}

// Removes every ampersand, the accelerator marker, from a caption used as plain text.
QString WithoutAccelerator(QString text) {
    return text.remove(u'&');
}

} // namespace

// BuildControls has to run first, because the connections below and the place loading use
// progress_ and placeList_.
ClassOverviewWindow::ClassOverviewWindow(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("FrmClassOverview"));
    setWindowTitle(Text(ClassOverviewText::Title));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    BuildControls();
    connect(&reading_, &QFutureWatcher<ClassScores::ClassData>::finished, this,
            &ClassOverviewWindow::ReadingFinished);
    connect(&reading_, &QFutureWatcher<ClassScores::ClassData>::progressRangeChanged, progress_,
            &QProgressBar::setRange);
    connect(&reading_, &QFutureWatcher<ClassScores::ClassData>::progressValueChanged, progress_,
            &QProgressBar::setValue);
    connect(&itemReading_, &QFutureWatcher<ClassItems::ClassItemsData>::finished, this,
            &ClassOverviewWindow::ItemsRead);
    // An unreadable places file is reported, and the window still opens with whatever places
    // LoadClassPlaces returned.
    LineFile::ReadStatus placesRead = LineFile::ReadStatus::Read;
    places_ = LoadClassPlaces(state_, &placesRead);
    if (placesRead == LineFile::ReadStatus::Unreadable)
        ShowUnreadableFile(services_.host, state_.LangIndex,
                           DataFilePath(state_, ClassPlacesFileName()));
    for (const QString& place : std::as_const(places_))
        placeList_->addItem(QDir::toNativeSeparators(place));
    if (!places_.isEmpty())
        placeList_->setCurrentRow(0);
    // Hides the progress controls and shows an empty table before the first reading starts.
    SetReading(false);
    Refresh();
    ReadPlaces();
}

// Cancels the score reading and waits for it, and also waits for any item reading, so no worker is
// left running once the window is gone. The item reading has no cancel check and runs to its end.
ClassOverviewWindow::~ClassOverviewWindow() {
    reading_.cancel();
    reading_.waitForFinished();
    itemReading_.waitForFinished();
}

QString ClassOverviewWindow::Text(int row) const {
    return ClassOverviewText::Text(state_.LangIndex, row);
}

void ClassOverviewWindow::BuildControls() {
    using namespace ClassOverviewText;
    placeList_ = new QListWidget(this);
    placeList_->setObjectName(QStringLiteral("LstPlaces"));
    placeList_->setMaximumHeight(64);
    auto* addFolder = Button(Text(ClassOverviewText::AddFolder), "CmdAddFolder", this);
    auto* addFile = Button(Text(ClassOverviewText::AddFile), "CmdAddFile", this);
    removeButton_ = Button(Text(Remove), "CmdRemove", this);
    readAgainButton_ = Button(Text(ReadAgain), "CmdReadAgain", this);
    connect(addFolder, &QPushButton::clicked, this, &ClassOverviewWindow::AddFolder);
    connect(addFile, &QPushButton::clicked, this, &ClassOverviewWindow::AddFile);
    connect(removeButton_, &QPushButton::clicked, this, &ClassOverviewWindow::RemovePlace);
    connect(readAgainButton_, &QPushButton::clicked, this, &ClassOverviewWindow::ReadPlaces);

    auto* placeButtons = new QGridLayout;
    placeButtons->addWidget(addFolder, 0, 0);
    placeButtons->addWidget(addFile, 0, 1);
    placeButtons->addWidget(removeButton_, 1, 0);
    placeButtons->addWidget(readAgainButton_, 1, 1);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(placeList_, 1);
    placeRow->addLayout(placeButtons);

    moduleBox_ = new QComboBox(this);
    moduleBox_->setObjectName(QStringLiteral("CboModule"));
    moduleBox_->addItem(Text(AllModules));
    // Entry 0 is the all-modules choice and carries no data. Each module entry carries its
    // ModuleEntryIndex, which CurrentFilter turns back into a module.
    for (const ModuleEntry m : ClassScores::ModulesInMenuOrder())
        moduleBox_->addItem(ClassTable::ModuleShortName(state_.LangIndex, m), ModuleEntryIndex(m));
    fromDate_ = new TypedDateEdit(this);
    fromDate_->setObjectName(QStringLiteral("DatFrom"));
    toDate_ = new TypedDateEdit(this);
    toDate_->setObjectName(QStringLiteral("DatTo"));
    for (QDateEdit* edit : {fromDate_, toDate_}) {
        // The form of the language's score lines, typed with or without its
        // separators.
        edit->setDisplayFormat(ClassTable::DateFormat(state_.LangIndex));
        edit->setCalendarPopup(true);
        // Any date can be typed: a range would change a date typed outside
        // it without a word.
        edit->setDateRange(QDate(1970, 1, 1), QDate(2099, 12, 31));
        // A date counts once it is typed whole (Enter, or leaving the box).
        edit->setKeyboardTracking(false);
        // With keyboard tracking off, dateChanged and therefore PeriodChanged fire only for a
        // completed date, not on each keystroke.
        connect(edit, &QDateEdit::dateChanged, this, &ClassOverviewWindow::PeriodChanged);
    }
    // Hidden until PeriodChanged finds the start after the end.
    periodHint_ = new QLabel(Text(PeriodReversed), this);
    periodHint_->setObjectName(QStringLiteral("LblPeriodHint"));
    periodHint_->setStyleSheet(QStringLiteral("color: #b00020;"));
    periodHint_->setWordWrap(true);
    periodHint_->hide();
    bestBox_ = new QCheckBox(Text(AlsoBest), this);
    bestBox_->setObjectName(QStringLiteral("ChkBest"));
    connect(bestBox_, &QCheckBox::toggled, this, &ClassOverviewWindow::Refresh);
    connect(moduleBox_, &QComboBox::currentIndexChanged, this, &ClassOverviewWindow::Refresh);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(Caption(Text(Module), moduleBox_, this));
    filterRow->addWidget(moduleBox_);
    filterRow->addSpacing(16);
    filterRow->addWidget(Caption(Text(From), fromDate_, this));
    filterRow->addWidget(fromDate_);
    filterRow->addWidget(Caption(Text(To), toDate_, this));
    filterRow->addWidget(toDate_);
    filterRow->addSpacing(16);
    filterRow->addWidget(bestBox_);
    filterRow->addStretch(1);

    model_ = new QStandardItemModel(this);
    // The table shows the sort proxy. Refresh swaps only the proxy's source model, so the view,
    // its selection model and the connection below survive every refresh.
    sorted_ = new ClassTableSort(this);
    sorted_->setSourceModel(model_);
    // Sorting uses ClassTable::SortRole, so a column can sort by a value other than its displayed
    // text.
    sorted_->setSortRole(ClassTable::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TblClass"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassOverviewWindow::ShowChart);

    chart_ = new ScoreChart(this);
    chart_->setObjectName(QStringLiteral("PupilChart"));
    chart_->setMinimumSize(300, 120);
    chart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The chart under the table: the table keeps the window's width for its
    // columns, the chart a long time axis.
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("TabViews"));
    auto* pupilsView = new QWidget(views_);
    pupilsView->setObjectName(QStringLiteral("PupilsView"));
    auto* split = new QSplitter(Qt::Vertical, pupilsView);
    split->addWidget(table_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* pupilsLayout = new QVBoxLayout(pupilsView);
    pupilsLayout->addWidget(Caption(Text(Pupils), table_, pupilsView));
    pupilsLayout->addWidget(split, 1);
    views_->addTab(pupilsView, Text(PupilsView));

    // The hardest items, ranked as the class got them wrong, and beside them
    // who got the chosen one wrong.
    auto* itemsView = new QWidget(views_);
    itemsView->setObjectName(QStringLiteral("ItemsView"));
    itemModel_ = new QStandardItemModel(this);
    itemTable_ = new QTableView(itemsView);
    itemTable_->setObjectName(QStringLiteral("TblItems"));
    itemTable_->setModel(itemModel_);
    itemTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    itemTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    itemTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    itemTable_->setTabKeyNavigation(false);
    itemTable_->verticalHeader()->hide();
    itemTable_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    itemTable_->setAccessibleName(WithoutAccelerator(Text(ItemsView)));
    // This connects the item table's first selection model only; ItemsRead makes the connection
    // again after each model swap.
    connect(itemTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassOverviewWindow::ShowWrongPupils);
    wrongPupilsList_ = new QListWidget(itemsView);
    wrongPupilsList_->setObjectName(QStringLiteral("LstWrongPupils"));
    auto* wrongColumn = new QVBoxLayout;
    wrongColumn->addWidget(Caption(Text(WrongPupils), wrongPupilsList_, itemsView));
    wrongColumn->addWidget(wrongPupilsList_, 1);
    auto* itemsLayout = new QHBoxLayout(itemsView);
    itemsLayout->addWidget(itemTable_, 3);
    itemsLayout->addLayout(wrongColumn, 1);
    views_->addTab(itemsView, Text(ItemsView));
    // The items tab is read only when it is opened; Refresh reads it again while it stays open.
    connect(views_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            ReadItems();
    });

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PrgReading"));
    progress_->setAccessibleName(Text(Reading));
    cancelButton_ = Button(Text(ClassOverviewText::Cancel), "CmdCancelReading", this);
    connect(cancelButton_, &QPushButton::clicked, this, &ClassOverviewWindow::CancelReading);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LblStatus"));
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(progress_, 1);
    statusRow->addWidget(cancelButton_);

    skippedList_ = new QListWidget(this);
    skippedList_->setObjectName(QStringLiteral("LstSkipped"));
    skippedList_->setMaximumHeight(72);

    auto* help = Button(Text(ClassOverviewText::Help), "CmdHelp", this);
    exportButton_ = Button(Text(Export), "CmdExport", this);
    printButton_ = Button(Text(Print), "CmdPrint", this);
    auto* close = Button(Text(Close), "CmdClose", this);
    connect(help, &QPushButton::clicked, this,
            [this] { services_.host.showHelp(QStringLiteral("overview")); });
    // The platform's help key clicks the help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, help,
            &QPushButton::click);
    connect(exportButton_, &QPushButton::clicked, this, &ClassOverviewWindow::ExportCsv);
    connect(printButton_, &QPushButton::clicked, this, &ClassOverviewWindow::PrintTable);
    // Close goes through reject, which stops a running reading.
    connect(close, &QPushButton::clicked, this, &ClassOverviewWindow::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(Text(Places), placeList_, this));
    layout->addLayout(placeRow);
    layout->addLayout(filterRow);
    layout->addWidget(periodHint_);
    layout->addWidget(views_, 1);
    layout->addLayout(statusRow);
    layout->addWidget(Caption(Text(Skipped), skippedList_, this));
    layout->addWidget(skippedList_);
    layout->addLayout(buttons);
    // Called last, so minimumSizeHint reflects the finished layout.
    FitToScreen();
}

void ClassOverviewWindow::FitToScreen() {
    const QScreen* screen = this->screen();
    // Without a screen, the area is taken as 1240 × 900 at the origin.
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1240, 900);
    QSize size = LoadClassOverviewSize(state_);
    if (!size.isValid())
        size = QSize(1240, 900);
    // The window frame and title take some pixels beyond the dialog itself.
    const QSize room = area.size() - QSize(16, 48);
    // The saved size, or else 1240 × 900, is cut to the room left for the frame and then grown to
    // the layout's minimum, itself cut to that room. A 1280 × 720 area gives room 1264 × 672, so
    // 1240 × 900 becomes 1240 × 672.
    size = size.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    resize(size);
    // Centred horizontally. Vertically, 32 pixels are set aside for the title and the top never
    // rises above the area: with the numbers above, (720 − 672 − 32) / 2 = 8.
    move(area.x() + (area.width() - size.width()) / 2,
         area.y() + std::max(0, (area.height() - size.height() - 32) / 2));
}

// Every way of closing a QDialog passes through done, so the size is saved whether the window is
// closed by the button, by Escape or by the title bar.
void ClassOverviewWindow::done(int result) {
    SaveClassOverviewSize(state_, size());
    QDialog::done(result);
}

void ClassOverviewWindow::AddFolder() {
    QFileDialog dialog(this, Text(ClassOverviewText::ChooseFolder));
    dialog.setObjectName(QStringLiteral("ChooseFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Only the first selected path is used, and a cancelled dialog adds nothing.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        AddPlace(dialog.selectedFiles().constFirst());
}

void ClassOverviewWindow::AddFile() {
    const QString file = services_.host.openFileName(Text(ClassOverviewText::ChooseFile),
                                                     QStringLiteral("Scores|Scores;*"), QString());
    if (!file.isEmpty())
        AddPlace(file);
}

void ClassOverviewWindow::AddPlace(const QString& place) {
    // Cleaning the path makes a place written with extra separators or dot segments count as a
    // duplicate. A duplicate is only selected, yet the places are still saved and read again.
    const QString path = QDir::cleanPath(place);
    if (!places_.contains(path)) {
        places_.append(path);
        placeList_->addItem(QDir::toNativeSeparators(path));
    }
    placeList_->setCurrentRow(static_cast<int>(places_.indexOf(path)));
    PlacesChanged();
}

void ClassOverviewWindow::RemovePlace() {
    const int row = placeList_->currentRow();
    // placeList_ and places_ hold the same places in the same order, so the list row is the index
    // into places_.
    if (row < 0 || row >= places_.size())
        return;
    places_.removeAt(row);
    // takeItem hands the item back to the caller, so it is deleted here.
    delete placeList_->takeItem(row);
    PlacesChanged();
}

void ClassOverviewWindow::PlacesChanged() {
    removeButton_->setEnabled(!places_.isEmpty());
    // A failed save is reported, but the changed places are read all the same.
    if (!SaveClassPlaces(state_, places_))
        ShowSaveFailed(services_.host, state_.LangIndex,
                       DataFilePath(state_, ClassPlacesFileName()));
    ReadPlaces();
}

void ClassOverviewWindow::ReadPlaces() {
    // Only one reading runs at a time: a running one is cancelled and waited for before the next
    // starts.
    if (reading_.isRunning()) {
        reading_.cancel();
        reading_.waitForFinished();
    }
    removeButton_->setEnabled(!places_.isEmpty());
    // With no places, the data is emptied and shown directly, without a worker.
    if (places_.isEmpty()) {
        data_ = {};
        SetReading(false);
        Refresh();
        ShowProblems();
        return;
    }
    SetReading(true);
    // A 0–0 range shows a busy bar until the first progress report gives a total.
    progress_->setRange(0, 0);
    // The worker gets its own copy of the places, so adding or removing places during a reading
    // does not touch its list.
    const QStringList places = places_;
    reading_.setFuture(QtConcurrent::run([places](QPromise<ClassScores::ClassData>& promise) {
        int knownTotal = -1;
        ClassScores::ReadObserver observer;
        observer.cancelled = [&promise] { return promise.isCanceled(); };
        observer.progress = [&promise, &knownTotal](int done, int total) {
            // The range is set only when the total changes, and each call then moves the value:
            // progress(0, 12) sets the range 0–12 and the value 0, while progress(1, 12) only sets
            // the value 1.
            if (total != knownTotal) {
                knownTotal = total;
                promise.setProgressRange(0, total);
            }
            promise.setProgressValue(done);
        };
        promise.addResult(ClassScores::ReadClass(places, observer));
    }));
}

// Only requests the stop. The worker sees it through observer.cancelled, and ReadingFinished
// reports it.
void ClassOverviewWindow::CancelReading() {
    reading_.cancel();
}

void ClassOverviewWindow::reject() {
    CancelReading();
    QDialog::reject();
}

void ClassOverviewWindow::SetReading(bool reading) {
    progress_->setVisible(reading);
    cancelButton_->setVisible(reading);
    readAgainButton_->setEnabled(!reading && !places_.isEmpty());
    // The status is written only when reading starts; when reading ends, ReadingFinished or
    // Refresh writes it.
    if (reading)
        status_->setText(Text(ClassOverviewText::Reading));
}

void ClassOverviewWindow::ReadingFinished() {
    const QFuture<ClassScores::ClassData> future = reading_.future();
    SetReading(false);
    // A cancelled or resultless reading keeps the previous data_ and table, and only says so.
    if (future.isCanceled() || future.resultCount() == 0) {
        status_->setText(Text(ClassOverviewText::ReadingCancelled));
        return;
    }
    data_ = future.result();
    if (!periodChosen_) {
        // Until a date is chosen the period is wide open: from the first test
        // to the last.
        from_ = {};
        to_ = {};
        for (const ClassScores::Test& test : std::as_const(data_.tests)) {
            if (!from_.isValid() || test.date < from_)
                from_ = test.date;
            if (!to_.isValid() || test.date > to_)
                to_ = test.date;
        }
        // Signals are blocked so that setting the boxes does not run PeriodChanged, which would
        // mark the period as chosen by the user.
        const QSignalBlocker blockFrom(fromDate_);
        const QSignalBlocker blockTo(toDate_);
        // With no test at all, from_ and to_ stay invalid and the filter stays open, while the
        // boxes show today's date.
        fromDate_->setDate(from_.isValid() ? from_ : QDate::currentDate());
        toDate_->setDate(to_.isValid() ? to_ : QDate::currentDate());
    }
    Refresh();
    ShowProblems();
}

void ClassOverviewWindow::ShowProblems() {
    skippedList_->clear();
    for (const ClassScores::Problem& problem : std::as_const(data_.problems))
        skippedList_->addItem(ClassScores::ProblemText(problem, state_.LangIndex));
}

ClassScores::Filter ClassOverviewWindow::CurrentFilter() const {
    ClassScores::Filter filter;
    filter.from = from_;
    filter.to = to_;
    // Index 0 of the module box leaves the module unset, meaning every module; an invalid from_ or
    // to_ is passed on unchanged.
    if (moduleBox_->currentIndex() > 0)
        filter.module = ModuleEntryAt(moduleBox_->currentData().toInt());
    return filter;
}

void ClassOverviewWindow::PeriodChanged() {
    const QDate from = fromDate_->date();
    const QDate to = toDate_->date();
    // A reversed period, such as 10 March to 1 March, only shows the hint and leaves from_, to_
    // and the table as they were.
    const bool reversed = from > to;
    periodHint_->setVisible(reversed);
    // The hint is told with the boxes too, for a screen reader.
    const QString hint = reversed ? Text(ClassOverviewText::PeriodReversed) : QString();
    fromDate_->setAccessibleDescription(hint);
    toDate_->setAccessibleDescription(hint);
    if (reversed)
        return;
    // From the first accepted change on, later readings keep this period instead of widening it to
    // the span of the tests.
    periodChosen_ = true;
    from_ = from;
    to_ = to;
    Refresh();
}

void ClassOverviewWindow::Refresh() {
    using namespace ClassOverviewText;
    const ClassScores::Filter filter = CurrentFilter();
    pupils_ = ClassScores::Summarise(data_.tests, filter, data_.names);
    // The selected pupil's key is read from column 0 before the model is replaced, so the row can
    // be found again afterwards.
    const QString chosen =
        table_->currentIndex().siblingAtColumn(0).data(ClassTable::PupilRole).toString();
    // The rows are filled into a model of their own and shown at once, one
    // reset: filled in place, every row inserted told assistive technology of
    // itself, thousands of events that a screen reader's bridge answers one
    // by one, each time reading the table again.
    auto* filled = new QStandardItemModel(this);
    ClassTable::Fill(*filled, pupils_, state_.LangIndex, filter.module, bestBox_->isChecked());
    // The proxy is switched to the new model before the old one is deleted, so the proxy never
    // reads a deleted model.
    sorted_->setSourceModel(filled);
    delete model_;
    model_ = filled;
    // The best results are a choice of the view of every module.
    bestBox_->setEnabled(!filter.module);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(false);
    exportButton_->setEnabled(!pupils_.isEmpty());
    printButton_->setEnabled(!pupils_.isEmpty());
    // While a reading runs, the status keeps saying so; otherwise it shows the files read, the
    // pupils listed and the files skipped.
    if (!reading_.isRunning())
        status_->setText(Text(FilesRead) + u' ' + QString::number(data_.filesRead) +
                         QStringLiteral("   ") + Text(PupilCount) + u' ' +
                         QString::number(pupils_.size()) + QStringLiteral("   ") +
                         Text(SkippedCount) + u' ' + QString::number(data_.problems.size()));
    // The pupil chosen before stays chosen when the filters change.
    for (int r = 0; r < sorted_->rowCount() && !chosen.isEmpty(); ++r)
        if (sorted_->index(r, 0).data(ClassTable::PupilRole).toString() == chosen) {
            table_->selectRow(r);
            break;
        }
    // Called directly because the selection may stay on the same row or be lost with the old
    // model, and the chart must still follow the new data.
    ShowChart();
    // Item ranks depend on the same filters, so an open items tab is read again.
    if (views_->currentIndex() == 1)
        ReadItems();
}

void ClassOverviewWindow::ShowChart() {
    const QString key =
        table_->currentIndex().siblingAtColumn(0).data(ClassTable::PupilRole).toString();
    const ClassScores::PupilResult* pupil = nullptr;
    // The loop keeps the last pupil whose PupilKey equals the selected row's key.
    for (const ClassScores::PupilResult& p : std::as_const(pupils_))
        if (ClassScores::PupilKey(p.name) == key)
            pupil = &p;
    // No selection, or no matching pupil, empties the chart.
    if (key.isEmpty() || pupil == nullptr) {
        chart_->SetSeries(QString(), {});
        return;
    }
    QList<ScoreSeries> series;
    // One series per module in menu order, built from those of the pupil's tests in that module
    // that have a percent; a module without such tests gets no series.
    for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
        ScoreSeries s;
        s.name = ClassTable::ModuleShortName(state_.LangIndex, m);
        s.colour = QColor::fromRgb(ModuleRowOf(m).chartColour);
        for (const ClassScores::Test& test : pupil->tests)
            if (test.module == m && test.percent())
                s.points.append({test.date, static_cast<double>(*test.percent())});
        if (!s.points.isEmpty())
            series.append(s);
    }
    chart_->SetSeries(Text(ClassOverviewText::ProgressOf) + u' ' + pupil->name, series,
                      ClassTable::DateFormat(state_.LangIndex));
}

ClassItems::ItemFilter ClassOverviewWindow::CurrentItemFilter() const {
    const ClassScores::Filter filter = CurrentFilter();
    // Items use the same period and module as the pupil table; the best-results choice plays no
    // part.
    return ClassItems::ItemFilter{filter.from, filter.to, filter.module};
}

void ClassOverviewWindow::ReadItems() {
    // Without places there is nothing to read: the rows are emptied and the table is refilled at
    // once.
    if (places_.isEmpty()) {
        items_.clear();
        ItemsRead();
        return;
    }
    // A reading begun for other filters runs to its end on copies and is
    // then dropped: only the newest is watched.
    const QStringList places = places_;
    const ClassItems::ItemFilter filter = CurrentItemFilter();
    itemReading_.setFuture(
        QtConcurrent::run([places, filter] { return ClassItems::ReadClassItems(places, filter); }));
}

void ClassOverviewWindow::ItemsRead() {
    using namespace ClassOverviewText;
    const QFuture<ClassItems::ClassItemsData> future = itemReading_.future();
    // With places, a cancelled or resultless reading leaves the table as it was; without places,
    // the cleared items_ are used and the future is ignored.
    if (!places_.isEmpty()) {
        if (future.isCanceled() || future.resultCount() == 0)
            return;
        items_ = future.result().rows;
    }
    // The selected item is remembered by its text in column 2, the item column.
    const QString chosen = itemTable_->currentIndex().siblingAtColumn(2).data().toString();
    const int lang = state_.LangIndex;
    auto* filled = new QStandardItemModel(this);
    filled->setHorizontalHeaderLabels(
        {WithoutColon(WithoutAccelerator(Text(ClassOverviewText::Module))), Text(Level),
         Text(ItemColumn), Text(PupilsColumn), Text(TriesColumn), Text(WrongColumn),
         Text(WrongPercentColumn)});
    for (const ClassItems::ItemRow& row : std::as_const(items_)) {
        QList<QStandardItem*> cells{
            new QStandardItem(ClassTable::ModuleShortName(lang, row.module)),
            new QStandardItem(ClassTable::LevelText(lang, row.level)),
            new QStandardItem(row.item),
            new QStandardItem(QString::number(row.pupils)),
            new QStandardItem(QString::number(row.tries)),
            new QStandardItem(QString::number(row.wrong)),
            new QStandardItem(QString::number(row.wrongPercent()))};
        // Columns 3 to 6, the counts and the percentage, are right-aligned.
        for (int c = 3; c < cells.size(); ++c)
            cells[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        filled->appendRow(cells);
    }
    // Filled apart and shown at once, like the pupils' table.
    // The view makes a selection model for each new model and leaves the old
    // one to its owner.
    QItemSelectionModel* oldSelection = itemTable_->selectionModel();
    itemTable_->setModel(filled);
    // The old selection model is deleted only after setModel has replaced it. The new selection
    // model needs the ShowWrongPupils connection, which is made again below.
    delete oldSelection;
    delete itemModel_;
    itemModel_ = filled;
    connect(itemTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassOverviewWindow::ShowWrongPupils);
    itemTable_->resizeColumnsToContents();
    int row = 0;
    // The remembered item is looked up in the new rows, and the last match wins; if it is gone or
    // nothing was chosen, the first row is selected.
    for (int r = 0; r < itemModel_->rowCount() && !chosen.isEmpty(); ++r)
        if (itemModel_->index(r, 2).data().toString() == chosen)
            row = r;
    if (itemModel_->rowCount() > 0)
        itemTable_->selectRow(row);
    // Called directly so the list follows the new rows even when the current row number stays the
    // same.
    ShowWrongPupils();
}

void ClassOverviewWindow::ShowWrongPupils() {
    wrongPupilsList_->clear();
    // The item table has no sorting proxy, so its row number is the index into items_.
    const int row = itemTable_->currentIndex().row();
    if (row < 0 || row >= items_.size())
        return;
    wrongPupilsList_->addItems(items_.at(row).wrongPupils);
}

QString ClassOverviewWindow::PeriodText() const {
    using namespace ClassOverviewText;
    const ClassScores::Filter filter = CurrentFilter();
    QString text;
    // The period appears only when a start date is set, as start – end in the language's date
    // format; a chosen module is added after it.
    if (filter.from.isValid())
        text = Text(Period) + u' ' +
               filter.from.toString(ClassTable::DateFormat(state_.LangIndex)) +
               QStringLiteral(" – ") + filter.to.toString(ClassTable::DateFormat(state_.LangIndex));
    if (filter.module)
        text += QStringLiteral("   ") + WithoutAccelerator(Text(Module)) + u' ' +
                moduleBox_->currentText();
    return text;
}

void ClassOverviewWindow::ExportCsv() {
    using namespace ClassOverviewText;
    int format = 0;
    // format receives the index of the chosen filter: 0 for the plain CSV, 1 for the variant for
    // Excel.
    const QString path = services_.host.saveFileNameAndFilter(
        Text(ExportTitle),
        Text(CsvFiles) + QStringLiteral(" (*.csv)|*.csv|") + Text(CsvForExcel) +
            QStringLiteral("|*.csv"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), format);
    if (path.isEmpty())
        return;
    // Excel takes a CSV without a byte-order mark for the code page of the
    // system, and garbles every umlaut.
    const QByteArray bom = format == 1 ? QByteArray("\xef\xbb\xbf") : QByteArray();
    // Exports pupils_ under the current module choice, in the order of the summary and not in the
    // table's sort order.
    if (!LineFile::WriteBytes(path,
                              bom + ClassReport::Csv(pupils_, CurrentFilter().module).toUtf8()))
        ShowSaveFailed(services_.host, state_.LangIndex, path);
}

void ClassOverviewWindow::PrintTable() {
    // The printout reads from sorted_, so it follows the table's current sort, and it carries the
    // period and module text from PeriodText.
    const ClassPrintout::Printout printout{sorted_, Text(ClassOverviewText::Title), PeriodText(),
                                           Text(ClassOverviewText::ClassAverageNote)};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(Text(ClassOverviewText::Title));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(WithoutAccelerator(Text(ClassOverviewText::Print)));
    // The preview asks for painting whenever it needs pages. The lambda holds printout by
    // reference, which stays valid because exec below blocks until the preview is closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &printout](QPrinter* target) {
                // A failure is reported with the printer's output file name.
                if (!ClassPrintout::PrintOrSave(printout, *target))
                    ShowSaveFailed(services_.host, state_.LangIndex, target->outputFileName());
            });
    preview.resize(1000, 760);
    preview.exec();
}
