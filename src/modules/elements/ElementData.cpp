/*
 * Reads the named built-in lists and the text table of the module's data object, plus the grid
 * order list of the level editor's object. Symbol and former-mass lookups scan their lists
 * linearly.
 */
#include "modules/elements/ElementData.h"

#include "app/BuiltInData.h"
#include "app/TextTable.h"
#include "modules/elements/ElementRecord.h"

namespace ElementData {

namespace {
const QString DataObject = QStringLiteral("FrmElmData");
} // namespace

const QStringList& AllData() {
    return BuiltInData::list(DataObject, QStringLiteral("LstAllData"));
}

const QStringList& DefaultLevels() {
    return BuiltInData::list(DataObject, QStringLiteral("LstLevel"));
}

const QStringList& GridOrder() {
    return BuiltInData::list(QStringLiteral("ElmLevelEditor"), QStringLiteral("LstAllElmts"));
}

QString Text(const AppState& state, int row) {
    // The text table is built once, on the first call, and then reused for every row.
    static const TextTable table(DataObject);
    return table.text(state, row);
}

int RowOfSymbol(const QString& symbol) {
    const QStringList& rows = AllData();
    for (int i = 0; i < rows.size(); ++i)
        if (RecordField(rows.at(i), 1) == symbol)
            return i;
    return -1;
}

int FormerMassNumber(const QString& symbol) {
    // "Cu,64": the symbol, then the mass number the table held before.
    for (const QString& entry : BuiltInData::list(DataObject, QStringLiteral("LstFormerMassNumbers"))) {
        // For example, "Cu,64" gives comma 2, left "Cu" and mid "64", so the result is 64. An
        // element with no entry falls through to 0.
        const qsizetype comma = entry.indexOf(u',');
        if (entry.left(comma) == symbol)
            return entry.mid(comma + 1).toInt();
    }
    return 0;
}

QString MendedRecord(const QString& record) {
    return BuiltInData::MendedRecord(DataObject, record);
}

} // namespace ElementData
