// Run once per screen of tests/ui/screens (see tests/CMakeLists.txt): the
// offscreen platform reads the screen's size and scale from a JSON file
// (QT_QPA_PLATFORM=offscreen:configfile=...), where logicalDpi 120, 144 and
// 192 stand for a system set to 125 %, 150 % and 200 %.
//
// The test keeps no list of windows: it walks the program as a teacher and a
// pupil would and checks every window the moment it appears. From the table
// of contents it takes every entry of its File and Help menus (the language
// dialog, the class overview, the help window, the about box) and every
// window of the module catalogue; in each module window it runs a whole test
// at every level, answering each dialog at once (the level dialog, every
// answer dialog of every step and the messages they show), then takes every
// entry of the window's own menus (the score table, the about box, the level
// editor, help). A window added later is met the same way.
#include "ModuleWindows.h"
#include "shell/ContentsWindow.h"
#include "ui/WidgetHost.h"

#include "support/LanguageState.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The free area of 1366 x 768 at 150 %, less a task bar.
const QSize SmallestArea(900, 480);

bool IsProgramWindow(const QWidget* w) {
    if (!w->isWindow() || qobject_cast<const QMenu*>(w) != nullptr)
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// Where a window holds a page in a scroll area, the page shows whole without
// scroll bars when the screen is large enough for it.
void CheckPage(const QWidget* window, const QString& moment, QStringList& faults) {
    const auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ModuleScroll"));
    if (scroll == nullptr || !window->isVisible())
        return;
    const QWidget* page = scroll->widget();
    QSize full = page->sizeHint();
    if (page->hasHeightForWidth())
        full.setHeight(std::max(full.height(), page->heightForWidth(page->width())));
    if (const auto* menu = window->findChild<QMenuBar*>())
        full.rheight() += menu->height();
    const QRect area = window->screen()->availableGeometry();
    if (full.height() >= area.height() - 60 || full.width() >= area.width() - 20)
        return;
    if (scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("%1 scrolls %2: page %3x%4 in %5x%6")
                      .arg(NameOf(window), moment)
                      .arg(full.width())
                      .arg(full.height())
                      .arg(scroll->viewport()->width())
                      .arg(scroll->viewport()->height());
}

// Meets every window as it is shown, checks it once it has placed itself,
// and answers modal dialogs as a hurried user would: OK at once (a message
// is skipped for the rest of its dialog), else the dialog is cancelled.
class WindowWalk : public QObject {
public:
    WindowWalk() {
        qApp->installEventFilter(this);
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { AnswerModal(); });
        timer_.start();
    }
    ~WindowWalk() override { qApp->removeEventFilter(this); }

    QSet<QString> met;
    QStringList faults;

    // Every entry of every menu of the window, except leaving the program
    // and starting a test (the walk runs those itself).
    void TakeMenus(QWidget* window) {
        QList<QPointer<QAction>> actions;
        for (QMenu* menu : window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->menu() == nullptr && !action->isSeparator())
                    actions << action;
        for (const QPointer<QAction>& action : actions) {
            if (action.isNull() || !action->isEnabled() || !action->isVisible())
                continue;
            const QString name = action->objectName();
            if (name == QLatin1String("mnuQuit") || name == QLatin1String("mnuExercice"))
                continue;
            action->trigger();
            Settle(20);
            CloseModelessBut(window);
        }
    }

    // Windows that stay open without holding the caller (help, the language
    // dialog) are closed once they were checked.
    void CloseModelessBut(QWidget* keep) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != keep && w != keep->window() && w->isVisible() && IsProgramWindow(w) &&
                !keep_.contains(w) && QApplication::activeModalWidget() != w)
                w->close();
        Settle(5);
    }

    void Keep(QWidget* w) { keep_.insert(w); }

    // Handles events as they come for a while, asleep in between (a busy
    // loop here took a processor core for the whole walk).
    static void Settle(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w != nullptr && IsProgramWindow(w)) {
                met.insert(NameOf(w));
                w->setProperty("fitChecked", false);
                QTimer::singleShot(0, w, [this, w] { Check(w); });
            }
        }
        return false;
    }

private:
    void Check(QWidget* w) {
        w->setProperty("fitChecked", true);
        if (!w->isVisible())
            return;
        const QRect area = w->screen()->availableGeometry();
        // Dialogs are laid out for free areas from 1366 x 768 at 150 % up;
        // on a smaller one only the module windows, whose pages scroll, are
        // held to the screen.
        const bool scrolls = w->findChild<QScrollArea*>(QStringLiteral("ModuleScroll")) != nullptr;
        if (!scrolls &&
            (area.width() < SmallestArea.width() || area.height() < SmallestArea.height()))
            return;
        if (!area.contains(w->frameGeometry()))
            faults << QStringLiteral("%1: frame %2 on %3")
                          .arg(NameOf(w), Text(w->frameGeometry()), Text(area));
        if (const auto* menu = w->findChild<QMenuBar*>(); menu != nullptr && menu->isVisible()) {
            const QRect bar(menu->mapToGlobal(QPoint(0, 0)), menu->size());
            if (!area.contains(bar))
                faults << QStringLiteral("%1: menu %2 on %3").arg(NameOf(w), Text(bar), Text(area));
        }
        CheckPage(w, QStringLiteral("when shown"), faults);
    }

    // The answer is queued, so that this timer is free to answer a dialog
    // the answer opens in turn (a message over an answer dialog).
    void AnswerModal() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->isHidden() || !dialog->property("fitChecked").toBool() ||
            dialog->property("answering").toBool())
            return;
        dialog->setProperty("answering", true);
        const int tries = dialog->property("answers").toInt();
        dialog->setProperty("answers", tries + 1);
        QPointer<QDialog> target(dialog);
        QTimer::singleShot(0, dialog, [target, tries] {
            if (target.isNull())
                return;
            target->setProperty("answering", false);
            if (tries == 0) {
                if (QPushButton* ok = OkButton(target)) {
                    ok->click();
                    return;
                }
            }
            if (tries <= 1)
                target->reject();
            else
                target->done(QDialog::Rejected);
        });
    }

    static QPushButton* OkButton(QDialog* dialog) {
        for (const char* name : {"CmdSkipErrors", "CmdOk"}) {
            auto* b = dialog->findChild<QPushButton*>(QLatin1String(name));
            if (b != nullptr && b->isVisible() && b->isEnabled())
                return b;
        }
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text().remove(u'&').toLower() == QLatin1String("ok") && b->isVisible() &&
                b->isEnabled())
                return b;
        return nullptr;
    }

    QTimer timer_;
    QSet<QWidget*> keep_;
};

class WindowFit : public testing::TestWithParam<int> {};

TEST_P(WindowFit, EveryWindowIsOnTheScreenAndNoPageScrollsThatFits) {
    const int lang = GetParam();
    QTemporaryDir folder;
    AppState state = StateIn(lang);
    state.DataFolder = folder.path();
    state.PlayerName = QStringLiteral("Ann");
    state.ExerciseTotal = 1;
    ScriptedRandom random;
    for (int i = 0; i < 20000; ++i)
        random.push(((i * 7919) % 1000 + 0.5) / 1000.0);
    ZeroPause pause;
    FixedDate date;
    WidgetHost host(state, random);
    Services services{random, pause, date, host};
    ModuleCatalog catalog;
    RegisterModuleWindows(catalog);

    WindowWalk walk;
    ContentsWindow contents(state, services, catalog);
    walk.Keep(&contents);
    contents.show();
    WindowWalk::Settle(50);
    walk.TakeMenus(&contents);
    // The language dialog may have changed the language: back to the one of
    // this run.
    SetLanguage(state, lang);

    int windows = 0;
    for (const ModuleRow& row : ModuleTable) {
        const ModuleEntry entry = row.entry;
        if (!catalog.Has(entry))
            continue;
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(std::string(row.helpTopic) + " level " + std::to_string(level));
            state.LevelIndex = level;
            std::unique_ptr<QDialog> window = catalog.Create(entry, state, services, &contents);
            ASSERT_NE(window, nullptr);
            ++windows;
            walk.Keep(window.get());
            window->show();
            WindowWalk::Settle(30);
            // The ions window keeps one size through every step of every
            // level; it is held to showing its whole page at each of them.
            const bool oneSize = window->objectName() == QLatin1String("FrmSel");
            if (oneSize)
                CheckPage(window.get(), QStringLiteral("after the first step"), walk.faults);
            for (int step = 0; step < 6; ++step) {
                auto* next = window->findChild<QPushButton*>(QStringLiteral("CmdSuite"));
                if (next == nullptr || !next->isVisible() || !next->isEnabled())
                    break;
                next->click();
                WindowWalk::Settle(10);
                if (oneSize)
                    CheckPage(window.get(), QStringLiteral("after Next %1").arg(step + 1),
                              walk.faults);
            }
            walk.TakeMenus(window.get());
            window->close();
            WindowWalk::Settle(10);
        }
    }
    EXPECT_EQ(windows, 4 * static_cast<int>(ModuleTable.size()));
    walk.faults.removeDuplicates();
    EXPECT_TRUE(walk.faults.isEmpty()) << walk.faults.join(u'\n').toStdString();
    // The walk met the windows of every kind, the class overview among them.
    for (const char* name : {"FrmZolvek", "FrmLanguage", "FrmClassOverview", "HelpWindow",
                             "FrmApropos", "FrmNiveau", "FrmScores", "FrmRtfBox", "FrmElmInput",
                             "FrmSelInt", "FrmTipInput4", "ElmLevelEditor", "FrmInputEquation"})
        EXPECT_TRUE(walk.met.contains(QLatin1String(name)))
            << name << " not met; met: " << QStringList(walk.met.values()).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return LanguageRowName(info.param);
                         });

} // namespace
