/*
 * Registers one window factory for each module entry; the catalogue later calls a factory with the
 * program state, the services and a parent widget to get that module's dialog. Factories for
 * Elements, Formulas, Balancing, Equations and Checker capture a shared memory object made here,
 * so every window opened from the same factory is handed the same object and finds what the
 * previous window left in it. The Atoms, Ions and Reactions factories capture nothing, so each of
 * their windows starts fresh.
 */
#include "ModuleWindows.h"

#include "chem/ui/EquationCheckerWindow.h"
#include "modules/atoms/ui/AtomsWindow.h"
#include "modules/elements/ui/ElementsWindow.h"
#include "modules/equations/ui/BalancingWindow.h"
#include "modules/equations/ui/EquationSetupWindow.h"
#include "modules/formulas/ui/FormulasWindow.h"
#include "modules/ions/ui/IonsWindow.h"
#include "modules/reactions/ui/ReactionTypesWindow.h"

#include <memory>

void RegisterModuleWindows(ModuleCatalog& catalog) {
    // The level editors keep what they show from one module window to the next.
    auto elmEditor = std::make_shared<ElementEditorMemory>();
    // The lambda holds its own copy of the shared pointer, so the memory lives as long as the
    // catalogue keeps the factory, whether or not a window is open.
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
    // Balancing and setting-up get separate memories, so one editor's state never shows in the
    // other.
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
    // No capture: nothing of this window is kept once it closes.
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
                         // The checker takes its memory by reference, and as the third argument
                         // rather than the last; the reference stays valid because the lambda
                         // keeps the shared pointer.
                         return std::make_unique<EquationCheckerWindow>(state, services, *checker,
                                                                        parent);
                     });
}
