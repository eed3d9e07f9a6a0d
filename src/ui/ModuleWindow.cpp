#include "ui/ModuleWindow.h"
#include "app/MainRows.h"

#include "ui/AnswerDialog.h"

#include "app/DataFiles.h"
#include "app/FileMessages.h"
#include "app/ItemHistory.h"
#include "app/ModuleEntry.h"
#include "app/PracticeText.h"
#include "app/ScoreLine.h"
#include "app/TextTable.h"
#include "ui/AboutBox.h"
#include "ui/LevelDialog.h"
#include "ui/ScoreTableDialog.h"
#include "ui/ScreenFit.h"
#include "ui/SessionStatus.h"
#include "ui/WaitingChangesPrompt.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* StatusNames[5] = {"LblNom", "LblEssai", "LblFautes", "LblScore", "LblNiveau"};
// Title rows of the five status labels, in the order of StatusNames.
constexpr int StatusTitleRows[5] = {29, 26, 27, 30, 28};

// The size that shows the menu bar and the whole page below it without
// scrolling.
// The module key of a window's help topic; empty for a window of no module.
QString PracticeModuleKey(const QString& helpTopic) {
    const auto module = ModuleOfHelpTopic(helpTopic);
    return module ? ModuleKey(*module) : QString();
}

QSize FullSize(const QLayout& mainLayout) {
    const auto* scroll =
        mainLayout.parentWidget()->findChild<QScrollArea*>(QStringLiteral("ModuleScroll"));
    const QWidget* page = scroll->widget();
    QSize size = page->sizeHint().expandedTo(page->minimumSizeHint());
    // Texts that wrap need more lines at the page's width than its size
    // hint allows for.
    if (page->hasHeightForWidth())
        size.setHeight(std::max(size.height(), page->heightForWidth(size.width())));
    const QMargins margins = mainLayout.contentsMargins();
    size.rwidth() += margins.left() + margins.right();
    size.rheight() += margins.top() + margins.bottom();
    if (mainLayout.menuBar() != nullptr)
        size.rheight() += mainLayout.menuBar()->sizeHint().height();
    return size;
}

} // namespace

ModuleWindow::ModuleWindow(AppState& state, Services& services, Setup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), services_(services), steps_(state), setup_(std::move(setup)),
      practice_(state, services.date,
                setup_.practice ? PracticeModuleKey(setup_.helpTopic) : QString()) {
    // A save that fails leaves its changes waiting in memory; closing asks
    // about them (SaveWaitingOrAsk) once both saves were tried.
    store_.saveScores = [](AppState& s) { SaveScores(s); };
    store_.saveOptions = [](AppState& s) { SaveOptions(s); };
    store_.saveHistory = [](AppState& s) { ItemHistory::SaveHistory(s); };
    setObjectName(setup_.objectName);

    menuBar_ = new QMenuBar(this);
    mnuOptions_ = menuBar_->addMenu(QString());
    mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
    mnuExercice_ = mnuOptions_->addAction(QString());
    mnuExercice_->setObjectName(QStringLiteral("mnuExercice"));
    if (setup_.hasLevelDef) {
        mnuLevelDef_ = mnuOptions_->addAction(QString());
        mnuLevelDef_->setObjectName(QStringLiteral("mnuLevelDef"));
        connect(mnuLevelDef_, &QAction::triggered, this, [this] { LevelDefClicked(); });
    }
    mnuScores_ = mnuOptions_->addAction(QString());
    mnuScores_->setObjectName(QStringLiteral("mnuScores"));
    mnuOptions_->addSeparator();
    mnuQuit_ = mnuOptions_->addAction(QString());
    mnuQuit_->setObjectName(QStringLiteral("mnuQuit"));

    mnuHelp_ = menuBar_->addMenu(QString());
    mnuHelp_->setObjectName(setup_.helpMenuName);
    mnuHelpfiles_ = mnuHelp_->addAction(QString());
    mnuHelpfiles_->setObjectName(QStringLiteral("mnuHelpfiles"));
    mnuAbout_ = mnuHelp_->addAction(QString());
    mnuAbout_->setObjectName(QStringLiteral("mnuAbout"));

    connect(mnuExercice_, &QAction::triggered, this, &ModuleWindow::NewTest);
    connect(mnuScores_, &QAction::triggered, this, [this] {
        if (!practice_.records()) {
            ShowScoresDialog(state_, services_.host, this);
            return;
        }
        const QList<ItemHistory::WeakSpot> spots = ItemHistory::WeakSpots(
            ItemHistory::Load(state_).history, state_.PlayerName, practice_.moduleKey());
        ShowScoresDialog(state_, services_.host, this, &spots);
    });
    connect(mnuQuit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuHelpfiles_, &QAction::triggered, this,
            [this] { services_.host.showHelp(QString()); });
    connect(mnuAbout_, &QAction::triggered, this,
            [this] { ShowAboutBox(state_, 0, MainText(state_, setup_.aboutHeadingRow), this); });

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("ModuleContent"));

    fraResult_ = new QGroupBox(this);
    fraResult_->setObjectName(QStringLiteral("FraResult"));
    auto* grid = new QGridLayout(fraResult_);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        titles_[i] = new QLabel(fraResult_);
        titles_[i]->setObjectName(QString::fromLatin1(StatusNames[i]) + QStringLiteral("Title"));
        auto* value = new QLabel(fraResult_);
        value->setObjectName(QString::fromLatin1(StatusNames[i]));
        // The player's name is shown as typed, never as markup.
        value->setTextFormat(Qt::PlainText);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setMinimumWidth(40);
        grid->addWidget(titles_[i], 0, i);
        grid->addWidget(value, 1, i);
    }

    cmdSuite_ = new QPushButton(this);
    cmdSuite_->setObjectName(QStringLiteral("CmdSuite"));
    cmdSuite_->setMinimumWidth(96);
    // Enter clicks Next only while Next has the focus (the button's own
    // key handling); it is never the window's default button.
    cmdSuite_->setAutoDefault(true);
    cmdSuite_->setDefault(false);
    connect(cmdSuite_, &QPushButton::clicked, this, [this] { NextClicked(); });

    bottomRow_ = new QHBoxLayout;
    bottomRow_->addWidget(fraResult_, 1);
    bottomRow_->addWidget(cmdSuite_, 0, Qt::AlignBottom);

    // Everything below the menu bar sits on one page; where the screen is
    // too small for it the page scrolls, and the menu stays in reach.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ModulePage"));
    auto* pageLayout = new QVBoxLayout(page);
    // Room for the two-line separator under the menu bar.
    pageLayout->setContentsMargins(10, 10, 10, 10);
    pageLayout->addWidget(content_, 1);
    pageLayout->addLayout(bottomRow_);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ModuleScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The page's own controls take the keyboard; the scroll area is no stop
    // of its own (Tab still scrolls the focused control into view).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(page);

    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->setMenuBar(menuBar_);
    mainLayout_->setContentsMargins(0, 2, 0, 0);
    mainLayout_->addWidget(scroll, 1);
    // The window takes the size its content asks for, as far as the screen
    // allows, and keeps it: it grows when the content needs more, never
    // shrinks (see GrowToContent).
    mainLayout_->setSizeConstraint(QLayout::SetDefaultConstraint);

    ApplyTexts();
    ShowSessionStatus();
}

ModuleWindow::~ModuleWindow() = default;

void ModuleWindow::ApplyTexts() {
    setWindowTitle(MainText(state_, setup_.titleRow));
    cmdSuite_->setText(MainText(state_, MainRow::Next));
    for (int i = 0; i < 5; ++i)
        titles_[i]->setText(MainText(state_, StatusTitleRows[i]));
    mnuQuit_->setText(MainText(state_, MainRow::TableOfContents));
    mnuOptions_->setTitle(MainText(state_, MainRow::Options));
    mnuExercice_->setText(MainText(state_, MainRow::TestMenuEntry));
    if (mnuLevelDef_ != nullptr)
        mnuLevelDef_->setText(MainText(state_, MainRow::DefineLevels));
    mnuScores_->setText(MainText(state_, MainRow::Scores));
    mnuHelp_->setTitle(MainText(state_, MainRow::Help));
    mnuHelpfiles_->setText(MainText(state_, MainRow::HelpFiles));
    mnuAbout_->setText(MainText(state_, MainRow::AboutThisModule));
    fraResult_->setTitle(MainText(state_, MainRow::Results));
}

QPushButton* ModuleWindow::ReleaseCmdSuite() {
    bottomRow_->removeWidget(cmdSuite_);
    return cmdSuite_;
}

QGroupBox* ModuleWindow::ReleaseFraResult() {
    bottomRow_->removeWidget(fraResult_);
    return fraResult_;
}

void ModuleWindow::setStore(Store store) {
    store_ = std::move(store);
}

void ModuleWindow::WatchAnswerDialog(AnswerDialog* dialog) {
    WatchAnswerDialog(dialog, [this](int field) { return PracticeFieldName(field); });
}

void ModuleWindow::WatchAnswerDialog(AnswerDialog* dialog, FieldNamer fieldName) {
    connect(dialog, &AnswerDialog::CountsChanged, this, [this] { ShowSessionStatus(); });
    connect(dialog, &AnswerDialog::Judged, this, [this] { repaint(); });
    connect(dialog, &AnswerDialog::ItemJudged, this,
            [this, fieldName = std::move(fieldName)](int field, bool right) {
                practice_.Judged(fieldName(field), right);
            });
}

void ModuleWindow::BeginPracticeItem(const QString& item) {
    practice_.BeginExercise(item);
}

void ModuleWindow::PracticeSolutionShown() {
    practice_.SolutionShown();
}

void ModuleWindow::BeginPracticeTest() {
    const PracticeRun::TestStart start = practice_.BeginTest(PracticeLevelItems());
    const QString file = QDir::toNativeSeparators(DataFilePath(state_, ItemHistory::FileName()));
    const QString title = PracticeText::Text(state_.LangIndex, PracticeText::PracticeTitle);
    if (start.unreadable)
        services_.host.showMessage(
            PracticeText::Text(state_.LangIndex, PracticeText::UnreadableHistory).arg(file), title,
            MessageIcon::Warning);
    else if (!start.damagedLines.isEmpty())
        services_.host.showMessage(PracticeText::Text(state_.LangIndex, PracticeText::DamagedLines)
                                       .arg(file)
                                       .arg(start.damagedLines.size())
                                       .arg(start.damagedLines.first()),
                                   title, MessageIcon::Warning);
    if (start.practising && start.due == 0)
        services_.host.showMessage(PracticeText::Text(state_.LangIndex, PracticeText::NothingDue),
                                   title, MessageIcon::Information);
}

void ModuleWindow::ShowSessionStatus() {
    ::ShowSessionStatus(*this, state_);
}

void ModuleWindow::AddScoreLine() {
    ::AddScoreLine(state_, services_.date);
}

void ModuleWindow::EndTestIfDue(bool scoreLineDue) {
    if (!scoreLineDue)
        return;
    cmdSuite_->hide();
    AddScoreLine();
}

void ModuleWindow::StartTest() {
    cmdSuite_->setVisible(steps_.StartTest());
    ShowSessionStatus();
    steps_.BeginExercise(1);
    RunExercise();
    if (steps_.ScoreLineDue())
        AddScoreLine();
}

void ModuleWindow::NextClicked() {
    if (steps_.Next() != NextStep::NewExercise)
        return;
    RunExercise();
    EndTestIfDue(steps_.ScoreLineDue());
}

void ModuleWindow::NewTest() {
    ShowLevelDialog(state_, this, practice_.records());
    update();
    if (!state_.LevelDialogOk)
        return;
    BeginPracticeTest();
    StartTest();
}

void ModuleWindow::FirstActivation() {
    activationQueued_ = false;
    if (activated_ || !isVisible())
        return;
    activated_ = true;
    NewTest();
}

void ModuleWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        SizeForFullContent();
        CentreOnScreen(*this);
    }
    // The level dialog opens once the window is on the screen, from the
    // event loop of its own modal run.
    if (!activated_ && !activationQueued_) {
        activationQueued_ = true;
        QMetaObject::invokeMethod(this, &ModuleWindow::FirstActivation, Qt::QueuedConnection);
    }
}

void ModuleWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // A sunken line under the menu bar: shadow, then white.
    QPainter painter(this);
    const int y = menuBar_->isHidden() ? 0 : menuBar_->geometry().bottom() + 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, y, width() - 1, y);
    painter.setPen(Qt::white);
    painter.drawLine(0, y + 1, width() - 1, y + 1);
}

void ModuleWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        services_.host.showHelp(setup_.helpTopic);
        return;
    }
    // Escape would close the window and abandon the test by accident.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Enter that reaches the window (Next has not the focus) does nothing:
    // the pupil who closed an answer dialog with Enter reads the solution
    // before the next exercise comes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ModuleWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        GrowToContent();
    return handled;
}

void ModuleWindow::GrowToContent() {
    const QSize kept = SizeWithinScreen(*this, FullSize(*mainLayout_)).expandedTo(minimumSize());
    if (kept == minimumSize() && size().width() >= kept.width() && size().height() >= kept.height())
        return;
    setMinimumSize(kept);
    resize(size().expandedTo(kept));
}

void ModuleWindow::SizeForFullContent() {
    // The frames a module shows only once an exercise runs are measured
    // before the window is placed, so it opens at the size it keeps.
    QList<QWidget*> hidden;
    for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isHidden() && !child->isWindow())
            hidden.append(child);
    if (cmdSuite_->isHidden())
        hidden.append(cmdSuite_);
    for (QWidget* w : hidden)
        w->setVisible(true);
    // Layouts inside frames that were hidden until now still hold what they
    // measured then (a frame of wrapping texts took no height for width).
    for (QLayout* layout : content_->findChildren<QLayout*>())
        layout->invalidate();
    if (content_->layout() != nullptr)
        content_->layout()->activate();
    content_->parentWidget()->layout()->activate();
    const QSize full = FullSize(*mainLayout_);
    for (QWidget* w : hidden)
        w->setVisible(false);
    setMinimumSize(SizeWithinScreen(*this, full));
    resize(minimumSize());
}

void ModuleWindow::done(int result) {
    Closing();
    if (store_.saveScores)
        store_.saveScores(state_);
    if (store_.saveOptions)
        store_.saveOptions(state_);
    if (store_.saveHistory)
        store_.saveHistory(state_);
    // Whatever still waits (these files, or a language whose save failed) is
    // tried once more; the user hears what could not be saved.
    SaveWaitingOrAsk(state_, services_.host, WaitingChangesMoment::ModuleClose);
    activated_ = false;
    QDialog::done(result);
}
