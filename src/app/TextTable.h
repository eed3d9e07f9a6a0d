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

// One of three literals chosen by LangIndex (German, French, English).
inline QString ByLanguage(const AppState& state, const QString& german, const QString& french,
                          const QString& english) {
    return state.LangIndex == 1 ? french : state.LangIndex == 2 ? english : german;
}
