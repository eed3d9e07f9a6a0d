/*
 * Returns a class overview text by language and row, from one table loaded on first call.
 */
#include "app/ClassOverviewText.h"

#include "app/TextTable.h"

namespace ClassOverviewText {

QString Text(int langIndex, int row) {
    static const TextTable table(QStringLiteral("FrmClassOverviewData"));
    return table.text(langIndex, row);
}

} // namespace ClassOverviewText
