#include "app/AppState.h"
#include "app/FileMessages.h"
#include "app/Services.h"
#include "app/StartUp.h"
#include "app/SystemServices.h"
#include "chem/ui/EquationCheckerWindow.h"
#include "modules/atoms/ui/AtomsWindow.h"
#include "modules/elements/ui/ElementsWindow.h"
#include "modules/equations/ui/BalancingWindow.h"
#include "modules/equations/ui/EquationSetupWindow.h"
#include "modules/formulas/ui/FormulasWindow.h"
#include "modules/ions/ui/IonsWindow.h"
#include "modules/reactions/ui/ReactionTypesWindow.h"
#include "shell/ContentsWindow.h"
#include "shell/ModuleCatalog.h"
#include "ui/ExitWhenShown.h"
#include "ui/WidgetHost.h"

#include <QApplication>
#include <QLocale>

#include <memory>

// Each exercise window is registered here; an entry without one stays disabled.
namespace {

void RegisterModules(ModuleCatalog& catalog) {
    // The level editors keep what they show from one module window to the next.
    auto elmEditor = std::make_shared<ElementEditorMemory>();
    catalog.Register(ModuleEntry::Elements,
                     [elmEditor](AppState& state, Services& services,
                                 QWidget* parent) -> std::unique_ptr<QDialog> {
                         return std::make_unique<ElementsWindow>(state, services, parent,
                                                                 elmEditor);
                     });
    // The formula working lists and their editor's marks last for the whole
    // run. They are built from the compound tables when the module first
    // opens, not while the program starts.
    auto forMemory = std::make_shared<std::shared_ptr<FormulaEditorMemory>>();
    catalog.Register(ModuleEntry::Formulas,
                     [forMemory](AppState& state, Services& services,
                                 QWidget* parent) -> std::unique_ptr<QDialog> {
                         if (*forMemory == nullptr)
                             *forMemory = std::make_shared<FormulaEditorMemory>();
                         return std::make_unique<FormulasWindow>(state, services, parent,
                                                                 *forMemory);
                     });
    auto ernEditor = std::make_shared<EquationLevelEditorMemory>();
    catalog.Register(ModuleEntry::Balancing,
                     [ernEditor](AppState& state, Services& services,
                                 QWidget* parent) -> std::unique_ptr<QDialog> {
                         return std::make_unique<BalancingWindow>(state, services, parent,
                                                                  ernEditor);
                     });
    auto eqnEditor = std::make_shared<EquationLevelEditorMemory>();
    catalog.Register(ModuleEntry::Equations,
                     [eqnEditor](AppState& state, Services& services,
                                 QWidget* parent) -> std::unique_ptr<QDialog> {
                         return std::make_unique<EquationSetupWindow>(state, services, parent,
                                                                      eqnEditor);
                     });
    catalog.Register(
        ModuleEntry::Atoms,
        [](AppState& state, Services& services, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<AtomsWindow>(state, services, parent);
        });
    catalog.Register(
        ModuleEntry::Ions,
        [](AppState& state, Services& services, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<IonsWindow>(state, services, parent);
        });
    catalog.Register(
        ModuleEntry::Reactions,
        [](AppState& state, Services& services, QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<ReactionTypesWindow>(state, services, parent);
        });
    // The checker keeps its text and equation from one opening to the next.
    auto checker = std::make_shared<CheckerMemory>();
    catalog.Register(ModuleEntry::Checker,
                     [checker](AppState& state, Services& services,
                               QWidget* parent) -> std::unique_ptr<QDialog> {
                         return std::make_unique<EquationCheckerWindow>(state, services, *checker,
                                                                        parent);
                     });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvek"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zolvek.Zolvek"));
    QApplication::setQuitOnLastWindowClosed(false);

    AppState state;
    ClockRandom random;
    BusyPause pause;
    SystemDate date;
    WidgetHost host(state, random);
    Services services{random, pause, date, host};

    ModuleCatalog catalog;
    RegisterModules(catalog);

    QStringList unreadable;
    const QStringList unsaved =
        RunStartSequence(state, DocumentsFolder(), QLocale::system(), &unreadable);
    for (const QString& path : unreadable)
        ShowUnreadableFile(host, state.LangIndex, path);
    for (const QString& path : unsaved)
        ShowSaveFailed(host, state.LangIndex, path);

    ContentsWindow frmZolvek(state, services, catalog);
    QObject::connect(&frmZolvek, &ContentsWindow::quitConfirmed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    ExitWhenShownIfAsked(frmZolvek);
    frmZolvek.show();
    return QApplication::exec();
}
