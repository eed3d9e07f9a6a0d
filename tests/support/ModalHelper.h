#pragma once

// Answering modal dialogs from a test. The test calls the code that opens a
// dialog with exec(), as a user's click would; a timer finds the dialog with
// QApplication::activeModalWidget() from inside the dialog's own event loop
// and answers it. Controls are found by their object names (Child).

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace modal_helper_detail {

// Polls for a modal widget that `take` accepts; gives up after half a
// minute so that a dialog that never opens leaves no timer behind to answer
// a later test's dialog.
inline std::shared_ptr<bool> Poll(std::function<bool(QWidget*)> take) {
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, take, answered, polls] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !take(modal)) {
            if (++*polls > 6000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *answered = true;
    });
    timer->start();
    return answered;
}

} // namespace modal_helper_detail

// Answers the next modal dialog of the given object name as soon as it is
// open. Returns a flag that turns true once it was answered.
inline std::shared_ptr<bool> AnswerModal(const QString& objectName,
                                         std::function<void(QWidget*)> answer) {
    return modal_helper_detail::Poll([objectName, answer](QWidget* modal) {
        if (modal->objectName() != objectName)
            return false;
        answer(modal);
        return true;
    });
}

// The same for the next modal dialog of class T.
template <typename T> std::shared_ptr<bool> AnswerModal(std::function<void(T&)> answer) {
    return modal_helper_detail::Poll([answer](QWidget* modal) {
        auto* dialog = qobject_cast<T*>(modal);
        if (dialog == nullptr)
            return false;
        answer(*dialog);
        return true;
    });
}

// A control of a window or dialog, found by its object name.
template <typename T> T* Child(const QObject* parent, const QString& name) {
    return parent != nullptr ? parent->findChild<T*>(name) : nullptr;
}
template <typename T> T* Child(const QObject& parent, const QString& name) {
    return parent.findChild<T*>(name);
}
template <typename T, typename W> T* Child(const std::unique_ptr<W>& parent, const QString& name) {
    return Child<T>(parent.get(), name);
}

// Answers the level dialog (LevelDialog), as a module window's first
// activation or its "Test" menu opens it: the number of exercises typed
// over the stored one, the level option (OptFacile, OptMoyen, OptDur,
// OptMax) chosen when one is named, then OK.
inline std::shared_ptr<bool> AnswerLevelDialog(const QString& exercises,
                                               const QString& levelOption = QString()) {
    return AnswerModal(QStringLiteral("FrmNiveau"), [exercises, levelOption](QWidget* d) {
        if (!levelOption.isEmpty())
            Child<QRadioButton>(d, levelOption)->setChecked(true);
        auto* number = Child<QLineEdit>(d, QStringLiteral("TxtNbexo"));
        number->selectAll();
        QTest::keyClicks(number, exercises);
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdOK")), Qt::LeftButton);
    });
}
inline std::shared_ptr<bool> AnswerLevelDialog(int exercises,
                                               const QString& levelOption = QString()) {
    return AnswerLevelDialog(QString::number(exercises), levelOption);
}
inline std::shared_ptr<bool> CancelLevelDialog() {
    return AnswerModal(QStringLiteral("FrmNiveau"), [](QWidget* d) {
        QTest::mouseClick(Child<QPushButton>(d, QStringLiteral("CmdCancel")), Qt::LeftButton);
    });
}

// True once every flag is set and no modal dialog is open any more (the
// answered dialogs have closed); false after the timeout.
inline bool WaitUntilAnswered(const std::vector<std::shared_ptr<bool>>& answered,
                              int timeoutMs = 10000) {
    return QTest::qWaitFor(
        [&] {
            return std::all_of(answered.begin(), answered.end(),
                               [](const std::shared_ptr<bool>& a) { return a && *a; }) &&
                   QApplication::activeModalWidget() == nullptr;
        },
        timeoutMs);
}

// Answers the modal dialogs that open while it lives, each time one of them
// opens, by the action given for its object name; `seen` lists the names
// in the order the dialogs came.
class ModalScript : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalScript(std::map<QString, Action> actions) : actions_(std::move(actions)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    QStringList seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_)
            return;
        const auto it = actions_.find(modal->objectName());
        if (it == actions_.end())
            return;
        last_ = modal;
        seen << modal->objectName();
        it->second(modal);
        last_ = nullptr;
    }
    std::map<QString, Action> actions_;
    QTimer timer_;
    QPointer<QWidget> last_;
};
