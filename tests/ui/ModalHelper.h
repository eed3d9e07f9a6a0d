#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers the next modal dialog of the given object name as soon as it is
// open: a timer polls QApplication::activeModalWidget() from inside the
// dialog's own event loop. Returns a flag that turns true once answered.
inline std::shared_ptr<bool> AnswerModal(const QString& objectName,
                                         std::function<void(QWidget*)> answer) {
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, answer, answered] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != objectName)
            return;
        timer->stop();
        timer->deleteLater();
        *answered = true;
        answer(modal);
    });
    timer->start();
    return answered;
}

template <typename T> T* Child(QWidget* parent, const QString& name) {
    return parent != nullptr ? parent->findChild<T*>(name) : nullptr;
}
