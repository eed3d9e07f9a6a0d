#pragma once

#include "app/AppState.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class HelpBrowser;
class QResizeEvent;

// The help pages of one language: a browser with back, forward and a link to
// the contents. Pages are compiled in under ":/help/Zolvek<LangCode>/". The
// window opens wide enough for the widest module picture of its pages, as far
// as the screen's available area allows; pictures wider than the browser are
// scaled down to its width.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const AppState& state, QWidget* parent = nullptr);

    // An empty topic shows the contents; an unknown topic too.
    void showTopic(const QString& topic);
    QUrl currentPage() const;

    // The page of a topic in the language the state names.
    static QUrl TopicUrl(const AppState& state, const QString& topic);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateTitle();
    // The width of the browser's text area left for a picture at the
    // window's width w.
    int PictureRoom(int w) const;

    const AppState& state_;
    HelpBrowser* browser_ = nullptr;
};
