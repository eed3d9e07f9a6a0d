/*
 * Loads the module's built-in lists once into an immutable singleton. These are the equation list
 * of levels 0 to 2, the level-max equation list, and an ion table built column by column.
 * IonTableRow looks formulas up in that table.
 */
#include "modules/reactions/ReactionData.h"

#include "app/BuiltInData.h"
#include "app/NumberText.h"

namespace {

// Object name under which every list of this module is stored in BuiltInData.
const QString Object = QStringLiteral("FrmTipData");

const QStringList& List(const char* key) {
    return BuiltInData::list(Object, QLatin1String(key));
}

// Pairs each equation with the entry at the same index of the type list. QStringList::value yields
// an empty string when the type list is shorter.
QVector<TypedEquation> TypedList(const char* equationKey, const char* typeKey) {
    QVector<TypedEquation> out;
    const QStringList& equations = List(equationKey);
    const QStringList& types = List(typeKey);
    out.reserve(equations.size());
    for (int i = 0; i < equations.size(); ++i)
        out.append(TypedEquation{equations.at(i), IntegerValue(types.value(i))});
    return out;
}

} // namespace

const ReactionData& ReactionData::Get() {
    // Function-local static: built on the first call, and C++ makes that initialisation happen
    // once even with concurrent callers.
    static const ReactionData data;
    return data;
}

ReactionData::ReactionData()
    : equations_(TypedList("LstGleichung", "LstArt")),
      levelMaxEquations_(TypedList("LstLvl3Glch", "LstLvl3Art")) {
    const QStringList& formulas = List("LstLvl3Form");
    ionTable_.reserve(formulas.size());
    // The charge and anion lists are one row shorter than the formula list:
    // the last compound forms no ions and reads empty there.
    for (int i = 0; i < formulas.size(); ++i) {
        // Each column is read with value(i), so a column shorter than the formula list gives empty
        // strings for the missing rows instead of failing.
        DissolvedIons row{formulas.at(i),
                          List("LstLvl3KF").value(i),
                          List("LstLvL3KK").value(i),
                          List("LstLvl3KC").value(i),
                          List("LstLvl3AF").value(i),
                          List("LstLvl3AK").value(i),
                          List("LstLvl3AC").value(i)};
        // Counts are parsed after the row's text columns are filled, because they are read from
        // those columns.
        row.cationCount = IntegerValue(row.cationCountText);
        row.anionCount = IntegerValue(row.anionCountText);
        ionTable_.append(row);
    }
}

int ReactionData::IonTableRow(const QString& formula) const {
    // Linear search with exact string comparison; the first matching row wins.
    for (int i = 0; i < ionTable_.size(); ++i) {
        if (ionTable_.at(i).formula == formula)
            return i;
    }
    return -1;
}
