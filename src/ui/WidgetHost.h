#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QPointer>

class HelpWindow;
class QWidget;

// The host of the running program: real message boxes, file dialogs, the
// exercise message box and the help window. Dialogs open over the window
// that is in front at the moment of the call.
class WidgetHost : public Host {
public:
    WidgetHost(AppState& state, RandomSource& random);
    ~WidgetHost() override;

    int showRtfMessage(bool skipButton, bool approving, int top, const QString& text,
                       const QString& title) override;
    void showMessage(const QString& text, const QString& title, MessageIcon icon) override;
    bool askOkCancel(const QString& text, const QString& title, MessageIcon icon) override;
    int askChoice(const QString& text, const QString& title, MessageIcon icon,
                  const QStringList& answers) override;
    QString openFileName(const QString& title, const QString& filter,
                         const QString& startFolder) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& startFolder) override;
    QString saveFileNameAndFilter(const QString& title, const QString& filter,
                                  const QString& startFolder, int& chosenFilter) override;
    void showHelp(const QString& topic) override;

    // The help window while it is open.
    HelpWindow* helpWindow() const;

    // "Name (*.ext)|*.ext|..." filters become Qt's "Name (*.ext);;...".
    static QString QtFilter(const QString& filter);

private:
    static QWidget* DialogParent();

    AppState& state_;
    RandomSource& random_;
    QPointer<HelpWindow> help_;
};
