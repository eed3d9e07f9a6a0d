/*
 * Checks that no two captions in a window share a keyboard mnemonic letter, for every module
 * window at every level and in every language, and for the frame windows. ShownWindows watches
 * application events and records each shown top-level window's object name, running
 * MnemonicClashes on it one event-loop turn later. DialogAnswerer polls every 2 ms for the active
 * modal dialog and closes it, so the walk through exercise steps and menu actions never waits on a
 * pupil. Settle pumps the event loop for a set time between steps.
 */
#include "support/LanguageState.h"
#include "support/Mnemonics.h"
#include "support/ModalHelper.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include "ModuleWindows.h"
#include "shell/ContentsWindow.h"
#include "shell/LanguageDialog.h"
#include "shell/ModuleCatalog.h"
#include "ui/AboutBox.h"
#include "ui/ExerciseMessageBox.h"
#include "ui/HelpWindow.h"
#include "ui/LevelDialog.h"
#include "ui/ScoreTableDialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks every window at the moment it is shown: the dialogs a module opens
// are met as the pupil meets them, whatever class builds them.
class ShownWindows : public QObject {
public:
    // Installed on the application, so it sees the show events of windows created anywhere; the
    // destructor removes it again.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    QSet<QString> names;
    QStringList clashes;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(object);
            // Popup menus also count as windows but are left out of this check.
            if (w != nullptr && w->isWindow() && qobject_cast<QMenu*>(w) == nullptr) {
                names.insert(w->objectName());
                // Checked once the window has handled its own show event.
                QTimer::singleShot(0, w, [this, w] { clashes << MnemonicClashes(w); });
            }
        }
        // Returning false lets the event continue to the window unchanged.
        return false;
    }
};

// Answers every modal dialog as a hurried pupil would: OK at once; a dialog
// that stays open is cancelled, then closed.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer() {
        // The timer keeps firing inside the nested event loop each modal dialog runs, which is how
        // the answerer reaches dialogs that are already open.
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start();
    }

private:
    void Answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Dialogs without an object name, and hidden ones, are left alone.
        if (dialog == nullptr || dialog->objectName().isEmpty() || dialog->isHidden())
            return;
        // Counts visits per dialog. The first visit clicks a visible, enabled OK button if there
        // is one, the second calls reject, and any later visit calls done(Rejected).
        const int tries = tries_[dialog]++;
        if (tries == 0) {
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                // Strips ampersands and lowers the case, so "&OK" and "Ok" both match.
                const QString t = b->text().remove(u'&').toLower();
                if (t == QStringLiteral("ok") && b->isVisible() && b->isEnabled()) {
                    b->click();
                    return;
                }
            }
        }
        if (tries <= 1)
            dialog->reject();
        else
            dialog->done(QDialog::Rejected);
    }

    QTimer timer_;
    std::map<QDialog*, int> tries_;
};

// Processes events for at least ms milliseconds, each call limited to 5 ms, so timers such as the
// answerer's get to run in between.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The parameter is the language index passed to StateIn and LanguageRowName.
class ModuleAccelerators : public testing::TestWithParam<int> {};

// Each module window in each language, at each level: its menus, and every
// dialog a test opens (the level dialog, the answer dialogs of every step,
// the score table, the about box and the level editor).
TEST_P(ModuleAccelerators, NoTwoCaptionsShareALetter) {
    const int lang = GetParam();
    ShownWindows shown;
    for (const ModuleRow& module : ModuleTable) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(std::string(module.helpTopic) + " level " + std::to_string(level));
            // Each module and level gets a fresh data folder, so nothing saved by one run affects
            // the next.
            QTemporaryDir folder;
            AppState state = StateIn(lang, level);
            state.DataFolder = folder.path();
            state.PlayerName = QStringLiteral("Ann");
            state.ExerciseTotal = 2;
            TestServices ts;
            // Queues 4000 random values inside (0, 1): each is ((i × 7919) mod 1000 + 0.5) / 1000.
            // For example, i = 1 gives 919 and a value of 0.9195.
            for (int i = 0; i < 4000; ++i)
                ts.random.push(((i * 7919) % 1000 + 0.5) / 1000.0);
            ModuleCatalog catalog;
            RegisterModuleWindows(catalog);
            DialogAnswerer answerer;
            std::unique_ptr<QDialog> window =
                catalog.Create(module.entry, state, ts.services, nullptr);
            ASSERT_NE(window, nullptr);
            // Checks the window as built, before it is shown, so a clash names this window rather
            // than a dialog.
            EXPECT_TRUE(MnemonicClashes(window.get()).isEmpty())
                << MnemonicClashes(window.get()).join(u'\n').toStdString();
            window->show();
            Settle(50);
            // Clicks CmdSuite up to 12 times, stopping once it is hidden or disabled; any answer
            // dialogs a click opens are closed by the answerer.
            for (int step = 0; step < 12; ++step) {
                auto* next = window->findChild<QPushButton*>(QStringLiteral("CmdSuite"));
                if (next == nullptr || !next->isVisible() || !next->isEnabled())
                    break;
                next->click();
                Settle(10);
            }
            // Opens the scores, about and level-definition dialogs when the module shows and
            // enables those actions.
            for (const char* menu : {"mnuScores", "mnuAbout", "mnuLevelDef"}) {
                auto* action = window->findChild<QAction*>(QLatin1String(menu));
                if (action != nullptr && action->isVisible() && action->isEnabled()) {
                    action->trigger();
                    Settle(10);
                }
            }
            window->close();
            Settle(10);
        }
    }
    // A clash in a shared dialog is reported by every module that opens it, so duplicates are
    // removed before the check.
    shown.clashes.removeDuplicates();
    EXPECT_TRUE(shown.clashes.isEmpty()) << shown.clashes.join(u'\n').toStdString();
    // The walk reached the dialogs of every kind.
    for (const char* name :
         {"FrmNiveau", "FrmScores", "FrmApropos", "FrmElmInput", "FrmForInput1", "FrmErnInput",
          "FrmIsoInput1", "FrmSelInput1", "FrmTipInput1", "ElmLevelEditor", "ForLevelEditor"})
        EXPECT_TRUE(shown.names.contains(QLatin1String(name))) << name;
}

// Names each instance with LanguageRowName, so a failure shows which language ran.
INSTANTIATE_TEST_SUITE_P(Languages, ModuleAccelerators, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return LanguageRowName(info.param);
                         });

// The table of contents, the language dialog, the message box and the help
// window, in every language.
TEST(FrameAccelerators, NoTwoCaptionsShareALetter) {
    // Each frame window is built directly and checked as constructed, without being shown.
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(lang);
        AppState state = StateIn(lang);
        TestServices ts;
        ModuleCatalog catalog;
        ContentsWindow contents(state, ts.services, catalog);
        LanguageDialog language(state);
        ExerciseMessageBox message(state, ts.random, true, false, 0, QStringLiteral("Stop!"),
                                   QStringLiteral("Hint"));
        LevelDialog levels(state);
        ScoreTableDialog scores(state, ts.host);
        AboutBox about(state, 0, QStringLiteral("Zolvek"));
        HelpWindow help(state);
        for (QWidget* w : std::initializer_list<QWidget*>{&contents, &language, &message, &levels,
                                                          &scores, &about, &help})
            EXPECT_TRUE(MnemonicClashes(w).isEmpty())
                << MnemonicClashes(w).join(u'\n').toStdString();
    }
}

} // namespace
