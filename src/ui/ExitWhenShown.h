#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// For the start-up benchmark: when the environment variable
// ZOLVEK_EXIT_WHEN_SHOWN is set, the process ends as soon as the window has
// been exposed and painted once, without tearing anything down, so that the
// process's run time is the time to its first window. Header only, so the
// minimal window the benchmark compares with uses the very same rule without
// linking any of the program's libraries.
class ExitWhenShownFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed())
            // After the paint that answers this expose.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};

inline void ExitWhenShownIfAsked(QWidget& window) {
    if (!qEnvironmentVariableIsSet("ZOLVEK_EXIT_WHEN_SHOWN"))
        return;
    window.winId(); // creates the native window now
    window.windowHandle()->installEventFilter(new ExitWhenShownFilter(&window));
}
