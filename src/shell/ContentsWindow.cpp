/*
 * Builds the main window: a menu bar, the program's picture and a frame of ContentsEntry labels,
 * one per module entry of the catalog. Mouse, focus and key events of the entries reach
 * eventFilter and KeyboardEvent, which light entries through SetLook; SetLook records each look in
 * looks_, and looks_ decides whether a release or Enter opens an entry. Open resets the exercise
 * counts, and Dispatch builds the module's window from the catalog and runs it modally. Quitting,
 * whether from the menu, the close button or the session manager, asks first and then saves what
 * waits.
 */
#include "shell/ContentsWindow.h"
#include "app/MainRows.h"

#include "app/ClassOverviewText.h"
#include "app/DataFiles.h"
#include "app/FileMessages.h"
#include "app/TextTable.h"
#include "overview/ClassOverviewWindow.h"
#include "shell/ContentsEntry.h"
#include "shell/LanguageDialog.h"
#include "shell/ModuleCatalog.h"
#include "ui/AboutBox.h"
#include "ui/DecorativePicture.h"
#include "ui/ProgramIcon.h"
#include "ui/QtTranslations.h"
#include "ui/WaitingChangesPrompt.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSessionManager>
#include <QVBoxLayout>

namespace {

// Colours of the classic 16-colour palette.
const QColor Black(0, 0, 0);
const QColor LightBlue(0, 0, 255);
const QColor LightRed(255, 0, 0);

// Side of the program's picture beside the table of contents, in pixels.
constexpr int EmblemSize = 72;

// The client area draws a sunken line under the menu bar: button shadow, then
// white one pixel below.
class SunkenTopArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(Qt::white);
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

} // namespace

// The flags leave only a title, a system menu and a close button, and keep the size fixed; FixSize
// sets that size later.
ContentsWindow::ContentsWindow(AppState& state, Services& services, const ModuleCatalog& catalog,
                               QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      state_(state), services_(services), catalog_(catalog) {
    setObjectName(QStringLiteral("FrmZolvek"));
    // One icon for the window and the emblem: its pictures are decoded once.
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);

    // Menu titles and texts stay empty here; LocaliseMainMenu fills them at the end of the
    // constructor and again after each language change.
    mnuFile_ = menuBar()->addMenu(QString());
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuLanguage_ = mnuFile_->addAction(QString());
    mnuLanguage_->setObjectName(QStringLiteral("mnuLanguage"));
    mnuClassOverview_ = mnuFile_->addAction(QString());
    mnuClassOverview_->setObjectName(QStringLiteral("mnuClassOverview"));
    mnuQuit_ = mnuFile_->addAction(QString());
    mnuQuit_->setObjectName(QStringLiteral("mnuQuit"));
    mnuHelp_ = menuBar()->addMenu(QString());
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpfiles_ = mnuHelp_->addAction(QString());
    mnuHelpfiles_->setObjectName(QStringLiteral("mnuHelpfiles"));
    mnuAbout_ = mnuHelp_->addAction(QString());
    mnuAbout_->setObjectName(QStringLiteral("mnuAbout"));

    connect(mnuLanguage_, &QAction::triggered, this, [this] { ShowLanguageDialog(); });
    connect(mnuClassOverview_, &QAction::triggered, this, [this] {
        ClassOverviewWindow overview(state_, services_, this);
        overview.exec();
    });
    connect(mnuQuit_, &QAction::triggered, this, [this] {
        if (ConfirmQuit() && SaveBeforeQuit()) {
            // Set before close so that closeEvent accepts at once instead of asking a second time.
            quitting_ = true;
            close();
            emit quitConfirmed();
        }
    });
    connect(mnuHelpfiles_, &QAction::triggered, this,
            [this] { services_.host.showHelp(QString()); });
    connect(mnuAbout_, &QAction::triggered, this, [this] {
        // 98 is the row offset, so the box's title comes from main row 16 + 98 = 114.
        ShowAboutBox(state_, 98, MainText(state_, MainRow::ZOLVEKChemistryExercises), this);
    });

    auto* area = new SunkenTopArea(this);
    // Mouse tracking lets move events arrive with no button held; the filter uses moves over the
    // area and the frame to unlight every entry.
    area->setMouseTracking(true);
    area->installEventFilter(this);
    setCentralWidget(area);

    fraTdM_ = new QGroupBox(area);
    fraTdM_->setObjectName(QStringLiteral("FraTdM"));
    fraTdM_->setMouseTracking(true);
    fraTdM_->installEventFilter(this);
    QFont frameFont(QStringLiteral("Tahoma"));
    frameFont.setPointSizeF(10);
    frameFont.setBold(true);
    fraTdM_->setFont(frameFont);
    fraTdM_->setStyleSheet(QStringLiteral("QGroupBox#FraTdM { color: #0000ff; }"));

    auto* entries = new QVBoxLayout(fraTdM_);
    entries->setContentsMargins(22, 16, 22, 14);
    entries->setSpacing(10);
    QFont entryFont(QStringLiteral("Tahoma"));
    entryFont.setPointSizeF(11);
    // Entries are built in screen order but stored by their entry index, so lblchx_ and looks_
    // follow the index while the layout follows the screen.
    for (const ModuleEntry entry : EntriesInScreenOrder) {
        const int i = ModuleEntryIndex(entry);
        auto* label = new ContentsEntry(fraTdM_);
        label->setObjectName(QStringLiteral("Lblchx(%1)").arg(i));
        label->setFont(entryFont);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        // An entry is enabled only if the catalog has a factory for it.
        label->setEnabled(catalog_.Has(ModuleEntryAt(i)));
        // Keyboard users reach the entries with Tab or the arrow keys and open
        // one with Enter; F1 shows its help page.
        label->setFocusPolicy(Qt::StrongFocus);
        // A screen reader presses it as the button it is announced as.
        connect(label, &ContentsEntry::pressed, this, [this, i] { Open(i); });
        lblchx_[static_cast<std::size_t>(i)] = label;
        entries->addWidget(label);
    }
    // Chains the tab order in screen order, from entry k-1 to entry k; Up and Down follow this
    // chain through focusNextPrevChild.
    for (std::size_t k = 1; k < EntriesInScreenOrder.size(); ++k)
        setTabOrder(
            lblchx_[static_cast<std::size_t>(ModuleEntryIndex(EntriesInScreenOrder[k - 1]))],
            lblchx_[static_cast<std::size_t>(ModuleEntryIndex(EntriesInScreenOrder[k]))]);
    for (int i = 0; i < ModuleCatalog::EntryCount; ++i)
        SetLook(i, Look::Normal);

    // The program's flask beside the list gives the window a face; it takes
    // no part in the mouse feedback, so moving over it counts as moving over
    // the window outside the entries.
    auto* emblem = new QLabel(area);
    emblem->setObjectName(QStringLiteral("Emblem"));
    emblem->setAttribute(Qt::WA_TransparentForMouseEvents);
    emblem->setPixmap(icon.pixmap(QSize(EmblemSize, EmblemSize), devicePixelRatioF()));
    emblem->setFixedSize(EmblemSize, EmblemSize);
    MarkDecorative(emblem);

    auto* outer = new QHBoxLayout(area);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(18);
    outer->addWidget(emblem, 0, Qt::AlignTop);
    outer->addWidget(fraTdM_, 1);

    // The texts are set first and FixSize then fixes the window's size, so the window is centred
    // at its final size.
    LocaliseMainMenu();
    CentreOnScreen(*this);
    // Without a QGuiApplication there is no session to follow, and the connection is skipped.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager& manager) { CommitData(manager); });
}

void ContentsWindow::LocaliseMainMenu() {
    if (QCoreApplication::instance() != nullptr)
        ApplyQtTranslations(*QCoreApplication::instance(), state_.LangCode);
    mnuFile_->setTitle(MainText(state_, MainRow::File));
    mnuHelp_->setTitle(MainText(state_, MainRow::Help));
    mnuHelpfiles_->setText(MainText(state_, MainRow::HelpFiles));
    mnuAbout_->setText(MainText(state_, MainRow::AboutThisProgram));
    mnuLanguage_->setText(MainText(state_, MainRow::Language));
    mnuClassOverview_->setText(
        ClassOverviewText::Text(state_.LangIndex, ClassOverviewText::MenuEntry));
    mnuQuit_->setText(MainText(state_, MainRow::QuitMenuEntry));
    setWindowTitle(MainText(state_, MainRow::ZolvekChemistryExercises));
    fraTdM_->setTitle(MainText(state_, MainRow::TableOfContentsFrame) +
                      PunctuationMark(state_, u':'));
    // Each entry's caption row comes from ModuleTable at the entry's index, matching the order of
    // lblchx_.
    for (int i = 0; i < ModuleCatalog::EntryCount; ++i)
        lblchx_[static_cast<std::size_t>(i)]->setText(
            MainText(state_, ModuleTable[static_cast<std::size_t>(i)].captionRow));
    // Captions change width with the language, so the size is fixed anew each time.
    FixSize();
}

// A fixed border: the window takes the size of its longest entry in bold, so
// hovering never makes the layout jump.
void ContentsWindow::FixSize() {
    // Entry 0's font, made bold, stands for all entries. With a widest bold caption of 200 pixels,
    // every entry gets a minimum width of 204.
    QFont bold = lblchx_[0]->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QLabel* label : lblchx_)
        widest = std::max(widest, metrics.horizontalAdvance(label->text()) + 4);
    for (QLabel* label : lblchx_)
        label->setMinimumWidth(widest);
    // The limits left by a previous setFixedSize are lifted first; otherwise adjustSize could not
    // grow or shrink the window for a new language.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    centralWidget()->layout()->invalidate();
    adjustSize();
    setFixedSize(sizeHint());
}

// Normal is plain black, Hover bold light blue and Pressed bold light red; the look is stored in
// looks_, which the filter and the Enter rule read.
void ContentsWindow::SetLook(int i, Look look) {
    QLabel* label = lblchx_[static_cast<std::size_t>(i)];
    looks_[static_cast<std::size_t>(i)] = look;
    QFont font = label->font();
    font.setBold(look != Look::Normal);
    label->setFont(font);
    QPalette palette = label->palette();
    const QColor colour = look == Look::Normal ? Black : look == Look::Hover ? LightBlue : LightRed;
    // Both the active and the inactive groups get the colour, so it stays while another window is
    // active.
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

// With the default except of -1 every entry returns to normal; entries that are already normal are
// left untouched.
void ContentsWindow::ResetAll(int except) {
    for (int i = 0; i < ModuleCatalog::EntryCount; ++i)
        if (i != except && looks_[static_cast<std::size_t>(i)] != Look::Normal)
            SetLook(i, Look::Normal);
}

// A linear search over the entries; it gives -1 for any other watched object, such as the area or
// the frame.
int ContentsWindow::EntryIndex(const QObject* object) const {
    for (int i = 0; i < ModuleCatalog::EntryCount; ++i)
        if (lblchx_[static_cast<std::size_t>(i)] == object)
            return i;
    return -1;
}

bool ContentsWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Focus and key events of an entry go to KeyboardEvent; those it does not take, and those of
    // other objects, continue to QMainWindow.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyPress) {
        const int i = EntryIndex(watched);
        if (i >= 0 && KeyboardEvent(i, event))
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    const int i = EntryIndex(watched);
    if (i < 0) {
        // The window outside the entries.
        if (type == QEvent::MouseMove)
            ResetAll();
        return QMainWindow::eventFilter(watched, event);
    }
    QLabel* label = lblchx_[static_cast<std::size_t>(i)];
    if (!label->isEnabled()) {
        // An entry without its module is no place to point at: like the
        // window around it, it leaves every entry unlit.
        if (type == QEvent::MouseMove)
            ResetAll();
        // Returning true swallows the event, so a disabled entry never lights or opens.
        return true;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    // The entry under the pointer lights blue and every other entry goes out, so the mouse lights
    // at most one entry.
    case QEvent::MouseMove:
        SetLook(i, Look::Hover);
        ResetAll(i);
        return true;
    case QEvent::MouseButtonPress:
        SetLook(i, Look::Pressed);
        // The right button asks for the entry's help page; it turns the entry
        // blue again, so the click that follows never opens the module.
        if (mouse->button() == Qt::RightButton) {
            services_.host.showHelp(ModuleHelpTopic(ModuleEntryAt(i)));
            SetLook(i, Look::Hover);
        }
        return true;
    // A module opens only when the button is let go inside the entry while it still shows Pressed;
    // a right click has already turned it back to Hover.
    case QEvent::MouseButtonRelease:
        if (label->rect().contains(mouse->position().toPoint()) &&
            looks_[static_cast<std::size_t>(i)] == Look::Pressed)
            Open(i);
        return true;
    default:
        return true;
    }
}

// Returns true when the event is used up; false lets the entry's own handling go on, as it does
// for focus changes, which are only watched here.
bool ContentsWindow::KeyboardEvent(int i, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only focus reached by Tab, Backtab or a request from the program lights the entry; focus
        // that comes, for example, with the window's activation or a mouse click does not.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::OtherFocusReason) {
            SetLook(i, Look::Hover);
            ResetAll(i);
        }
        return false;
    }
    case QEvent::FocusOut:
        // A Pressed look is kept when the focus leaves; only the blue Hover is taken back.
        if (looks_[static_cast<std::size_t>(i)] == Look::Hover)
            SetLook(i, Look::Normal);
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool moves = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Tab ||
                           key == Qt::Key_Backtab;
        // The entry that got the focus when the window opened is not shown as
        // chosen yet: the first move shows it instead of leaving it.
        if (moves && looks_[static_cast<std::size_t>(i)] != Look::Hover) {
            SetLook(i, Look::Hover);
            ResetAll(i);
            return true;
        }
        // Down moves forward and Up moves back along the tab order set in the constructor.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
        if (key == Qt::Key_F1) {
            services_.host.showHelp(ModuleHelpTopic(ModuleEntryAt(i)));
            return true;
        }
        // The focused entry opens, as a screen reader announces it, even
        // before the first move has shown it; only while the mouse lights
        // another entry does Enter do nothing, so nothing unexpected opens.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // Any other entry that is not normal is lit by the mouse; then the key is eaten and
            // nothing opens.
            for (int j = 0; j < ModuleCatalog::EntryCount; ++j)
                if (j != i && looks_[static_cast<std::size_t>(j)] != Look::Normal)
                    return true;
            Open(i);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void ContentsWindow::Open(int i) {
    // The entry goes out before its module runs modally, and the exercise number and both counts
    // start again at zero.
    SetLook(i, Look::Normal);
    state_.ExerciseNo = 0;
    state_.CorrectCount = 0;
    state_.ErrorCount = 0;
    Dispatch(i);
}

void ContentsWindow::Dispatch(int i) {
    const ModuleEntry entry = ModuleEntryAt(i);
    // Checker entries run with CheckerActive set for as long as their window is open, and they
    // load no options or scores.
    if (ModuleRowOf(entry).checker) {
        state_.CheckerActive = true;
        // Create gives null when no factory is registered; then nothing is shown, but the flag is
        // still cleared.
        if (auto window = catalog_.Create(entry, state_, services_, this)) {
            window->setWindowTitle(MainText(state_, MainRow::EnterAnEquation));
            window->exec();
        }
        state_.CheckerActive = false;
        return;
    }
    // The tags are set before loading. An unreadable options or scores file is reported, and the
    // module opens all the same.
    SetModuleTags(state_, ModuleKey(entry));
    if (!LoadOptions(state_))
        ShowUnreadableFile(services_.host, state_.LangIndex,
                           DataFilePath(state_, OptionsFileName()));
    if (!LoadScores(state_))
        ShowUnreadableFile(services_.host, state_.LangIndex,
                           DataFilePath(state_, ScoresFileName()));
    if (auto window = catalog_.Create(entry, state_, services_, this))
        window->exec();
}

LanguageDialog* ContentsWindow::ShowLanguageDialog() {
    // language_ is a QPointer, so once the dialog has deleted itself on close it reads null and a
    // new dialog is built; while one is open, that same one is shown and raised.
    if (language_.isNull()) {
        language_ = new LanguageDialog(state_, this);
        language_->setAttribute(Qt::WA_DeleteOnClose);
        // After a choice, the captions are rewritten in the new language and the main window comes
        // back to the front; a failed save of the language file is reported.
        connect(language_, &LanguageDialog::languageChosen, this, [this](bool saved) {
            LocaliseMainMenu();
            raise();
            activateWindow();
            if (!saved)
                ShowSaveFailed(services_.host, state_.LangIndex,
                               DataFilePath(state_, SproochFileName()));
        });
    }
    language_->show();
    language_->raise();
    language_->activateWindow();
    return language_;
}

// Any outcome other than NoAnswer lets the quit go on.
bool ContentsWindow::SaveBeforeQuit() {
    return SaveWaitingOrAsk(state_, services_.host, WaitingChangesMoment::Quit) !=
           WaitingChangesOutcome::NoAnswer;
}

void ContentsWindow::CommitData(QSessionManager& manager) {
    // The session ends (logout, shutdown): what waits is tried twice without
    // a word, as "try again" would; only a user who can answer is asked,
    // and only an answer keeps the session from ending.
    if (SaveWaitingChanges(state_).isEmpty() || SaveWaitingChanges(state_).isEmpty())
        return;
    // Without the right to interact, the session ends with no question and the waiting changes
    // left unsaved.
    if (!manager.allowsInteraction())
        return;
    const WaitingChangesOutcome outcome =
        SaveWaitingOrAsk(state_, services_.host, WaitingChangesMoment::Quit);
    // Interaction is released once the question has been answered; only NoAnswer then cancels the
    // end of the session.
    manager.release();
    if (outcome == WaitingChangesOutcome::NoAnswer)
        manager.cancel();
}

bool ContentsWindow::ConfirmQuit() {
    return services_.host.askOkCancel(MainText(state_, MainRow::DoYouReallyWant),
                                      MainText(state_, MainRow::Quit), MessageIcon::Question);
}

void ContentsWindow::closeEvent(QCloseEvent* event) {
    // A quit already confirmed from the menu closes without asking again.
    if (quitting_) {
        event->accept();
        return;
    }
    // The close button asks and saves just as the menu's Quit does; ignoring the event keeps the
    // window open.
    if (ConfirmQuit() && SaveBeforeQuit()) {
        quitting_ = true;
        event->accept();
        emit quitConfirmed();
    } else {
        event->ignore();
    }
}
