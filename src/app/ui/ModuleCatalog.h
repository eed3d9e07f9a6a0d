#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QWidget;

// The windows the table of contents opens: entries 0..6 are the exercise
// modules (module keys "Elm", "For", "Ern", "Eqn", "Iso", "Sel", "Tip"), entry 7
// the equation checker. An entry without a window is shown disabled.
class ModuleCatalog {
public:
    static constexpr int EntryCount = 8;
    static constexpr int CheckerEntry = 7;

    // Builds the entry's window, ready to be shown modally over parent.
    using Factory = std::function<std::unique_ptr<QDialog>(AppState& state, Services& services,
                                                           QWidget* parent)>;

    void Register(int entry, Factory factory);
    bool Has(int entry) const;
    std::unique_ptr<QDialog> Create(int entry, AppState& state, Services& services,
                                    QWidget* parent) const;

    // The help page shown for a right-click on the entry.
    static QString HelpTopic(int entry);

private:
    std::array<Factory, EntryCount> factories_;
};
