/*
 * Reads the normalised checker text into a ParsedEquation. The text is split on blanks and at the
 * "->" token, and each side's tokens become terms of an optional coefficient and a formula. Each
 * formula is scanned into symbol occurrences with their counts, plus a rebuilt text holding only
 * what was recognised. One multiplier string is shared by every formula of both sides, so a group
 * without digits takes the last group multiplier seen, while the hydrate factor restarts with each
 * formula. The result is built on a copy and written to the target only once every limit holds.
 */
#include "chem/EquationCheckerParse.h"

#include "app/NumberText.h"
#include "chem/FormulaChars.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

using FormulaChars::At;
using FormulaChars::IsDigit;
using FormulaChars::IsLower;
using FormulaChars::IsUpper;

int DigitValue(QChar c) {
    return c.unicode() - u'0';
}

// The one reader of a formula as the checker and zolvek-balance see it. Digit
// runs are read whole; a run that starts with "0" is no count and is dropped.
class FormulaScan {
public:
    FormulaScan(FormulaReading& out, QString& multiplier) : out_(out), multiplier_(multiplier) {}

    // A character that opens no group, is no capital and is no dot is skipped, as are digits not
    // right after a symbol or bracket, so "H2o" reads as H2.
    void Run(const QString& formula) {
        qsizetype j = 0;
        while (j < formula.size()) {
            const QChar c = formula.at(j);
            if (c == u'(')
                j = Group(formula, j);
            else if (IsUpper(c))
                j = Symbol(formula, j);
            else if (c == u'.')
                j = HydrateDot(formula, j);
            else
                ++j;
        }
    }

private:
    // The digits at i (none when the first is "0"), their end and value.
    qsizetype Digits(const QString& s, qsizetype i, qint64& value) {
        // A leading 0 leaves the whole run unread: Symbol then counts 1 and Run skips the digits
        // one by one, so "H05" reads as one H.
        value = 0;
        if (!IsDigit(At(s, i)) || At(s, i) == u'0')
            return i;
        qsizetype end = i;
        while (IsDigit(At(s, end))) {
            // Stops adding before value * 10 + 9 could pass the 64-bit maximum; the rest of the
            // run is still consumed so the scan goes on after it.
            if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
                out_.tooLarge = true;
            else
                value = value * 10 + DigitValue(s.at(end));
            ++end;
        }
        // Set by length alone, so "H100" is beyond the notation though its value fits.
        if (end - i > FormulaReading::NotationDigits)
            out_.beyondNotation = true;
        return end;
    }

    qsizetype Symbol(const QString& s, qsizetype j) {
        // A symbol is one capital and at most one lowercase letter after it; no digits after it
        // means a count of 1.
        const qsizetype c = IsLower(At(s, j + 1)) ? j + 2 : j + 1;
        const QString symbol = s.mid(j, c - j);
        qint64 count = 0;
        const qsizetype end = Digits(s, c, count);
        out_.rebuilt += s.mid(j, end - j);
        Record(symbol, end > c ? count : 1, 1);
        return end;
    }

    qsizetype Group(const QString& s, qsizetype j) {
        // The group runs to the first ")" after the "(", or to the end of the formula when none
        // follows; a nested "(" inside is skipped as a non-capital.
        qsizetype e = s.indexOf(u')', j + 1);
        if (e < 0)
            e = s.size();
        qint64 value = 0;
        const qsizetype end = Digits(s, e + 1, value);
        // Digits after ")" replace the carried multiplier for this and every later group;
        // otherwise the last one stays, e.g. "Al(OH)" after "Ca3(PO4)2" counts its O and H twice.
        if (end > e + 1)
            multiplier_ = s.mid(e + 1, end - e - 1);
        qint64 m = 1;
        if (!multiplier_.isEmpty()) {
            bool ok = false;
            m = multiplier_.toLongLong(&ok);
            // Digits too long for 64 bits fail the conversion; the group then counts once and the
            // reading is marked too large.
            if (!ok) {
                out_.tooLarge = true;
                m = 1;
            }
        }
        out_.rebuilt += u'(';
        for (qsizetype q = j + 1; q < e;) {
            const QChar c = s.at(q);
            if (!IsUpper(c)) {
                ++q;
                continue;
            }
            // The lowercase letter is looked for only before the ")", and q always moves forward
            // since Digits never returns less than d.
            const qsizetype d = q + 1 < e && IsLower(s.at(q + 1)) ? q + 2 : q + 1;
            qint64 count = 0;
            const qsizetype digitsEnd = Digits(s, d, count);
            out_.rebuilt += s.mid(q, digitsEnd - q);
            Record(s.mid(q, d - q), digitsEnd > d ? count : 1, m);
            q = std::max(digitsEnd, d);
        }
        // The carried multiplier is written even when the formula gave none, so in the example
        // above "Al(OH)" is rebuilt as "Al(OH)2".
        out_.rebuilt += u')' + multiplier_;
        // Points past the ")" and its digits; without a ")" this is one beyond the text, which
        // ends Run's loop.
        return std::max(end, e + 1);
    }

    // "CuSO4.5H2O": what follows the dot, up to the next dot, counts that many times.
    qsizetype HydrateDot(const QString& s, qsizetype j) {
        qint64 value = 0;
        const qsizetype end = Digits(s, j + 1, value);
        // The factor holds for every later atom of this formula until another dot sets its own (1
        // without digits): in "CuSO4.5H2O" Cu, S and O4 count once, H2 gives 10 and O gives 5.
        hydrate_ = end > j + 1 ? value : 1;
        out_.rebuilt += s.mid(j, end - j);
        return end;
    }

    void Record(const QString& symbol, qint64 count, qint64 multiplier) {
        qint64 total = 0;
        // On overflow the count saturates at the 64-bit maximum, so later code sees a huge count
        // rather than a wrapped one.
        if (__builtin_mul_overflow(count, multiplier, &total) ||
            __builtin_mul_overflow(total, hydrate_, &total)) {
            out_.tooLarge = true;
            total = std::numeric_limits<qint64>::max();
        }
        out_.atoms.append({symbol, total});
    }

    FormulaReading& out_;
    QString& multiplier_;
    qint64 hydrate_ = 1;
};

// Reads the terms of one side from token i on, up to the arrow (reactants) or
// the end (products). Returns false on a coefficient without a formula.
bool ReadSide(const QStringList& tokens, qsizetype& i, qsizetype end, QString& multiplier,
              QList<CheckerTerm>& terms) {
    while (i < end) {
        const QString& token = tokens.at(i);
        if (token == u'+') {
            ++i;
            continue;
        }
        QString formula;
        int coefficient = 1;
        // A token with a nonzero number value is a coefficient and the next token is its formula;
        // a token whose value is 0 is taken as the formula itself.
        const double value = NumberValue(token);
        if (value != 0) {
            if (i + 1 >= end)
                return false;
            // Coefficients beyond 100 in either direction become 1, so "150 H2" is read as one H2.
            coefficient = value > 100 || value < -100 ? 1 : static_cast<int>(RoundHalfEven(value));
            formula = tokens.at(i + 1);
            i += 2;
        } else {
            formula = token;
            i += 1;
        }
        // An empty term, or one that is no formula at all, is overwritten
        // by the next one.
        if (formula.isEmpty() || formula.contains(u'+'))
            continue;
        CheckerTerm term;
        term.coefficient = coefficient;
        term.typed = formula;
        term.reading = ReadCheckerFormula(formula, multiplier);
        // A formula in which no symbol was recognised, such as "xy", adds no term.
        if (term.reading.atoms.isEmpty())
            continue;
        terms.append(std::move(term));
    }
    return true;
}

int SideOccurrences(const ParsedEquation& equation, int from, int to) {
    int n = 0;
    for (int k = from; k < to; ++k)
        n += equation.SymbolCounts[k];
    return n;
}

} // namespace

// A new scanner per formula restarts the hydrate factor at 1; only the multiplier string outlives
// the call.
FormulaReading ReadCheckerFormula(const QString& formula, QString& carriedMultiplier) {
    FormulaReading reading;
    FormulaScan(reading, carriedMultiplier).Run(formula);
    return reading;
}

// Splits on single blanks: "2 H2 + O2 -> 2 H2O" gives seven tokens with the arrow at index 4. A
// missing arrow, or one as the first token, fails, and both sides share one multiplier string,
// reactants read first.
bool ReadCheckerTerms(const QString& text, CheckerTerms& terms) {
    terms = {};
    const QStringList tokens = text.split(u' ');
    const qsizetype arrow = tokens.indexOf(QStringLiteral("->"));
    if (arrow < 1)
        return false;
    QString multiplier;
    qsizetype i = 0;
    if (!ReadSide(tokens, i, arrow, multiplier, terms.reactants))
        return false;
    i = arrow + 1;
    if (!ReadSide(tokens, i, tokens.size(), multiplier, terms.products))
        return false;
    return !terms.reactants.isEmpty() && !terms.products.isEmpty();
}

bool ParseCheckerEquation(const QString& text, ParsedEquation& target) {
    CheckerTerms terms;
    if (!ReadCheckerTerms(text, terms))
        return false;
    const qsizetype n = terms.reactants.size() + terms.products.size();
    if (n > ParsedEquation::MaxFormulas)
        return false;
    // Works on a copy so that any false return leaves the target untouched; symbol counts of
    // formulas left unused are zeroed.
    ParsedEquation equation = target;
    equation.AltNameFlag = 0;
    equation.SymbolCounts.fill(0);
    equation.ReactantCount = static_cast<int>(terms.reactants.size());
    equation.ProductCount = static_cast<int>(terms.products.size());
    for (int k = 0; k < n; ++k) {
        const CheckerTerm& term = k < equation.ReactantCount
                                      ? terms.reactants.at(k)
                                      : terms.products.at(k - equation.ReactantCount);
        const QList<FormulaReading::Atom>& atoms = term.reading.atoms;
        // Each formula may hold at most MaxSlots symbol occurrences, repeats included.
        if (atoms.size() > ParsedEquation::MaxSlots)
            return false;
        equation.Coefficients[k] = term.coefficient;
        equation.Formulas[k] = term.reading.rebuilt;
        equation.SymbolCounts[k] = static_cast<int>(atoms.size());
        for (int s = 0; s < atoms.size(); ++s) {
            equation.ElementSymbols[k][s] = atoms.at(s).symbol;
            // A count beyond the notation is refused by the checker before
            // anything counts with it; here it only has to stay in range.
            equation.AtomCounts[k][s] =
                static_cast<int>(std::min<qint64>(atoms.at(s).count, 99999));
        }
    }
    const int r = equation.ReactantCount;
    // Each side's total of symbol occurrences, summed over its formulas, must stay within
    // MaxSideOccurrences.
    if (SideOccurrences(equation, 0, r) > ParsedEquation::MaxSideOccurrences ||
        SideOccurrences(equation, r, static_cast<int>(n)) > ParsedEquation::MaxSideOccurrences)
        return false;
    target = equation;
    return true;
}
