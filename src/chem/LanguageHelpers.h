#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "chem/ParsedEquation.h"

#include <QString>

// Small helpers that keep assembled sentences grammatical in the three
// languages, and the reaction sentence built from the parsed equation.

// "le "/"l'" (or "Le "/"L'" when capital) before name in French; unchanged in
// the other languages. A capitalised name is lower-cased after the article.
QString FrenchArticle(const AppState& state, const QString& name, bool capital);
// "du " + name or "de l'" + name in French.
QString FrenchDu(const AppState& state, const QString& name);
// "de " + name or "d'" + name in French.
QString FrenchDe(const AppState& state, const QString& name);
// The German dative adjective ending: "r" before the first blank of a
// multi-word name ("Schweflige Säure" -> "Schwefliger Säure").
QString GermanDative(const QString& name);
// "" for 1, otherwise "en" in German and "s" in French and English.
QString PluralSuffix(const AppState& state, int count);
QString CapitalizeFirst(const QString& text);
QString LowercaseFirst(const QString& text);
// text cut to width (the caller's variable keeps the cut text) or padded with
// blanks to width.
QString PadRight(QString& text, int width);
// Field n (from 1) of a comma-separated record; empty when there is none.
QString CsvField(const QString& record, int n);

// "Water is obtained by the reaction of hydrogen with oxygen." in the current
// language, from the names of the parsed equation; one of two phrasings drawn
// with equal likelihood.
QString DescribeReaction(const ParsedEquation& eq, const AppState& state, RandomSource& random);
