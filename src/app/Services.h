#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Everything a test must control is handed in through these interfaces.

// Uniform random numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Re-seeds from the clock (the system seeds before every drawn exercise).
    virtual void seedFromClock() {}
};

// The busy pause between feedback steps.
class PauseService {
public:
    virtual ~PauseService() = default;
    virtual void pause(double seconds) = 0;
};

// Today's date, for score lines.
class DateService {
public:
    virtual ~DateService() = default;
    virtual QDate today() const = 0;
};

enum class MessageIcon { None, Information, Question, Warning, Critical };

// Every modal interaction goes through the host, so tests can script it.
class Host {
public:
    virtual ~Host() = default;

    // The system's own message box (rich text, picture, "Skip errors").
    // skipButton: show the "Skip errors" button; approving: the approving
    // picture instead of a random one; top: desired top edge in screen pixels,
    // corrected when the box would leave the screen (the corrected value is
    // returned). Does nothing while AppState::SkipErrors is set.
    virtual int showRtfMessage(bool skipButton, bool approving, int top, const QString& text,
                               const QString& title) = 0;

    // Plain message box with an OK button.
    virtual void showMessage(const QString& text, const QString& title, MessageIcon icon) = 0;

    // OK/Cancel question; true for OK.
    virtual bool askOkCancel(const QString& text, const QString& title, MessageIcon icon) = 0;

    // A question with two answers of its own (captions with their "&"): the
    // index of the answer chosen, the first one the default; -1 when the box
    // was closed without an answer. Unless a host shows it, OK stands for
    // the first answer and Cancel for the second.
    virtual int askChoice(const QString& text, const QString& title, MessageIcon icon,
                          const QStringList& answers) {
        Q_UNUSED(answers);
        return askOkCancel(text, title, icon) ? 0 : 1;
    }

    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const QString& title, const QString& filter,
                                 const QString& startFolder) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter,
                                 const QString& startFolder) = 0;
    // A save dialog whose filters are choices of a format: chosenFilter gets
    // the index of the filter chosen (0, the first, unless a host shows them).
    virtual QString saveFileNameAndFilter(const QString& title, const QString& filter,
                                          const QString& startFolder, int& chosenFilter) {
        chosenFilter = 0;
        return saveFileName(title, filter, startFolder);
    }

    // Help pages of the current language; an empty topic opens the contents.
    virtual void showHelp(const QString& topic) = 0;
};

// The services of one running application (or of one test).
struct Services {
    RandomSource& random;
    PauseService& pause;
    DateService& date;
    Host& host;
};
