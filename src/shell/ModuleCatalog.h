#pragma once

#include "app/AppState.h"
#include "app/ModuleEntry.h"
#include "app/Services.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QWidget;

// The windows the table of contents opens, one per entry. An entry without a
// window is shown disabled.
class ModuleCatalog {
public:
    static constexpr int EntryCount = ModuleEntryCount;

    // Builds the entry's window, ready to be shown modally over parent.
    using Factory = std::function<std::unique_ptr<QDialog>(AppState& state, Services& services,
                                                           QWidget* parent)>;

    void Register(ModuleEntry entry, Factory factory);
    bool Has(ModuleEntry entry) const;
    std::unique_ptr<QDialog> Create(ModuleEntry entry, AppState& state, Services& services,
                                    QWidget* parent) const;

private:
    std::array<Factory, EntryCount> factories_;
};
