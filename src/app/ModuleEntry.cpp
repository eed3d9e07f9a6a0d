/*
 * Maps each module entry to the key that tags its options and scores and to the name of its help
 * page, by a switch on the enum. The strings are the same as the key and helpTopic columns of
 * ModuleTable.
 */
#include "app/ModuleEntry.h"

QString ModuleKey(ModuleEntry entry) {
    switch (entry) {
    case ModuleEntry::Elements:
        return QStringLiteral("Elm");
    case ModuleEntry::Formulas:
        return QStringLiteral("For");
    case ModuleEntry::Balancing:
        return QStringLiteral("Ern");
    case ModuleEntry::Equations:
        return QStringLiteral("Eqn");
    case ModuleEntry::Atoms:
        return QStringLiteral("Iso");
    case ModuleEntry::Ions:
        return QStringLiteral("Sel");
    case ModuleEntry::Reactions:
        return QStringLiteral("Tip");
    case ModuleEntry::Checker:
        // The checker has no score table, so it leaves the switch and gets the empty key below.
        break;
    }
    return {};
}

QString ModuleHelpTopic(ModuleEntry entry) {
    switch (entry) {
    case ModuleEntry::Elements:
        return QStringLiteral("elements");
    case ModuleEntry::Formulas:
        return QStringLiteral("formulas");
    case ModuleEntry::Balancing:
        return QStringLiteral("balancing");
    case ModuleEntry::Equations:
        return QStringLiteral("equations");
    case ModuleEntry::Atoms:
        return QStringLiteral("atoms");
    case ModuleEntry::Ions:
        return QStringLiteral("ions");
    case ModuleEntry::Reactions:
        return QStringLiteral("reactions");
    case ModuleEntry::Checker:
        return QStringLiteral("checker");
    }
    // Every enumerator returns above, so this is reached only by a value cast from an int outside
    // the enum.
    return {};
}
