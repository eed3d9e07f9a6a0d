#pragma once

#include "app/Services.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Random numbers from a script; when the script runs out, 0.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
    void push(double v) { values_.push_back(v); }
    double next() override {
        ++drawn;
        if (values_.empty())
            return 0.0;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    void seedFromClock() override { ++seeds; }
    int drawn = 0;
    int seeds = 0;

private:
    std::deque<double> values_;
};

class ZeroPause : public PauseService {
public:
    void pause(double seconds) override { pauses.push_back(seconds); }
    std::vector<double> pauses;
};

class FixedDate : public DateService {
public:
    explicit FixedDate(QDate d = QDate(2026, 12, 12)) : date(d) {}
    QDate today() const override { return date; }
    QDate date;
};

// Records every modal interaction and answers from scripts.
class RecordingHost : public Host {
public:
    struct Message {
        QString text;
        QString title;
        bool skipButton = false;
        bool approving = false;
        int top = 0;
        MessageIcon icon = MessageIcon::None; // of a plain message box
    };

    int showRtfMessage(bool skipButton, bool approving, int top, const QString& text,
                       const QString& title) override {
        rtfMessages.push_back({text, title, skipButton, approving, top});
        return top;
    }
    void showMessage(const QString& text, const QString& title, MessageIcon icon) override {
        messages.push_back({text, title, false, false, 0, icon});
    }
    bool askOkCancel(const QString& text, const QString& title, MessageIcon) override {
        questions.push_back({text, title});
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    int askChoice(const QString& text, const QString& title, MessageIcon icon,
                  const QStringList& options) override {
        choices.push_back({text, title, options, icon});
        if (whileAsked)
            whileAsked();
        if (choiceAnswers.empty())
            return static_cast<int>(options.size()) - 1;
        const int a = choiceAnswers.front();
        choiceAnswers.pop_front();
        return a;
    }
    QString openFileName(const QString& title, const QString& filter,
                         const QString& start) override {
        fileDialogs.push_back({title, filter, start});
        return takeFileName();
    }
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& start) override {
        fileDialogs.push_back({title, filter, start});
        return takeFileName();
    }
    QString saveFileNameAndFilter(const QString& title, const QString& filter, const QString& start,
                                  int& chosenFilter) override {
        chosenFilter = 0;
        if (!filterChoices.empty()) {
            chosenFilter = filterChoices.front();
            filterChoices.pop_front();
        }
        return saveFileName(title, filter, start);
    }
    void showHelp(const QString& topic) override { helpTopics.append(topic); }

    std::vector<Message> rtfMessages;
    std::vector<Message> messages;
    std::vector<Message> questions;
    struct Choice {
        QString text;
        QString title;
        QStringList answers;
        MessageIcon icon = MessageIcon::None;
    };
    std::vector<Choice> choices;
    // Answers to askChoice (the index, -1 for none); the last answer when
    // empty, so an unscripted question never asks again.
    std::deque<int> choiceAnswers;
    // What the user does while a choice is asked (frees space on the disk).
    std::function<void()> whileAsked;
    std::deque<bool> answers;      // answers to askOkCancel; OK when empty
    std::deque<QString> fileNames; // answers to file dialogs; cancel when empty
    std::deque<int> filterChoices; // the filter chosen in save dialogs; the first when empty
    std::vector<QStringList> fileDialogs;
    QStringList helpTopics;

private:
    QString takeFileName() {
        if (fileNames.empty())
            return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// A bundle of scripted services for one test.
struct TestServices {
    ScriptedRandom random;
    ZeroPause pause;
    FixedDate date;
    RecordingHost host;
    Services services{random, pause, date, host};
};
