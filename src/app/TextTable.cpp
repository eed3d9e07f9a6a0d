/*
 * Reads rows from built-in string lists chosen by object, key and language index, and adds French
 * spacing before punctuation. MainText reads the FrmZolvekData table through one static TextTable.
 */
#include "app/TextTable.h"

#include "app/BuiltInData.h"

#include <utility>

TextTable::TextTable(QString object, QString key)
    : object_(std::move(object)), key_(std::move(key)) {}

QString TextTable::text(int langIndex, int row) const {
    const QStringList& rows = BuiltInData::sublist(object_, key_, langIndex);
    // A row outside the list, negative ones included, gives an empty string.
    return row >= 0 && row < rows.size() ? rows.at(row) : QString();
}

int TextTable::rowCount(int langIndex) const {
    return static_cast<int>(BuiltInData::sublist(object_, key_, langIndex).size());
}

QString PunctuationMark(int langIndex, QChar mark) {
    // Only index 1 (French) changes the mark: ':' gets a no-break space before it, and '!', '?'
    // and ';' get a narrow no-break space.
    if (langIndex != 1)
        return QString(mark);
    if (mark == u':')
        return QStringLiteral("\u00a0:");
    if (mark == u'!' || mark == u'?' || mark == u';')
        return QStringLiteral("\u202f") + mark;
    return QString(mark);
}

QString WithoutColon(const QString& caption) {
    QString text = caption;
    // The loop strips any mix of trailing spaces and colons, so a tail like " : " goes entirely.
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == u':'))
        text.chop(1);
    return text;
}

QString MainText(const AppState& state, int row) {
    static const TextTable table(QStringLiteral("FrmZolvekData"));
    return table.text(state, row);
}
