/*
 * Turns the input box's text into the blank-separated notation in fixed steps. Blanks are removed
 * and the arrow is required. Unwanted characters are dropped, trailing "+" and empty brackets
 * removed, and brackets checked. The text is then cut into reactant and product terms. Each step
 * that finds a problem returns at once with its message, leaving normalised empty; the rules
 * decide whether the dot survives and whether term counts are limited.
 */
#include "chem/EquationCheckerText.h"
#include "chem/EquationData.h"
#include "chem/EquationRows.h"

#include "app/TextTable.h"

namespace EquationCheckerText {

namespace {

const QString Arrow = QStringLiteral("->");

// ASCII only: accented or full-width letters and digits are dropped by SelectCharacters.
bool IsLetterOrDigit(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// A term's formula begins at its first capital or "("; anything before it is the coefficient.
bool StartsFormula(QChar c) {
    return (c >= u'A' && c <= u'Z') || c == u'(';
}

qsizetype FormulaStart(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (StartsFormula(text.at(i)))
            return i;
    }
    return -1;
}

// A term as the normalised text writes it: the coefficient characters (if
// any) and one blank, then the formula.
QString Term(const QString& text, qsizetype start, qsizetype formulaStart, qsizetype end) {
    // For "2H2" this gives "2 H2"; "O2" without coefficient characters stays "O2".
    const QString coefficient = text.mid(start, formulaStart - start);
    const QString formula = text.mid(formulaStart, end - formulaStart);
    return coefficient.isEmpty() ? formula : coefficient + u' ' + formula;
}

} // namespace

QString ArrowMessage(const AppState& state) {
    return ByLanguage(state,
                      QStringLiteral("Edukte und Produkte mit Hilfe eines Pfeils trennen:\n"
                                     "Edukte -> Produkte"),
                      QStringLiteral("Séparer les réactifs et les produits par une flèche\u00a0:\n"
                                     "Réactifs -> Produits"),
                      QStringLiteral("Please separate reactants and products by an arrow:\n"
                                     "Reactants -> Products"));
}

QString SelectCharacters(const QString& text, bool keepDots) {
    QString kept;
    kept.reserve(text.size());
    // Only the first "->" is kept as the arrow; a later one vanishes, since neither "-" nor ">" is
    // kept on its own.
    const qsizetype arrow = text.indexOf(Arrow);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == arrow) {
            kept += Arrow;
            // Together with the loop's own step this skips both arrow characters.
            ++i;
            continue;
        }
        const QChar c = text.at(i);
        if (IsLetterOrDigit(c) || c == u'(' || c == u')' || c == u'+' || (keepDots && c == u'.'))
            kept += c;
    }
    return kept;
}

QString RemoveEmptyParts(const QString& text) {
    QString trimmed = text;
    while (trimmed.endsWith(u'+'))
        trimmed.chop(1);
    // Removing "()" until none is left, in one pass: a ")" that closes the
    // "(" just kept cancels it, so "(())" goes as a whole, as it would by
    // repeated removal, without the quadratic time on a long pasted text.
    QString result;
    result.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c == u')' && result.endsWith(u'('))
            result.chop(1);
        else
            result += c;
    }
    return result;
}

QString BracketMessage(const AppState& state, const QString& text) {
    const QString notCorrect =
        ByLanguage(state, QStringLiteral("Klammer nicht richtig geöffnet oder geschlossen!"),
                   QStringLiteral("Une parenthèse n'est pas correctement ouverte ou fermée\u202f!"),
                   QStringLiteral("Bracket not opened or closed correctly!"));
    const QString closedNotOpened =
        ByLanguage(state, QStringLiteral("Klammer geschlossen, aber nicht geöffnet!"),
                   QStringLiteral("Parenthèse fermée mais pas ouverte\u202f!"),
                   QStringLiteral("Bracket closed but not opened!"));
    int open = 0;
    int close = 0;
    for (const QChar c : text) {
        // Checked before the counts change, so a "+" or the "-" of the arrow while a bracket is
        // open, as in "(H+O)", is reported first.
        if ((c == u'+' || c == u'-') && open > close)
            return notCorrect;
        if (c == u'(')
            ++open;
        else if (c == u')')
            ++close;
        // "H)2(" fails here at the ")" before any "(" has been seen.
        if (close > open)
            return closedNotOpened;
        // A second "(" before the first one closes counts as nesting, as in "((OH)2)".
        if (open - close > 1) {
            return ByLanguage(
                state, QStringLiteral("Verschachtelung von Klammern ist nicht erlaubt!"),
                QStringLiteral("Des parenthèses dans des parenthèses sont prohibées\u202f!"),
                QStringLiteral("Nested brackets are not allowed!"));
        }
    }
    if (open > close) {
        return ByLanguage(state, QStringLiteral("Klammer geöffnet, aber nicht geschlossen!"),
                          QStringLiteral("Parenthèse ouverte mais pas fermée\u202f!"),
                          QStringLiteral("Bracket opened but not closed!"));
    }
    return {};
}

CheckerTextResult Normalise(const AppState& state, const QString& raw,
                            const NormaliseRules& rules) {
    CheckerTextResult result;
    QString text = raw;
    text.remove(u' ');
    // Checked after the blanks are gone, so an arrow typed as "- >" still counts.
    if (!text.contains(Arrow)) {
        result.messages << ArrowMessage(state);
        return result;
    }
    // Dots survive only when the rules keep hydrate dots.
    text = RemoveEmptyParts(SelectCharacters(text, rules.hydrateDots));
    const QString bracket = BracketMessage(state, text);
    if (!bracket.isEmpty()) {
        result.messages << bracket;
        return result;
    }

    // From here on, a return without a message means the text could not be split into terms.
    result.end = CheckerTextResult::End::Failed;
    const qsizetype arrow = text.indexOf(Arrow);
    if (arrow < 0)
        return result;

    // Reactants: each runs to the next "+" or to the arrow, whichever comes first.
    QStringList reactants;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = FormulaStart(text, pos);
        // The next formula lying past the arrow means the reactant term at hand has none, e.g.
        // "2->H2O".
        if (start < 0 || start > arrow)
            return result; // a term without a formula
        const qsizetype plus = text.indexOf(u'+', start);
        const bool last = plus < 0 || plus > arrow;
        reactants << Term(text, pos, start, last ? arrow : plus);
        if (last)
            break;
        // Checked only when another "+" follows, so four reactants pass and a fifth rejects the
        // text with the message: "A+B+C+D+E->F" stops after D.
        if (rules.termLimits && reactants.size() == 4) {
            result.messages << EquationData::Text(state, EquationRow::TooManyReactants);
            return result;
        }
        pos = plus + 1;
    }

    QStringList products;
    pos = arrow + Arrow.size();
    for (;;) {
        const qsizetype start = FormulaStart(text, pos);
        // A product term with no formula, as in "H2->2", fails the text.
        if (start < 0)
            return result;
        const qsizetype plus = text.indexOf(u'+', start);
        // When four products are held and the term at hand is followed by a "+", it and every
        // later product are left out with the message, and the products read so far are still
        // normalised.
        if (rules.termLimits && plus >= 0 && products.size() == 4) {
            result.messages << EquationData::Text(state, EquationRow::TooManyProducts);
            result.productsDropped = true;
            break;
        }
        products << Term(text, pos, start, plus < 0 ? text.size() : plus);
        if (plus < 0)
            break;
        pos = plus + 1;
    }

    result.end = CheckerTextResult::End::Normalised;
    // Terms are joined with " + " around " -> ", e.g. "Ca(OH)2+CO2->CaCO3+H2O" becomes "Ca(OH)2 +
    // CO2 -> CaCO3 + H2O".
    result.normalised = reactants.join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
                        products.join(QStringLiteral(" + "));
    return result;
}

} // namespace EquationCheckerText
