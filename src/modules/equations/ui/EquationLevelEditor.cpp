/*
 * A modal editor for the level set of one kind of equation file. set_ is the working copy:
 * FillList rebuilds the monospaced list from it, and RefreshInfo recounts every level and colours
 * the level that the current and selected rows share. The context menu moves the selected rows to
 * a level. Load and Save exchange set_ with a chosen file, Apply writes it to the kind's active
 * file in the data folder, and Default deletes that file and shows the built-in set again. When a
 * memory is given, the constructor restores set_ and the last file name from it, and hideEvent
 * writes them back.
 */
#include "modules/equations/ui/EquationLevelEditor.h"
#include "app/MainRows.h"

#include "app/FileMessages.h"
#include "app/LevelFileName.h"
#include "app/TextTable.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Text row for the caption of each level label, indexed by level; the last level's label and menu
// item take different rows.
constexpr std::array<int, EquationLevelSet::LevelCount> LevelLabelRows{0, 1, 2, 3, 137};
constexpr std::array<int, EquationLevelSet::LevelCount> LevelMenuRows{0, 1, 2, 3, 138};

} // namespace

EquationLevelEditor::EquationLevelEditor(const EquationLevelFileKind& kind, AppState& state,
                                         Services& services, QWidget* parent,
                                         EquationLevelEditorMemory* memory)
    : QDialog(parent), kind_(kind), state_(state), services_(services), memory_(memory) {
    setObjectName(kind_.editorName);
    setModal(true);

    lstAll_ = new QListWidget(this);
    lstAll_->setObjectName(QStringLiteral("LstAll"));
    // Extended selection lets one menu choice move several rows at once; SelectedRows collects
    // them.
    lstAll_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setFamily(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    lstAll_->setFont(mono);
    lstAll_->setMinimumSize(620, 320);
    // A custom policy makes a right click emit customContextMenuRequested, which ShowLevelMenu
    // handles, instead of Qt's own menu.
    lstAll_->setContextMenuPolicy(Qt::CustomContextMenu);

    frmLevel_ = new QGroupBox(this);
    frmLevel_->setObjectName(QStringLiteral("FrmLevel"));
    auto* levelRow = new QHBoxLayout(frmLevel_);
    for (int i = 0; i < EquationLevelSet::LevelCount; ++i) {
        lblLevel_.at(i) = new QLabel(frmLevel_);
        lblLevel_.at(i)->setObjectName(QStringLiteral("LblLevel%1").arg(i));
        lblAnzahl_.at(i) = new QLabel(frmLevel_);
        lblAnzahl_.at(i)->setObjectName(QStringLiteral("LblAnzahl%1").arg(i));
        lblAnzahl_.at(i)->setMinimumWidth(32);
        levelRow->addWidget(lblLevel_.at(i));
        levelRow->addWidget(lblAnzahl_.at(i));
        if (i + 1 < EquationLevelSet::LevelCount)
            levelRow->addSpacing(24);
    }
    levelRow->addStretch(1);

    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // No button but okButton_ becomes the default, so Enter closes the dialog rather than
        // loading, saving or resetting.
        b->setAutoDefault(false);
        return b;
    };
    cmdLoad_ = makeButton("CmdLoad");
    cmdSave_ = makeButton("CmdSave");
    cmdDefault_ = makeButton("CmdDefault");
    cmdApply_ = makeButton("CmdApply");
    okButton_ = makeButton("Command1");
    okButton_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdLoad_, cmdSave_, cmdDefault_, cmdApply_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstAll_, 1);
    layout->addWidget(frmLevel_);
    layout->addLayout(buttons);

    mnulevel_ = new QMenu(this);
    mnulevel_->setObjectName(QStringLiteral("mnulevel"));
    for (int i = 0; i < EquationLevelSet::LevelCount; ++i) {
        QAction* item = mnulevel_->addAction(QString());
        item->setObjectName(QStringLiteral("mnulevel%1").arg(i));
        // Each action captures its own index, so menu entry i moves the selection to level i.
        connect(item, &QAction::triggered, this, [this, i] { ChangeLevel(i); });
        mnulevelItems_.at(i) = item;
    }

    // Both signals are needed: CommonLevel takes the current row and the selection, and either can
    // change without the other.
    connect(lstAll_, &QListWidget::itemSelectionChanged, this, &EquationLevelEditor::RefreshInfo);
    connect(lstAll_, &QListWidget::currentRowChanged, this, &EquationLevelEditor::RefreshInfo);
    connect(lstAll_, &QWidget::customContextMenuRequested, this,
            &EquationLevelEditor::ShowLevelMenu);
    connect(cmdLoad_, &QPushButton::clicked, this, &EquationLevelEditor::LoadClicked);
    connect(cmdSave_, &QPushButton::clicked, this, &EquationLevelEditor::SaveClicked);
    connect(cmdDefault_, &QPushButton::clicked, this, &EquationLevelEditor::DefaultClicked);
    connect(cmdApply_, &QPushButton::clicked, this, &EquationLevelEditor::ApplyClicked);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    ApplyCaptions();
    // A remembered set wins over the built-in one, so reopening the editor shows unapplied
    // changes. Captions are set first either way.
    if (memory_ != nullptr && memory_->set.has_value()) {
        set_ = *memory_->set;
        lastFileName_ = memory_->lastFileName;
        FillList();
    } else {
        Init();
    }
}

void EquationLevelEditor::ApplyCaptions() {
    setWindowTitle(MainText(state_, kind_.captionRow) + PunctuationMark(state_, u':') + u' ' +
                   MainText(state_, MainRow::DefineLevels));
    frmLevel_->setTitle(MainText(state_, MainRow::Level));
    for (int i = 0; i < EquationLevelSet::LevelCount; ++i) {
        lblLevel_.at(i)->setText(MainText(state_, LevelLabelRows.at(i)));
        mnulevelItems_.at(i)->setText(MainText(state_, LevelMenuRows.at(i)));
        lblAnzahl_.at(i)->setAccessibleName(lblLevel_.at(i)->text());
    }
    lstAll_->setAccessibleName(windowTitle());
    cmdLoad_->setText(MainText(state_, MainRow::Load));
    cmdSave_->setText(MainText(state_, MainRow::Save));
    cmdDefault_->setText(MainText(state_, MainRow::DefaultLevels));
    cmdApply_->setText(MainText(state_, MainRow::ApplyChanges));
    okButton_->setText(QStringLiteral("OK"));
}

void EquationLevelEditor::Init() {
    set_ = EquationLevelSet::BuiltIn(kind_);
    FillList();
}

void EquationLevelEditor::FillList() {
    // While clear and addItems run, selection signals would call RefreshInfo on a half-filled
    // list; the blocker suppresses them, and one RefreshInfo follows.
    const QSignalBlocker block(lstAll_);
    lstAll_->clear();
    lstAll_->addItems(set_.equations());
    RefreshInfo();
}

QList<int> EquationLevelEditor::SelectedRows() const {
    QList<int> rows;
    // selectedRows reports rows in selection order, so they are sorted to give CommonLevel and
    // ChangeLevel ascending row numbers.
    for (const QModelIndex& index : lstAll_->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void EquationLevelEditor::RefreshInfo() {
    const int v = set_.CommonLevel(lstAll_->currentRow(), SelectedRows());
    for (int i = 0; i < EquationLevelSet::LevelCount; ++i) {
        // The palette is copied from the frame on every pass, so a label that was blue before
        // loses its colour when v no longer names its level; if v matches no index, no label is
        // blue.
        QPalette palette = frmLevel_->palette();
        if (i == v)
            palette.setColor(QPalette::WindowText, Qt::blue);
        lblLevel_.at(i)->setPalette(palette);
        lblAnzahl_.at(i)->setText(QString::number(set_.count(i)));
    }
}

void EquationLevelEditor::ChangeLevel(int newLevel) {
    set_.ChangeLevel(SelectedRows(), newLevel);
    RefreshInfo();
}

void EquationLevelEditor::ShowLevelMenu(const QPoint& pos) {
    // The menu only opens when the list has a current row.
    if (lstAll_->currentRow() < 0)
        return;
    // The request reports pos in the coordinates of the list's viewport, so the menu is mapped to
    // the screen from the viewport, not from the list.
    mnulevel_->popup(lstAll_->viewport()->mapToGlobal(pos));
}

bool EquationLevelEditor::LoadData(const QString& path) {
    FaultyLine fault;
    auto loaded = EquationLevelSet::LoadData(path, kind_.header, &fault);
    // A refused file leaves set_ and the list as they were.
    if (!loaded) {
        ShowRefusedFile(services_.host, state_.LangIndex, fault);
        return false;
    }
    set_ = std::move(*loaded);
    FillList();
    return true;
}

bool EquationLevelEditor::SaveData(const QString& path) {
    if (set_.SaveData(path, kind_.header))
        return true;
    ShowSaveFailed(services_.host, state_.LangIndex, path);
    return false;
}

QString EquationLevelEditor::ActiveFilePath() const {
    return QDir(state_.DataFolder).filePath(kind_.activeFileName);
}

void EquationLevelEditor::LoadClicked() {
    const QString chosen = services_.host.openFileName(
        MainText(state_, MainRow::Load), LevelFileFilter(state_.LangIndex, kind_.extension.mid(1)),
        state_.DataFolder);
    if (chosen.isEmpty())
        return;
    // The name is remembered before loading, so even a refused file is proposed again by the next
    // Save.
    lastFileName_ = chosen;
    LoadData(chosen);
}

void EquationLevelEditor::SaveClicked() {
    // The name last chosen is proposed again when it is a file of this kind.
    const QString lastName = LevelFileProposedName(lastFileName_, kind_.extension);
    const QString start =
        lastName.isEmpty() ? state_.DataFolder : QDir(state_.DataFolder).filePath(lastName);
    QString chosen = services_.host.saveFileName(
        MainText(state_, MainRow::Save), LevelFileFilter(state_.LangIndex, kind_.extension.mid(1)),
        start);
    if (chosen.isEmpty())
        return;
    // The name is adjusted by LevelFileSaveName for the kind's extension before it is remembered
    // and written.
    chosen = LevelFileSaveName(chosen, kind_.extension);
    lastFileName_ = chosen;
    SaveData(chosen);
}

void EquationLevelEditor::DefaultClicked() {
    const QString path = ActiveFilePath();
    // Only an existing file is removed. If removal fails, the save-failure message appears, yet
    // the built-in set is still shown.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        ShowSaveFailed(services_.host, state_.LangIndex, path);
    Init();
}

void EquationLevelEditor::ApplyClicked() {
    // Unlike Save, Apply always writes to the active file, which is the file that changes what the
    // exercises use.
    SaveData(ActiveFilePath());
}

void EquationLevelEditor::hideEvent(QHideEvent* event) {
    if (memory_ != nullptr) {
        // Hiding, which includes closing with OK, stores the shown set, so the next editor built
        // on the same memory starts from it.
        memory_->set = set_;
        memory_->lastFileName = lastFileName_;
    }
    QDialog::hideEvent(event);
}

void EquationLevelEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is centred only on its first show; later shows keep the place the user moved it
    // to.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
}
