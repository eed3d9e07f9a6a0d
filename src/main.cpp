/*
 * Starts the Zolvek desktop application. It builds the shared state and the services that the
 * windows use, and registers the module windows in the catalog. It then runs the start sequence,
 * reports each unreadable file and each file that could not be saved, and shows the contents
 * window before entering the event loop.
 */
#include "ModuleWindows.h"
#include "app/AppState.h"
#include "app/FileMessages.h"
#include "app/Services.h"
#include "app/StartUp.h"
#include "app/SystemServices.h"
#include "shell/ContentsWindow.h"
#include "shell/ModuleCatalog.h"
#include "ui/ExitWhenShown.h"
#include "ui/WidgetHost.h"

#include <QApplication>
#include <QLocale>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvek"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zolvek.Zolvek"));
    // Closing the last window does not end the program; it ends only through the contents window's
    // quitConfirmed signal.
    QApplication::setQuitOnLastWindowClosed(false);

    AppState state;
    ClockRandom random;
    BusyPause pause;
    SystemDate date;
    WidgetHost host(state, random);
    Services services{random, pause, date, host};

    ModuleCatalog catalog;
    RegisterModuleWindows(catalog);

    QStringList unreadable;
    const QStringList unsaved =
        RunStartSequence(state, DocumentsFolder(), QLocale::system(), &unreadable);
    // These messages appear before the contents window, in the language the start sequence left in
    // the state.
    for (const QString& path : unreadable)
        ShowUnreadableFile(host, state.LangIndex, path);
    for (const QString& path : unsaved)
        ShowSaveFailed(host, state.LangIndex, path);

    ContentsWindow frmZolvek(state, services, catalog);
    // Queued, so quit runs only once control is back in the event loop, after the emitting code
    // has returned.
    QObject::connect(&frmZolvek, &ContentsWindow::quitConfirmed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    ExitWhenShownIfAsked(frmZolvek);
    frmZolvek.show();
    return QApplication::exec();
}
