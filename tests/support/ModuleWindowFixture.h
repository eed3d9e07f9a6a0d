#pragma once

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include "app/AppState.h"
#include "ui/ModuleWindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

// What a module window under test saves when it closes: nothing (the item
// history's changes are dropped, so nothing is left waiting to be saved).
inline ModuleWindow::Store NoStore() {
    return {[](AppState&) {}, [](AppState&) {}, [](AppState& s) { s.Unsaved.history.clear(); }};
}

// A module window with its test cycle reachable from a test.
template <typename W> class TestWindow : public W {
public:
    using W::NextClicked;
    using W::StartTest;
    using W::W;
};

// One module window's world: the language, level, number of exercises and
// player of a test, scripted services and a data folder of its own. The
// window it makes saves nothing when it closes.
template <typename W> struct ModuleWindowFixture {
    explicit ModuleWindowFixture(int lang = 2, int level = 0, int total = 1) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.ExerciseTotal = total;
        state.PlayerName = "Pupil";
        state.DataFolder = dir.path();
    }
    // The window, made with the fixture's state and services and any further
    // arguments its constructor takes.
    template <typename... Args> std::unique_ptr<TestWindow<W>> Window(Args&&... more) {
        auto w = std::make_unique<TestWindow<W>>(state, ts.services, std::forward<Args>(more)...);
        w->setStore(NoStore());
        return w;
    }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    Services& services = ts.services;
};

// Keys go to whatever has the focus in the dialog, as a pupil's would.
inline void Key(QWidget* dialog, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key);
    }
}
inline void Type(QWidget* dialog, const QString& text) {
    QTest::keyClicks(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog, text);
}
inline void Tab(QWidget* dialog) {
    Key(dialog, Qt::Key_Tab);
}
inline void TypeThenTab(QWidget* dialog, const QString& text) {
    Type(dialog, text);
    Tab(dialog);
}
