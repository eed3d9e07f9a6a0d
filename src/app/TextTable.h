#pragma once

#include "app/AppState.h"

#include <QString>

// A text table of a data object: the same rows in German, French and English.
// text(n) is row n in the language of LangIndex.
class TextTable {
public:
    // object: the data object ("FrmZolvekData", "FrmElmData", ...);
    // key: the table's list name ("LstRtext", or "Rtext" on FrmSelData).
    TextTable(QString object, QString key = QStringLiteral("LstRtext"));

    QString text(int langIndex, int row) const;
    QString text(const AppState& state, int row) const { return text(state.LangIndex, row); }
    int rowCount(int langIndex) const;

private:
    QString object_;
    QString key_;
};

// The application table of FrmZolvekData ("main row n").
QString MainText(const AppState& state, int row);

// A punctuation mark as the language of langIndex sets it after a word:
// French puts a narrow no-break space before ! ? ; and a no-break space
// before :, German and English nothing. Texts that end in a name and leave
// the mark to the code take it from here.
QString PunctuationMark(int langIndex, QChar mark);
inline QString PunctuationMark(const AppState& state, QChar mark) {
    return PunctuationMark(state.LangIndex, mark);
}

// A caption without its closing colon and the space before it ("Nom\u00a0:"
// -> "Nom"), as an accessible name or a button says it.
QString WithoutColon(const QString& caption);

// One of three literals chosen by LangIndex (German, French, English).
inline QString ByLanguage(const AppState& state, const QString& german, const QString& french,
                          const QString& english) {
    return state.LangIndex == 1 ? french : state.LangIndex == 2 ? english : german;
}
