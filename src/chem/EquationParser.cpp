/*
 * Turns equation text into a ParsedEquation in stages. The text is split on single blanks, and
 * terms are read into reactant slots up to the arrow and into product slots after it. Each formula
 * is then scanned into element symbols with their atom counts, and both sides are checked against
 * their element limits on a copy. Names are filled in last, from the compound table. ParseEquation
 * runs all of this on a working copy and assigns it back only on success, so refused text leaves
 * both eq and the caller's text unchanged. CollectReactantElements must run before CountAtoms,
 * which totals atoms for each reactant element using TrialCoefficients.
 */
#include "chem/EquationParser.h"
#include "chem/EquationData.h"

#include "app/NumberText.h"
#include "chem/FormulaChars.h"

#include <algorithm>
#include <climits>

namespace {

const QString kPlus = QStringLiteral("+");
const QString kArrow = QStringLiteral("->");

using FormulaChars::At;
using FormulaChars::IsDigit;
using FormulaChars::IsLower;
using FormulaChars::IsUpper;

// Numeric value of one character: its digit, else 0 ("0" itself is 0 too).
int DigitValue(QChar c) {
    // Example: '7' gives 7 and 'a' gives 0, so callers treat 0 as "no count here".
    return IsDigit(c) ? c.unicode() - u'0' : 0;
}

// Reads one term (optional coefficient, then formula) starting at token i.
// Returns the index after the term, or -1 when the formula is missing.
qsizetype ReadTerm(const QStringList& tokens, qsizetype i, int slot, ParsedEquation& eq,
                   ParseError& error) {
    // A token with a nonzero value is a coefficient, and the formula follows in the next token.
    // Otherwise the token itself is the formula, with coefficient 1. Example: "2 H2" stores 2 and
    // H2 and returns i + 2, while "O2" stores 1 and O2 and returns i + 1.
    const double value = NumberValue(tokens[i]);
    if (value != 0) {
        const long long coefficient = RoundHalfEven(value);
        // The rounded coefficient must lie in -32768..32767.
        if (coefficient > SHRT_MAX || coefficient < SHRT_MIN) {
            error = ParseError::CoefficientOutOfRange;
            return -1;
        }
        // A coefficient that is the last token, or that is followed by an arrow or a plus, has no
        // formula.
        if (i + 1 >= tokens.size() || tokens[i + 1] == kArrow || tokens[i + 1] == kPlus) {
            error = ParseError::MissingFormula;
            return -1;
        }
        eq.Coefficients[slot] = static_cast<int>(coefficient);
        eq.Formulas[slot] = tokens[i + 1];
        return i + 2;
    }
    eq.Coefficients[slot] = 1;
    eq.Formulas[slot] = tokens[i];
    return i + 1;
}

bool BracketsBalanced(const QString& formula) {
    // Example: "Ca(OH)2" ends at depth 0. ")(" fails at its first character, because depth drops
    // below zero before the "(" is seen.
    int depth = 0;
    for (QChar c : formula) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

ParseError Record(ParsedEquation& eq, int k, const QString& symbol, int count) {
    // SymbolCounts[k] is both the number of slots used and the next free slot of formula k. Each
    // occurrence takes its own slot, so "CH3COOH" uses six slots: C, H, C, O, O, H.
    int& used = eq.SymbolCounts[k];
    if (used >= ParsedEquation::MaxSlots)
        return ParseError::TooManySymbols;
    eq.ElementSymbols[k][used] = symbol;
    eq.AtomCounts[k][used] = count;
    ++used;
    return ParseError::None;
}

ParseError ScanFormula(ParsedEquation& eq, int k) {
    const QString s = eq.Formulas[k] + u' ';
    if (!BracketsBalanced(eq.Formulas[k]))
        return ParseError::UnbalancedBracket;
    qsizetype j = 0;
    while (j < s.size()) {
        const QChar c = s[j];
        // Example: "C12H22O11" records C with 12, H with 22 and O with 11. A symbol with no digit
        // after it keeps the count 1.
        if (c != u'(' && IsUpper(c)) {
            const bool twoLetters = IsLower(At(s, j + 1));
            const QString symbol = s.mid(j, twoLetters ? 2 : 1);
            const qsizetype first = j + (twoLetters ? 2 : 1);
            int count = 1;
            j = first;
            if (DigitValue(At(s, first)) != 0) {
                if (IsDigit(At(s, first + 1))) {
                    count = DigitValue(At(s, first)) * 10 + DigitValue(At(s, first + 1));
                    j = first + 2;
                } else {
                    count = DigitValue(At(s, first));
                    j = first + 1;
                }
            }
            if (const ParseError e = Record(eq, k, symbol, count); e != ParseError::None)
                return e;
        } else if (c == u'(') {
            // Example: in "Ca(NO3)2" the multiplier is the 2 after ")". N is recorded with 2, and
            // O with 2 × 3 = 6.
            const qsizetype e = s.indexOf(u')', j + 1);
            if (e < 0)
                return ParseError::UnbalancedBracket;
            const int multiplier = DigitValue(At(s, e + 1));
            for (qsizetype q = j + 1; q < e; ++q) {
                if (!IsUpper(s[q]))
                    continue;
                ParseError err;
                if (IsLower(At(s, q + 1))) {
                    err = Record(eq, k, s.mid(q, 2), multiplier);
                } else {
                    const int d = DigitValue(At(s, q + 1));
                    err = Record(eq, k, s.mid(q, 1), d != 0 ? multiplier * d : multiplier);
                }
                if (err != ParseError::None)
                    return err;
            }
            // Skips the closing bracket and the one character after it that held the multiplier.
            j = e + 2;
        } else {
            ++j;
        }
    }
    return ParseError::None;
}

// The distinct symbols of formulas [from, to) in order of first appearance.
ParseError CollectSide(const ParsedEquation& eq, int from, int to, int maxDistinct,
                       std::array<QString, ParsedEquation::MaxSideElements>& out, int& last) {
    // Counts every slot on the side against MaxSideOccurrences, but counts each symbol only once
    // against maxDistinct. When the side has no symbols, last becomes -1.
    QStringList distinct;
    int occurrences = 0;
    for (int k = from; k < to; ++k) {
        for (int s = 0; s < eq.SymbolCounts[k]; ++s) {
            if (++occurrences > ParsedEquation::MaxSideOccurrences)
                return ParseError::TooManySideOccurrences;
            if (!distinct.contains(eq.ElementSymbols[k][s]))
                distinct.append(eq.ElementSymbols[k][s]);
        }
    }
    if (distinct.size() > maxDistinct)
        return ParseError::TooManySideElements;
    // The old symbols are cleared first, so nothing from an earlier, longer side is left behind
    // the new ones.
    for (QString& e : out)
        e.clear();
    for (int i = 0; i < distinct.size(); ++i)
        out[i] = distinct[i];
    last = static_cast<int>(distinct.size()) - 1;
    return ParseError::None;
}

// text arrives as a copy, so chopping the "x" here does not reach the caller. ParseEquation chops
// the caller's text only once the parse succeeds.
ParseError ParseInto(QString text, ParsedEquation& eq, const CompoundNames& names) {
    eq.AltNameFlag = 0;
    if (text.endsWith(u'x')) {
        text.chop(1);
        eq.AltNameFlag = 1;
    }
    // Example: "2 H2 + O2 -> 2 H2O" gives 8 tokens, so 7 blanks. A double blank adds an empty
    // token.
    const QStringList tokens = text.split(u' ');
    if (tokens.size() - 1 > ParsedEquation::MaxBlanks)
        return ParseError::TooManyBlanks;

    ParseError error = ParseError::None;
    int r = 0;
    qsizetype i = 0;
    // Reads reactant terms and steps over "+" tokens until the token at i is the arrow. Running
    // past the last token is caught at the start of the next pass as NoArrow.
    do {
        if (i >= tokens.size())
            return ParseError::NoArrow;
        if (tokens[i] != kPlus) {
            if (tokens[i] == kArrow && i > 0)
                return ParseError::MissingFormula;
            if (r >= ParsedEquation::MaxFormulas)
                return ParseError::TooManyFormulas;
            i = ReadTerm(tokens, i, r, eq, error);
            if (i < 0)
                return error;
            ++r;
        } else {
            ++i;
        }
    } while (i >= tokens.size() || tokens[i] != kArrow);
    // Example: "+ -> H2O" reaches the arrow without reading a term.
    if (r == 0)
        return ParseError::MissingFormula;

    int p = 0;
    // Steps past the arrow. An arrow that is the last token leaves no product.
    i += 1;
    if (i >= tokens.size())
        return ParseError::MissingFormula;
    for (;;) {
        qsizetype n;
        if (tokens[i] != kPlus) {
            if (tokens[i] == kArrow)
                return ParseError::MissingFormula;
            if (r + p >= ParsedEquation::MaxFormulas)
                return ParseError::TooManyFormulas;
            n = ReadTerm(tokens, i, r + p, eq, error);
            if (n < 0)
                return error;
            ++p;
        } else {
            n = i + 1;
        }
        // Stop when no token n exists, or only a trailing blank precedes the end.
        if (n >= tokens.size() || (n == tokens.size() - 1 && tokens[n].isEmpty()))
            break;
        i = n;
    }
    if (p == 0)
        return ParseError::MissingFormula;
    eq.ReactantCount = r;
    eq.ProductCount = p;

    // Record appends from SymbolCounts[k], and work starts as a copy of the caller's eq, so the
    // counts of an earlier parse must be cleared first.
    eq.SymbolCounts.fill(0);
    int sideOccurrences[2] = {0, 0};
    for (int k = 0; k < r + p; ++k) {
        if (const ParseError e = ScanFormula(eq, k); e != ParseError::None)
            return e;
        // Counts the slots on each side: reactants are slots 0..r-1, products are the rest.
        sideOccurrences[k < r ? 0 : 1] += eq.SymbolCounts[k];
    }
    if (sideOccurrences[0] > ParsedEquation::MaxSideOccurrences ||
        sideOccurrences[1] > ParsedEquation::MaxSideOccurrences)
        return ParseError::TooManySideOccurrences;
    // Both sides must fit their element arrays; the reactant side also its atom lines.
    ParsedEquation probe = eq;
    // The collectors run on probe because CollectReactantElements also clears TrialCoefficients.
    // Here only their limits are wanted.
    if (const ParseError e = CollectReactantElements(probe); e != ParseError::None)
        return e;
    if (const ParseError e = CollectProductElements(probe); e != ParseError::None)
        return e;

    // indexOf finds the first row of a formula. A formula without a row, or a name row beyond the
    // names list, keeps the name it had from the earlier parse.
    for (int k = 0; k < r + p; ++k) {
        const qsizetype row = names.formulas.indexOf(eq.Formulas[k]);
        if (row < 0)
            continue;
        qsizetype nameRow = row;
        if (eq.AltNameFlag == 1 && row + 1 < names.formulas.size() &&
            names.formulas[row + 1] == eq.Formulas[k])
            nameRow = row + 1;
        if (nameRow < names.names.size())
            eq.FormulaNames[k] = names.names[nameRow];
    }
    return ParseError::None;
}

} // namespace

const char* ParseErrorName(ParseError error) {
    switch (error) {
    case ParseError::None:
        return "None";
    case ParseError::NoArrow:
        return "NoArrow";
    case ParseError::MissingFormula:
        return "MissingFormula";
    case ParseError::UnbalancedBracket:
        return "UnbalancedBracket";
    case ParseError::TooManyBlanks:
        return "TooManyBlanks";
    case ParseError::TooManyFormulas:
        return "TooManyFormulas";
    case ParseError::TooManySymbols:
        return "TooManySymbols";
    case ParseError::TooManySideOccurrences:
        return "TooManySideOccurrences";
    case ParseError::TooManySideElements:
        return "TooManySideElements";
    case ParseError::CoefficientOutOfRange:
        return "CoefficientOutOfRange";
    }
    // Reached only for a value that is outside the enumerators.
    return "?";
}

CompoundNames CompoundNames::BuiltIn(int langIndex) {
    return {EquationData::Formulas(), EquationData::Names(langIndex)};
}

ParseError ParseEquation(QString& text, ParsedEquation& eq, const CompoundNames& names) {
    // Parsing into a copy means an error leaves eq untouched, and text is chopped only after work
    // has been moved in.
    ParsedEquation work = eq;
    const ParseError error = ParseInto(text, work, names);
    if (error != ParseError::None)
        return error;
    eq = std::move(work);
    if (eq.AltNameFlag == 1)
        text.chop(1);
    return ParseError::None;
}

ParseError ParseEquation(QString& text, ParsedEquation& eq, int langIndex) {
    return ParseEquation(text, eq, CompoundNames::BuiltIn(langIndex));
}

ParseError ParseEquation(const QString& text, ParsedEquation& eq, int langIndex) {
    // The copy absorbs the chopped "x", so the caller's text stays as it was.
    QString copy = text;
    return ParseEquation(copy, eq, CompoundNames::BuiltIn(langIndex));
}

ParseError CollectReactantElements(ParsedEquation& eq) {
    // The atom lines hold one line per reactant element, so that is the side's limit.
    const ParseError e = CollectSide(eq, 0, eq.ReactantCount, ParsedEquation::MaxAtomLines,
                                     eq.ReactantElements, eq.ReactantElementLast);
    // The trial coefficients are cleared only when the reactant side fits its limits.
    if (e == ParseError::None)
        eq.TrialCoefficients.fill(0);
    return e;
}

ParseError CollectProductElements(ParsedEquation& eq) {
    return CollectSide(eq, eq.ReactantCount, eq.FormulaCount(), ParsedEquation::MaxSideElements,
                       eq.ProductElements, eq.ProductElementLast);
}

void CountAtoms(ParsedEquation& eq) {
    // The atom lines hold MaxAtomLines entries, so at most that many elements are counted.
    // Reactant totals are stored at totals[i] and product totals at totals[MaxAtomLines + i].
    const int last = std::min(eq.ReactantElementLast, ParsedEquation::MaxAtomLines - 1);
    long long totals[2 * ParsedEquation::MaxAtomLines] = {};
    for (int i = 0; i <= last; ++i) {
        for (int k = 0; k < eq.FormulaCount() && k < ParsedEquation::MaxFormulas; ++k) {
            const int side = eq.IsReactant(k) ? 0 : 1;
            for (int s = 0; s < eq.SymbolCounts[k] && s < ParsedEquation::MaxSlots; ++s) {
                // Example: "2 H2 + O2 -> 2 H2O" with trial coefficients 2, 1, 2 gives H 2·2 = 4
                // against 2·2 = 4, and O 2·1 = 2 against 1·2 = 2. Product symbols that are not
                // reactant elements are never matched.
                if (eq.ElementSymbols[k][s] == eq.ReactantElements[i])
                    totals[side * ParsedEquation::MaxAtomLines + i] +=
                        static_cast<long long>(eq.AtomCounts[k][s]) * eq.TrialCoefficients[k];
            }
        }
    }
    for (int i = 0; i <= last; ++i) {
        // Pads one-letter symbols to two characters and cuts longer ones to two, so "H" becomes "H
        // : 4" and lines up with "Cl: 2".
        const QString symbol = eq.ReactantElements[i].leftJustified(2, u' ', true);
        eq.ReactantAtomLines[i] = symbol + QStringLiteral(": ") + QString::number(totals[i]);
        eq.ProductAtomLines[i] = symbol + QStringLiteral(": ") +
                                 QString::number(totals[ParsedEquation::MaxAtomLines + i]);
    }
}
