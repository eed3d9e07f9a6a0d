/*
 * Holds one window factory per table-of-contents entry in a fixed array indexed by entry number,
 * and names a help topic for each entry. Register fills a slot, Has tests it and Create calls it
 * only after Has passes, so an out-of-range or unfilled entry yields null or an empty text instead
 * of an error.
 */
#include "app/ui/ModuleCatalog.h"

#include <utility>

// Registering the same entry twice keeps the later factory.
void ModuleCatalog::Register(int entry, Factory factory) {
    if (entry >= 0 && entry < EntryCount)
        factories_[static_cast<std::size_t>(entry)] = std::move(factory);
}

bool ModuleCatalog::Has(int entry) const {
    return entry >= 0 && entry < EntryCount &&
           static_cast<bool>(factories_[static_cast<std::size_t>(entry)]);
}

std::unique_ptr<QDialog> ModuleCatalog::Create(int entry, AppState& state, Services& services,
                                               QWidget* parent) const {
    if (!Has(entry))
        return nullptr;
    return factories_[static_cast<std::size_t>(entry)](state, services, parent);
}

QString ModuleCatalog::HelpTopic(int entry) {
    static const std::array<QLatin1StringView, EntryCount> topics = {
        QLatin1StringView("elements"),  QLatin1StringView("formulas"),
        QLatin1StringView("balancing"), QLatin1StringView("equations"),
        QLatin1StringView("atoms"),     QLatin1StringView("ions"),
        QLatin1StringView("reactions"), QLatin1StringView("checker")};
    if (entry < 0 || entry >= EntryCount)
        return {};
    return topics[static_cast<std::size_t>(entry)];
}
