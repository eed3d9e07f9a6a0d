/*
 * Keeps one optional window factory per module entry, indexed by ModuleEntryIndex. A second
 * Register for the same entry replaces the first; Has tells whether a factory is set, and Create
 * returns null instead of calling an empty factory.
 */
#include "shell/ModuleCatalog.h"

#include <utility>

void ModuleCatalog::Register(ModuleEntry entry, Factory factory) {
    factories_[static_cast<std::size_t>(ModuleEntryIndex(entry))] = std::move(factory);
}

bool ModuleCatalog::Has(ModuleEntry entry) const {
    return static_cast<bool>(factories_[static_cast<std::size_t>(ModuleEntryIndex(entry))]);
}

std::unique_ptr<QDialog> ModuleCatalog::Create(ModuleEntry entry, AppState& state,
                                               Services& services, QWidget* parent) const {
    if (!Has(entry))
        return nullptr;
    return factories_[static_cast<std::size_t>(ModuleEntryIndex(entry))](state, services, parent);
}
