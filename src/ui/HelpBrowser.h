#pragma once

#include <QTextBrowser>

// The browser of the help window. A picture wider than the room the window
// gives it is scaled down to that width when its page is loaded, so no page
// starts with a horizontal scroll bar, whatever the screen.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The widest a picture may be shown, in pixels; 0: no limit.
    void setPictureWidthLimit(int width) { pictureWidthLimit_ = width; }
    int pictureWidthLimit() const { return pictureWidthLimit_; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    int pictureWidthLimit_ = 0;
};
