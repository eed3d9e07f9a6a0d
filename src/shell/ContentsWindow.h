#pragma once

#include "app/AppState.h"
#include "app/ModuleEntry.h"
#include "app/Services.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class LanguageDialog;
class ModuleCatalog;
class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QSessionManager;

// The table of contents: the seven exercise modules and the equation checker,
// the File and Help menus. It asks before the program ends.
class ContentsWindow : public QMainWindow {
    Q_OBJECT
public:
    ContentsWindow(AppState& state, Services& services, const ModuleCatalog& catalog,
                   QWidget* parent = nullptr);

    // Writes every caption in the current language.
    void LocaliseMainMenu();

    // Opens the language dialog (mnuLanguage).
    LanguageDialog* ShowLanguageDialog();

signals:
    // The user confirmed the quit question: the program ends.
    void quitConfirmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Look { Normal, Hover, Pressed };

    void SetLook(int i, Look look);
    void ResetAll(int except = -1);
    int EntryIndex(const QObject* object) const;
    bool ConfirmQuit();
    // Saves the changes that wait; when that fails, the user decides. False
    // when the user closed the question: the program stays open.
    bool SaveBeforeQuit();
    // The session manager ends the session: the changes that wait are saved,
    // or the user decides if they can be asked.
    void CommitData(QSessionManager& manager);
    bool KeyboardEvent(int i, QEvent* event);
    // Opens the module of entry i with a fresh count of exercises.
    void Open(int i);
    void Dispatch(int i);
    void FixSize();

    AppState& state_;
    Services& services_;
    const ModuleCatalog& catalog_;

    QMenu* mnuFile_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuLanguage_ = nullptr;
    QAction* mnuClassOverview_ = nullptr;
    QAction* mnuQuit_ = nullptr;
    QAction* mnuHelpfiles_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QGroupBox* fraTdM_ = nullptr;
    std::array<QLabel*, ModuleEntryCount> lblchx_{};
    std::array<Look, ModuleEntryCount> looks_{};
    QPointer<LanguageDialog> language_;
    bool quitting_ = false;
};
