/*
 * A modal dialog for choosing cations and anions in two drawn grids, building the selected level
 * from them, and loading, saving, applying or resetting level-set files. All of its state lives in
 * the FormulaEditorMemory it is given: the marks, the working lists, the hydrate choice, the last
 * chosen path and the unapplied flag. Reopening the dialog therefore shows the same marks and
 * built list. Each action changes the memory first, then refreshes the counts, level colours and
 * grids from it. Applying writes the default level-set file that the exercise reads before each
 * draw; if changes are still unapplied when the dialog closes, a message says so.
 */
#include "modules/formulas/ui/ForLevelEditor.h"
#include "app/MainRows.h"

#include "app/FileMessages.h"
#include "app/LevelFileName.h"
#include "app/TextTable.h"
#include "ui/GridCanvas.h"
#include "ui/WindowPlacement.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Grid = FormulaLevelMarks::Grid;

// Used when proposing a file name to save under and when forming the path that gets written.
const QString Extension = QStringLiteral(".for");
// The pen colour of a marked symbol in the grid images.
const QColor Marked(0, 0, 255);

// Buttons are not auto-default, so Enter does not press whichever button has focus; only OK is
// made the default.
QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A pixel size keeps the text in step with the cells, which are measured in pixels.
QFont GridFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    return font;
}

} // namespace

ForLevelEditor::ForLevelEditor(AppState& state, Services& services, FormulaEditorMemory& memory,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state), services_(services), memory_(memory) {
    setObjectName(QStringLiteral("ForLevelEditor"));
    // The dialog is modal, so the working lists cannot change elsewhere while it is open.
    setModal(true);

    // Each grid is a GridCanvas. It asks GridImage for its picture at the screen's scale and maps
    // clicks through IndexAt.
    auto canvas = [this](Grid grid, const char* name) {
        auto* c = new GridCanvas(
            QSize(GridWidth, GridHeight),
            {.columns = FormulaLevelMarks::Columns,
             .width = FormulaLevelMarks::CellWidth,
             .height = FormulaLevelMarks::CellHeight,
             .count = static_cast<int>(FormulaLevelMarks::Symbols(grid).size())},
            [this, grid](qreal scale) { return GridImage(grid, scale); },
            [grid](double x, double y) {
                // Coordinates are truncated toward zero before the hit test, so 49.9 still falls
                // in the first column.
                return FormulaLevelMarks::IndexAt(grid, static_cast<int>(x), static_cast<int>(y));
            },
            this);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &GridCanvas::cellClicked, this,
                [this, grid](int index) { ToggleSymbol(grid, index); });
        // A screen reader walking the grid hears each symbol and whether it
        // is marked.
        c->setCellDescriber([this, grid](int index) {
            // value() gives an empty symbol for an index past the list instead of failing.
            const bool marked = memory_.marks.IsMarked(grid, index);
            return FormulaLevelMarks::Symbols(grid).value(index) + QStringLiteral(", ") +
                   (marked
                        ? ByLanguage(state_, QStringLiteral("markiert"), QStringLiteral("marqué"),
                                     QStringLiteral("marked"))
                        : ByLanguage(state_, QStringLiteral("nicht markiert"),
                                     QStringLiteral("non marqué"), QStringLiteral("not marked")));
        });
        return c;
    };
    cationGrid_ = canvas(Grid::Cations, "PboxCation");
    anionGrid_ = canvas(Grid::Anions, "PboxAnion");
    cationsLabel_ = new QLabel(this);
    cationsLabel_->setObjectName(QStringLiteral("LblCations"));
    anionsLabel_ = new QLabel(this);
    anionsLabel_->setObjectName(QStringLiteral("LblAnions"));
    cationsLabel_->setBuddy(cationGrid_);
    anionsLabel_->setBuddy(anionGrid_);

    levelFrame_ = new LevelCountFrame(this, /*countsColoured=*/false);
    connect(levelFrame_, &LevelCountFrame::levelChosen, this, &ForLevelEditor::SelectLevel);
    QGridLayout* levels = levelFrame_->grid();
    waterBox_ = new QCheckBox(levelFrame_);
    waterBox_->setObjectName(QStringLiteral("ChkWater"));
    waterBox_->setAccessibleName(QStringLiteral("+ (x H2O)"));
    waterLabel_ = new QLabel(levelFrame_);
    waterLabel_->setObjectName(QStringLiteral("LblWater"));
    waterLabel_->setTextFormat(Qt::RichText);
    waterLabel_->setText(QStringLiteral("+ (x H<sub>2</sub>O)"));
    // The label is watched so that a click on it toggles the check box (see eventFilter).
    waterLabel_->installEventFilter(this);
    auto* water = new QHBoxLayout;
    water->addWidget(waterBox_);
    water->addWidget(waterLabel_);
    water->addStretch(1);
    levels->addLayout(water, 4, 0, 1, 2);
    // The box starts from the memory and writes every change back, so the hydrate choice outlives
    // the dialog.
    waterBox_->setChecked(memory_.withHydrates);
    connect(waterBox_, &QCheckBox::toggled, this, [this](bool on) { memory_.withHydrates = on; });

    buildButton_ = NamedButton("CmdBuild", this);
    buildList_ = new QListWidget(this);
    buildList_->setObjectName(QStringLiteral("LstBuild"));
    buildList_->setFixedWidth(170);
    // Shows the result of the last build made in an earlier opening of the dialog.
    buildList_->addItems(memory_.marks.built());
    loadButton_ = NamedButton("CmdLoad", this);
    saveButton_ = NamedButton("CmdSave", this);
    defaultButton_ = NamedButton("CmdResetDefault", this);
    applyButton_ = NamedButton("CmdApply", this);
    okButton_ = NamedButton("CmdOk", this);
    okButton_->setText(QStringLiteral("&OK"));
    okButton_->setDefault(true);
    connect(buildButton_, &QPushButton::clicked, this, &ForLevelEditor::BuildLevel);
    connect(loadButton_, &QPushButton::clicked, this, &ForLevelEditor::LoadClicked);
    connect(saveButton_, &QPushButton::clicked, this, &ForLevelEditor::SaveClicked);
    connect(defaultButton_, &QPushButton::clicked, this, &ForLevelEditor::ResetDefaultClicked);
    connect(applyButton_, &QPushButton::clicked, this, &ForLevelEditor::ApplyClicked);
    connect(okButton_, &QPushButton::clicked, this, &ForLevelEditor::OkClicked);

    auto column = [](QWidget* heading, QWidget* body) {
        auto* c = new QVBoxLayout;
        c->addWidget(heading);
        c->addWidget(body);
        c->addStretch(1);
        return c;
    };
    auto* side = new QVBoxLayout;
    side->addWidget(levelFrame_);
    side->addWidget(buildButton_);
    side->addWidget(buildList_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(column(cationsLabel_, cationGrid_));
    top->addLayout(column(anionsLabel_, anionGrid_));
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {loadButton_, saveButton_, defaultButton_, applyButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog cannot be resized; it always takes the size of its layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cationGrid_, anionGrid_);
    setTabOrder(anionGrid_, levelFrame_->levelLabel(0));
    // For k from 0 to 2, this chains level labels 0 to 3 in order, then moves on to the check box.
    for (int k = 0; k < 3; ++k)
        setTabOrder(levelFrame_->levelLabel(k), levelFrame_->levelLabel(k + 1));
    setTabOrder(levelFrame_->levelLabel(3), waterBox_);
    setTabOrder(waterBox_, buildButton_);
    setTabOrder(buildButton_, buildList_);

    // Fills every text, level colour, count and grid once before the first show.
    ApplyTexts();
    ColourLevels();
    ShowCounts();
    DrawSymbolGrids();
}

void ForLevelEditor::ApplyTexts() {
    // The title joins two main-table texts with the language's punctuation before the colon.
    setWindowTitle(MainText(state_, MainRow::SettingUpChemical) + PunctuationMark(state_, u':') +
                   u' ' + MainText(state_, MainRow::DefineLevels));
    buildButton_->setText(MainText(state_, MainRow::BuildLevels));
    levelFrame_->ApplyTexts(state_);
    loadButton_->setText(MainText(state_, MainRow::Load));
    saveButton_->setText(MainText(state_, MainRow::Save));
    defaultButton_->setText(MainText(state_, MainRow::DefaultLevels));
    applyButton_->setText(MainText(state_, MainRow::ApplyChanges));
    // The grid labels are worded per language, so they are redrawn along with the other texts.
    DrawSymbolGrids();
}

QImage ForLevelEditor::GridImage(Grid grid, qreal scale) const {
    // The image is made in device pixels; the device pixel ratio lets the drawing below use
    // logical cell coordinates.
    QImage image(qRound(GridWidth * scale), qRound(GridHeight * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    constexpr int w = FormulaLevelMarks::CellWidth;
    constexpr int h = FormulaLevelMarks::CellHeight;
    constexpr int columns = FormulaLevelMarks::Columns;
    constexpr int rows = FormulaLevelMarks::Rows;
    // Using <= draws the closing lines as well: 10 horizontal and 6 vertical lines for 9 rows and
    // 5 columns.
    for (int i = 0; i <= rows; ++i)
        p.drawLine(0, h * i, w * columns, h * i);
    for (int i = 0; i <= columns; ++i)
        p.drawLine(w * i, 0, w * i, h * rows);

    const QFont font = GridFont();
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const QStringList& symbols = FormulaLevelMarks::Symbols(grid);
    for (int k = 0; k < symbols.size(); ++k) {
        const QString& symbol = symbols.at(k);
        p.setPen(memory_.marks.IsMarked(grid, k) ? Marked : QColor(Qt::black));
        // A character at a time, one pixel apart; digits 5 pixels lower, as
        // subscripts.
        qreal x = w * (k % columns) + 5 + (35 - metrics.horizontalAdvance(symbol)) / 2;
        // x centres the whole symbol in a 35-pixel span after a 5-pixel margin: a 20-pixel-wide
        // symbol in column 1 starts at 50 + 5 + 7.5 = 62.5. For index 7 (row 1), top is 30 + 10 =
        // 40.
        const qreal top = h * (k / columns) + 10;
        for (const QChar ch : symbol) {
            const qreal y = top + (ch.isDigit() ? 5 : 0);
            // drawText places text on a baseline, so the ascent is added to the top of the
            // character.
            p.drawText(QPointF(x, y + metrics.ascent()), QString(ch));
            // The 1-pixel gap is added after each character on top of its own advance.
            x += metrics.horizontalAdvance(ch) + 1;
        }
    }
    return image;
}

void ForLevelEditor::DrawSymbolGrids() {
    cationGrid_->ShowFocusCell();
    anionGrid_->ShowFocusCell();
    const FormulaLevelMarks& marks = memory_.marks;
    cationsLabel_->setText(QString::number(marks.MarkedCount(Grid::Cations)) +
                           ByLanguage(state_, QStringLiteral(" Kationen ausgewählt."),
                                      QStringLiteral(" cations sélectionnés."),
                                      QStringLiteral(" cations selected.")));
    anionsLabel_->setText(QString::number(marks.MarkedCount(Grid::Anions)) +
                          ByLanguage(state_, QStringLiteral(" Anionen ausgewählt."),
                                     QStringLiteral(" anions sélectionnés."),
                                     QStringLiteral(" anions selected.")));
    // A screen reader hears the same count the label shows.
    cationGrid_->setAccessibleName(cationsLabel_->text());
    anionGrid_->setAccessibleName(anionsLabel_->text());
}

void ForLevelEditor::ShowCounts() {
    QStringList counts;
    // The count of each of the four levels goes to the level frame.
    for (int k = 0; k < 4; ++k)
        counts.append(QString::number(memory_.lists.count(k)));
    levelFrame_->ShowCounts(counts);
}

void ForLevelEditor::ColourLevels() {
    levelFrame_->ShowChosen(memory_.marks.selectedLevel());
    // The built list holds the compounds of the level being edited.
    buildList_->setAccessibleName(MainText(state_, MainRow::Level) + u' ' +
                                  MainText(state_, memory_.marks.selectedLevel()));
}

void ForLevelEditor::SelectLevel(int level) {
    // setSelectedLevel clamps the level, so the clamped value is read back for MarkLevel.
    memory_.marks.setSelectedLevel(level);
    // The marks are replaced by those of the level's working list, which drops any toggles that
    // were not built.
    memory_.marks.MarkLevel(memory_.lists, memory_.marks.selectedLevel());
    ColourLevels();
    DrawSymbolGrids();
}

void ForLevelEditor::ToggleSymbol(Grid grid, int index) {
    if (memory_.marks.Toggle(grid, index))
        DrawSymbolGrids();
}

void ForLevelEditor::BuildLevel() {
    // Only a build that changed the lists marks them as unapplied and replaces the shown list. The
    // counts and grids are refreshed either way.
    if (memory_.marks.BuildLevel(memory_.lists, memory_.withHydrates)) {
        memory_.unapplied = true;
        buildList_->clear();
        buildList_->addItems(memory_.marks.built());
    }
    ShowCounts();
    DrawSymbolGrids();
}

bool ForLevelEditor::Write(const QString& path) {
    // WriteLevelSetFile refills empty levels in memory_.lists itself, so the counts can change
    // even when the write fails.
    const bool written = FormulaLevelFile::WriteLevelSetFile(path, memory_.lists);
    // Writing refills the levels left empty.
    ShowCounts();
    if (!written)
        ShowSaveFailed(services_.host, state_.LangIndex, path);
    return written;
}

void ForLevelEditor::LoadClicked() {
    // An empty result means the pick was cancelled.
    const QString chosen = services_.host.openFileName(
        MainText(state_, MainRow::Load), LevelFileFilter(state_.LangIndex, QStringLiteral("for")),
        state_.DataFolder);
    if (chosen.isEmpty())
        return;
    // The path is remembered even if reading fails; SaveClicked proposes a name from it.
    memory_.lastChosen = chosen;
    FaultyLine fault;
    int mended = 0;
    // On failure the working lists stay as they were. ReadLevelSetFile fills fault only for a
    // malformed file.
    if (FormulaLevelFile::ReadLevelSetFile(chosen, memory_.lists, &fault, &mended) !=
        FormulaLevelFile::ReadStatus::Ok) {
        ShowRefusedFile(services_.host, state_.LangIndex, fault);
        return;
    }
    if (mended > 0)
        ShowMendedRecords(services_.host, state_.LangIndex, chosen, mended);
    memory_.unapplied = true;
    ShowCounts();
    // The marks follow the newly loaded list of the level being edited.
    memory_.marks.MarkLevel(memory_.lists, memory_.marks.selectedLevel());
    DrawSymbolGrids();
}

void ForLevelEditor::SaveClicked() {
    // With no proposal, the save dialog opens on the data folder itself.
    const QString proposed = LevelFileProposedName(memory_.lastChosen, Extension);
    const QString start =
        proposed.isEmpty() ? state_.DataFolder : QDir(state_.DataFolder).filePath(proposed);
    const QString chosen = services_.host.saveFileName(
        MainText(state_, MainRow::Save), LevelFileFilter(state_.LangIndex, QStringLiteral("for")),
        start);
    if (chosen.isEmpty())
        return;
    memory_.lastChosen = chosen;
    const QString path = LevelFileSaveName(chosen, Extension);
    // The paths are compared in absolute form, so saving over the default file counts as applying.
    const bool isDefault =
        QFileInfo(path).absoluteFilePath() ==
        QFileInfo(FormulaLevelFile::DefaultPath(state_.DataFolder)).absoluteFilePath();
    if (Write(path) && isDefault)
        memory_.unapplied = false;
}

void ForLevelEditor::ApplyClicked() {
    // Applying means writing the default file; the flag is cleared only when the write succeeds.
    if (Write(FormulaLevelFile::DefaultPath(state_.DataFolder)))
        memory_.unapplied = false;
}

void ForLevelEditor::ResetDefaultClicked() {
    const QString path = FormulaLevelFile::DefaultPath(state_.DataFolder);
    // The exercise would go on reading a file that is still there.
    if (QFile::exists(path) && !QFile::remove(path))
        ShowSaveFailed(services_.host, state_.LangIndex, path);
    // The reset is held in memory only and is not written. With the default file gone, nothing is
    // left unapplied.
    memory_.lists.ResetWorkingLists();
    memory_.unapplied = false;
    ShowCounts();
    // The marks shown are those of level 1, so level 1 is the one built next.
    SelectLevel(1);
}

// The wording depends on whether a default file is still there for the next exercise to read.
void ForLevelEditor::OkClicked() {
    if (memory_.unapplied) {
        const bool defaultExists =
            QFileInfo::exists(FormulaLevelFile::DefaultPath(state_.DataFolder));
        const QString text =
            defaultExists
                ? ByLanguage(
                      state_,
                      QStringLiteral("Die Änderungen sind nicht angewendet: Die nächste "
                                     "Aufgabe verwendet wieder die angewendeten Stufen."),
                      QStringLiteral("Les changements ne sont pas appliqués\u00a0: le prochain "
                                     "exercice reprend les niveaux appliqués."),
                      QStringLiteral("The changes are not applied: the next exercise "
                                     "uses the applied levels again."))
                : ByLanguage(state_,
                             QStringLiteral("Die Änderungen sind nicht angewendet: Sie gelten "
                                            "nur, bis Zolvek geschlossen wird."),
                             QStringLiteral("Les changements ne sont pas appliqués\u00a0: ils ne "
                                            "valent que jusqu'à la fermeture de Zolvek."),
                             QStringLiteral("The changes are not applied: they hold only until "
                                            "Zolvek is closed."));
        services_.host.showMessage(text, QStringLiteral("Zolvek"), MessageIcon::Information);
    }
    // The dialog closes in every case, and the memory keeps the unapplied lists.
    accept();
}

void ForLevelEditor::reject() {
    // The close box and Escape leave as Ok does.
    OkClicked();
}

void ForLevelEditor::showEvent(QShowEvent* event) {
    // placed_ makes the dialog centre itself only on its first show; later shows keep the position
    // the user left.
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
    // The view is refreshed from the memory on every show, since the memory outlives the dialog.
    ShowCounts();
    ColourLevels();
    DrawSymbolGrids();
}

bool ForLevelEditor::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the press, so the label does nothing else with it.
    if (watched == waterLabel_ && event->type() == QEvent::MouseButtonPress) {
        waterBox_->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
