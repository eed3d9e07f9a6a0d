/*
 * Returns the practice texts from the FrmPracticeData table, which is built once, at the first
 * call.
 */
#include "app/PracticeText.h"

#include "app/TextTable.h"

namespace PracticeText {

QString Text(int langIndex, int row) {
    static const TextTable table(QStringLiteral("FrmPracticeData"));
    return table.text(langIndex, row);
}

} // namespace PracticeText
