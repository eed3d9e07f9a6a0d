/*
 * Runs the modal dialog in which element levels are defined: a clickable grid of element symbols
 * beside a frame of per-level counts, with buttons to build, load, save, reset and apply. The grid
 * grid_ is the working copy. Build turns it into the shared level set lists_, Load fills lists_
 * from a file, and Save and Apply write lists_ out. Init and LoadData both rebuild the grid from
 * lists_ and select level 0, while SelectLevel and ClickCell change only the grid and then refresh
 * the counts and colours. When a memory object is given, hideEvent stores the grid and the last
 * chosen file in it and the constructor restores them, so edits outlive the dialog and its window.
 */
#include "modules/elements/ui/ElmLevelEditor.h"
#include "app/MainRows.h"

#include "app/FileMessages.h"
#include "app/TextTable.h"
#include "ui/GridCanvas.h"
#include "ui/WindowPlacement.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pen colour GridImage uses for symbols whose level is at or below the current level.
const QColor Available(0, 0, 255);

// The button never becomes default on focus, so Enter reaches only okButton_, the one button set
// as default.
QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

ElmLevelEditor::ElmLevelEditor(AppState& state, Services& services, ElementLevelSet& lists,
                               QWidget* parent, ElementEditorMemory* memory)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state), services_(services), lists_(lists), memory_(memory) {
    setObjectName(QStringLiteral("ElmLevelEditor"));
    setModal(true);

    // The cell geometry given to the canvas is the same one GridImage draws with, and CellAt maps
    // a click point back to a cell index.
    auto* canvas = new GridCanvas(
        QSize(GridWidth, GridHeight),
        {.columns = ElementLevelGrid::Columns,
         .width = ElementLevelGrid::CellSize,
         .height = ElementLevelGrid::CellSize,
         .count = ElementLevelGrid::ElementCells},
        [this](qreal scale) { return GridImage(scale); }, &ElementLevelGrid::CellAt, this);
    canvas->setObjectName(QStringLiteral("PBoxElmts"));
    // A click goes to ClickCell, which hands the cell to the grid and refreshes the counts.
    connect(canvas, &GridCanvas::cellClicked, this, &ElmLevelEditor::ClickCell);
    // A screen reader walking the grid hears each element with its level.
    canvas->setCellDescriber([this](int cell) {
        return ElementLevelGrid::Symbol(cell) + QStringLiteral(", ") +
               MainText(state_, grid_.level(cell));
    });
    elementGrid_ = canvas;

    levelFrame_ = new LevelCountFrame(this, /*countsColoured=*/true);
    connect(levelFrame_, &LevelCountFrame::levelChosen, this, &ElmLevelEditor::SelectLevel);

    buildButton_ = NamedButton("CmdBuild", this);
    loadButton_ = NamedButton("CmdLoad", this);
    saveButton_ = NamedButton("CmdSave", this);
    defaultButton_ = NamedButton("CmdResetDefault", this);
    applyButton_ = NamedButton("CmdApply", this);
    // Command1 only accepts; since the dialog is kept, accepting hides it and triggers hideEvent.
    okButton_ = NamedButton("Command1", this);
    okButton_->setText(QStringLiteral("&OK"));
    okButton_->setDefault(true);
    connect(buildButton_, &QPushButton::clicked, this, &ElmLevelEditor::Build);
    connect(loadButton_, &QPushButton::clicked, this, &ElmLevelEditor::LoadClicked);
    connect(saveButton_, &QPushButton::clicked, this, &ElmLevelEditor::SaveClicked);
    connect(defaultButton_, &QPushButton::clicked, this, &ElmLevelEditor::ResetDefaultClicked);
    connect(applyButton_, &QPushButton::clicked, this, &ElmLevelEditor::ApplyClicked);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(levelFrame_);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {buildButton_, loadButton_, saveButton_, defaultButton_, applyButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);

    auto* top = new QHBoxLayout;
    top->addWidget(elementGrid_, 0, Qt::AlignTop);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyTexts();
    Init();
    // A remembered grid replaces the one Init just built, but lists_ keeps the built-in set until
    // the next Build, so the counts here are taken from the grid.
    if (memory_ != nullptr && memory_->grid.has_value()) {
        grid_ = *memory_->grid;
        lastChosen_ = memory_->lastChosen;
        ColourLevels();
        ShowGridCounts();
        elementGrid_->update();
    }
}

// Runs on OK and on close alike, since the dialog is only hidden; storing here hands the grid and
// file name to the next editor made with the same memory.
void ElmLevelEditor::hideEvent(QHideEvent* event) {
    if (memory_ != nullptr) {
        memory_->grid = grid_;
        memory_->lastChosen = lastChosen_;
    }
    QDialog::hideEvent(event);
}

void ElmLevelEditor::ApplyTexts() {
    // The title is the first table text, the language's colon mark, a space, then the second text.
    setWindowTitle(MainText(state_, MainRow::PeriodicTableOf) + PunctuationMark(state_, u':') +
                   u' ' + MainText(state_, MainRow::DefineLevels));
    buildButton_->setText(MainText(state_, MainRow::BuildLevels));
    loadButton_->setText(MainText(state_, MainRow::Load));
    saveButton_->setText(MainText(state_, MainRow::Save));
    defaultButton_->setText(MainText(state_, MainRow::DefaultLevels));
    applyButton_->setText(MainText(state_, MainRow::ApplyChanges));
    levelFrame_->ApplyTexts(state_);
    elementGrid_->setAccessibleName(MainText(state_, MainRow::DefineLevels));
}

// Overwrites the shared lists_ with the built-in set and rebuilds the grid from it at level 0.
void ElmLevelEditor::Init() {
    lists_ = ElementLevelSet::BuiltIn();
    // These counts come from lists_; once the grid is edited, ShowGridCounts takes them from the
    // grid instead.
    ShowCounts(lists_.counts);
    // Starts from a default-constructed grid before filling it, whereas LoadData fills the
    // existing grid.
    grid_ = ElementLevelGrid();
    grid_.SetFromLevelSet(lists_);
    grid_.setCurrentLevel(0);
    ColourLevels();
    elementGrid_->update();
}

// Only Build copies grid edits into lists_; Save and Apply write lists_ as it stands, so clicks
// since the last Build are not written.
void ElmLevelEditor::Build() {
    lists_ = grid_.Build();
}

// A refused file changes nothing. A file read with mended records is still used, after the user is
// told how many were mended.
void ElmLevelEditor::LoadData(const QString& file) {
    const ElementLevelFile::ReadResult read = ElementLevelFile::Read(file);
    if (read.status != ElementLevelFile::ReadStatus::Ok) {
        ShowRefusedFile(services_.host, state_.LangIndex, read.fault);
        return;
    }
    if (read.mended > 0)
        ShowMendedRecords(services_.host, state_.LangIndex, file, read.mended);
    lists_ = read.set;
    ShowCounts(lists_.counts);
    grid_.SetFromLevelSet(lists_);
    grid_.setCurrentLevel(0);
    ColourLevels();
    elementGrid_->update();
}

// Returns false after telling the user the write failed; the callers here ignore the result.
bool ElmLevelEditor::SaveData(const QString& file) {
    if (ElementLevelFile::Write(file, lists_))
        return true;
    ShowSaveFailed(services_.host, state_.LangIndex, file);
    return false;
}

// Changes the current level, which GridImage uses to choose each symbol's colour, then redraws and
// recounts.
void ElmLevelEditor::SelectLevel(int level) {
    grid_.setCurrentLevel(level);
    ColourLevels();
    elementGrid_->update();
    ShowGridCounts();
}

void ElmLevelEditor::ClickCell(int cell) {
    grid_.Click(cell);
    elementGrid_->update();
    ShowGridCounts();
}

void ElmLevelEditor::ShowCounts(const QStringList& counts) {
    levelFrame_->ShowCounts(counts);
}

// Counts for levels 0 to 3 are taken from the grid, so they follow clicks before any Build.
void ElmLevelEditor::ShowGridCounts() {
    QStringList counts;
    for (int k = 0; k < 4; ++k)
        counts.append(QString::number(grid_.Count(k)));
    levelFrame_->ShowCounts(counts);
}

// Marks the current level in the level frame only; the grid's colours change when the canvas is
// redrawn.
void ElmLevelEditor::ColourLevels() {
    levelFrame_->ShowChosen(grid_.currentLevel());
}

// Draws at scale times the logical size and sets the device pixel ratio, so painting stays in
// logical coordinates; for example, scale 2 gives a 902 by 422 image that is painted as 451 by
// 211.
QImage ElmLevelEditor::GridImage(qreal scale) const {
    QImage image(static_cast<int>(GridWidth * scale), static_cast<int>(GridHeight * scale),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    const int size = ElementLevelGrid::CellSize;
    // Lines at every CellSize: Rows + 1 horizontal and Columns + 1 vertical, closing the outer
    // border.
    for (int i = 0; i <= ElementLevelGrid::Rows; ++i)
        p.drawLine(0, size * i, size * ElementLevelGrid::Columns, size * i);
    for (int i = 0; i <= ElementLevelGrid::Columns; ++i)
        p.drawLine(size * i, 0, size * i, size * ElementLevelGrid::Rows);

    const QFont font = this->font();
    p.setFont(font);
    const QFontMetricsF metrics(font);
    for (int c = 0; c < ElementLevelGrid::ElementCells; ++c) {
        const QString symbol = ElementLevelGrid::Symbol(c);
        p.setPen(grid_.level(c) <= grid_.currentLevel() ? Available : QColor(Qt::black));
        // Cells are numbered row by row, so cell c lies in column c % Columns and row c / Columns.
        const int column = c % ElementLevelGrid::Columns;
        const int row = c / ElementLevelGrid::Columns;
        // Printed a character at a time, one pixel apart, centred in 20 pixels.
        qreal x = size * column + 5 + (20 - metrics.horizontalAdvance(symbol)) / 2;
        const qreal top = size * row + 10;
        for (const QChar ch : symbol) {
            // Digits 1 to 9 are drawn 5 pixels lower than letters; for example, a symbol 12 pixels
            // wide starts at the cell's left + 5 + 4.
            const qreal y = top + (ch >= u'1' && ch <= u'9' ? 5 : 0);
            p.drawText(QPointF(x, y + metrics.ascent()), QString(ch));
            x += metrics.horizontalAdvance(ch) + 1;
        }
    }
    return image;
}

// Only the first show centres the dialog; later shows leave it where it was. Each show then takes
// the counts from the grid again.
void ElmLevelEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
    elementGrid_->update();
    ShowGridCounts();
}

// An empty name means the user cancelled. lastChosen_ is set before loading, so even a refused
// file becomes the source of the proposed save name.
void ElmLevelEditor::LoadClicked() {
    const QString chosen = services_.host.openFileName(
        MainText(state_, MainRow::Load), LevelFileFilter(state_.LangIndex, QStringLiteral("elm")),
        state_.DataFolder);
    if (chosen.isEmpty())
        return;
    lastChosen_ = chosen;
    LoadData(chosen);
}

// The save dialog starts in the data folder, joined with a name derived from the last chosen file
// when there is one; the chosen name passes through SaveName before the write.
void ElmLevelEditor::SaveClicked() {
    const QString proposed = ElementLevelFile::ProposedSaveName(lastChosen_);
    const QString start =
        proposed.isEmpty() ? state_.DataFolder : QDir(state_.DataFolder).filePath(proposed);
    const QString chosen = services_.host.saveFileName(
        MainText(state_, MainRow::Save), LevelFileFilter(state_.LangIndex, QStringLiteral("elm")),
        start);
    if (chosen.isEmpty())
        return;
    lastChosen_ = chosen;
    SaveData(ElementLevelFile::SaveName(chosen));
}

void ElmLevelEditor::ResetDefaultClicked() {
    const QString active = ElementLevelFile::ActivePath(state_.DataFolder);
    // The exercise would go on reading a file that is still there.
    if (QFile::exists(active) && !QFile::remove(active))
        ShowSaveFailed(services_.host, state_.LangIndex, active);
    // Init then puts the built-in set into lists_ and the grid, whether or not the removal worked.
    Init();
}

// Writes lists_ to the active path in the data folder; grid edits reach it only after Build.
void ElmLevelEditor::ApplyClicked() {
    SaveData(ElementLevelFile::ActivePath(state_.DataFolder));
}
