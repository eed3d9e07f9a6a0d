#pragma once

#include "app/AppState.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QTextBrowser;
class QToolButton;

// The help pages of one language: a browser with back, forward and a link to
// the contents. Pages are compiled in under ":/help/Zolvek<LangCode>/".
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const AppState& state, QWidget* parent = nullptr);

    // An empty topic shows the contents; an unknown topic too.
    void showTopic(const QString& topic);
    QUrl currentPage() const;

    // The page of a topic in the language the state names.
    static QUrl TopicUrl(const AppState& state, const QString& topic);

private:
    void updateTitle();

    const AppState& state_;
    QTextBrowser* browser_ = nullptr;
};
