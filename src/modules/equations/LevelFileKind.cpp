/*
 * Supplies the two level-file kinds of the equation modules, balancing and setting up, each built
 * once as a function-local static on its first call and returned by reference. From a kind it
 * derives its file-dialog filter and the built-in equation list of a level.
 */
#include "modules/equations/LevelFileKind.h"

const LevelFileKind& LevelFileKind::Balancing() {
    static const LevelFileKind kind{QStringLiteral("ErnLevelEditor"), QStringLiteral("ErnData"),
                                    QStringLiteral("Ldata.ern"),      QStringLiteral(".ern"),
                                    EquationModule::Balancing,        63};
    return kind;
}

const LevelFileKind& LevelFileKind::SettingUp() {
    static const LevelFileKind kind{QStringLiteral("EqnLevelEditor"), QStringLiteral("EqnData"),
                                    QStringLiteral("Ldata.eqn"),      QStringLiteral(".eqn"),
                                    EquationModule::SettingUp,        40};
    return kind;
}

const QStringList& LevelFileKind::BuiltInList(int level) const {
    return EquationData::BuiltInLevelList(module, level);
}

// The extension fills the pattern, so the setting-up kind filters on "(*.eqn)" and the balancing
// kind on "(*.ern)".
QString LevelFileKind::FileFilter() const {
    return QStringLiteral("Zolvek data file (*%1)").arg(extension);
}

QString LevelFileKind::NotADataFileMessage() {
    return QStringLiteral("Sorry, can't load, not a correct data file!");
}
