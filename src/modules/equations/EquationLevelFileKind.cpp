/*
 * Each module's kind is a function-local static built on first use and living for the whole run,
 * so ActiveLevelLists can hold a reference to it.
 */
#include "modules/equations/EquationLevelFileKind.h"

const EquationLevelFileKind& EquationLevelFileKind::Balancing() {
    static const EquationLevelFileKind kind{
        QStringLiteral("ErnLevelEditor"), QStringLiteral("ErnData"), QStringLiteral("Ldata.ern"),
        QStringLiteral(".ern"),           EquationModule::Balancing, 63};
    return kind;
}

const EquationLevelFileKind& EquationLevelFileKind::SettingUp() {
    static const EquationLevelFileKind kind{
        QStringLiteral("EqnLevelEditor"), QStringLiteral("EqnData"), QStringLiteral("Ldata.eqn"),
        QStringLiteral(".eqn"),           EquationModule::SettingUp, 40};
    return kind;
}

// Forwards to the built-in list that EquationData keeps for this kind's module.
const QStringList& EquationLevelFileKind::BuiltInList(int level) const {
    return EquationData::BuiltInLevelList(module, level);
}
