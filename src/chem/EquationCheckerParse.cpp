#include "chem/EquationCheckerParse.h"

#include "app/NumberText.h"

#include <QStringList>

namespace {

bool IsUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool IsLower(QChar c) {
    return c >= u'a' && c <= u'z';
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
int DigitValue(QChar c) {
    return c.unicode() - u'0';
}

QChar At(const QString& s, qsizetype i) {
    return i >= 0 && i < s.size() ? s.at(i) : QChar(u' ');
}

// Rescans one formula, recording its symbols and counts into slot list k and
// returning the rebuilt formula. multiplier carries the digits of the last group
// multiplier of the equation from formula to formula.
class FormulaRescan {
public:
    FormulaRescan(ParsedEquation& equation, int k, QString& multiplier)
        : equation_(equation), k_(k), multiplier_(multiplier) {}

    bool Run(const QString& formula) {
        equation_.SymbolCounts[k_] = 0;
        qsizetype j = 0;
        while (j < formula.size()) {
            const QChar c = formula.at(j);
            if (c == u'(')
                j = Group(formula, j);
            else if (IsUpper(c))
                j = Symbol(formula, j);
            else
                ++j;
            if (!ok_)
                return false;
        }
        return true;
    }

    const QString& Rebuilt() const { return rebuilt_; }

private:
    qsizetype Symbol(const QString& s, qsizetype j) {
        const qsizetype c = IsLower(At(s, j + 1)) ? j + 2 : j + 1;
        const QString symbol = s.mid(j, c - j);
        rebuilt_ += symbol;
        // A count never starts with 0: such a digit is not read.
        if (!IsDigit(At(s, c)) || At(s, c) == u'0') {
            Record(symbol, 1);
            return c;
        }
        if (IsDigit(At(s, c + 1))) {
            rebuilt_ += s.mid(c, 2);
            Record(symbol, DigitValue(s.at(c)) * 10 + DigitValue(s.at(c + 1)));
            return c + 2;
        }
        rebuilt_ += s.at(c);
        Record(symbol, DigitValue(s.at(c)));
        return c + 1;
    }

    qsizetype Group(const QString& s, qsizetype j) {
        qsizetype e = s.indexOf(u')', j + 1);
        if (e < 0)
            e = s.size();
        qsizetype next = e + 1;
        // Like a count, a multiplier never starts with 0.
        if (IsDigit(At(s, e + 1)) && At(s, e + 1) != u'0') {
            const qsizetype digits = IsDigit(At(s, e + 2)) ? 2 : 1;
            multiplier_ = s.mid(e + 1, digits);
            next = e + 1 + digits;
        }
        const int m = multiplier_.isEmpty() ? 1 : multiplier_.toInt();
        rebuilt_ += u'(';
        for (qsizetype q = j + 1; q < e && ok_;) {
            const QChar c = s.at(q);
            if (!IsUpper(c)) {
                ++q;
                continue;
            }
            if (q + 1 < e && IsLower(s.at(q + 1))) {
                rebuilt_ += s.mid(q, 2);
                Record(s.mid(q, 2), m);
                q += 2;
            } else if (q + 1 < e && IsDigit(s.at(q + 1)) && s.at(q + 1) != u'0') {
                rebuilt_ += s.mid(q, 2);
                Record(QString(c), m * DigitValue(s.at(q + 1)));
                q += 2;
            } else {
                rebuilt_ += c;
                Record(QString(c), m);
                ++q;
            }
        }
        rebuilt_ += u')' + multiplier_;
        return next;
    }

    void Record(const QString& symbol, int count) {
        int& n = equation_.SymbolCounts[k_];
        if (n >= ParsedEquation::MaxSlots) {
            ok_ = false;
            return;
        }
        equation_.ElementSymbols[k_][n] = symbol;
        equation_.AtomCounts[k_][n] = count;
        ++n;
    }

    ParsedEquation& equation_;
    int k_;
    QString& multiplier_;
    QString rebuilt_;
    bool ok_ = true;
};

// Reads the terms of one side from token i on, up to the arrow (reactants) or
// the end (products). Returns false beyond the limits or on a coefficient
// without a formula.
class SideReader {
public:
    SideReader(const QStringList& tokens, ParsedEquation& equation, QString& multiplier)
        : tokens_(tokens), equation_(equation), multiplier_(multiplier) {}

    bool Read(qsizetype& i, qsizetype end, int first, int& count) {
        count = 0;
        while (i < end) {
            const QString& token = tokens_.at(i);
            if (token == u'+') {
                ++i;
                continue;
            }
            const int k = first + count;
            if (k >= ParsedEquation::MaxFormulas)
                return false;
            QString formula;
            int coefficient = 1;
            const double value = NumberValue(token);
            if (value != 0) {
                if (i + 1 >= end)
                    return false;
                coefficient = value > 100 ? 1 : static_cast<int>(RoundHalfEven(value));
                formula = tokens_.at(i + 1);
                i += 2;
            } else {
                formula = token;
                i += 1;
            }
            // An empty term, or one that is no formula at all, is overwritten
            // by the next one.
            if (formula.isEmpty() || formula.contains(u'+'))
                continue;
            FormulaRescan rescan(equation_, k, multiplier_);
            if (!rescan.Run(formula))
                return false;
            if (equation_.SymbolCounts[k] == 0)
                continue;
            equation_.Coefficients[k] = coefficient;
            equation_.Formulas[k] = rescan.Rebuilt();
            ++count;
        }
        return true;
    }

private:
    const QStringList& tokens_;
    ParsedEquation& equation_;
    QString& multiplier_;
};

int SideOccurrences(const ParsedEquation& equation, int from, int to) {
    int n = 0;
    for (int k = from; k < to; ++k)
        n += equation.SymbolCounts[k];
    return n;
}

} // namespace

bool ParseCheckerEquation(const QString& text, ParsedEquation& target) {
    ParsedEquation equation = target;
    const QStringList tokens = text.split(u' ');
    const qsizetype arrow = tokens.indexOf(QStringLiteral("->"));
    equation.AltNameFlag = 0;
    equation.ReactantCount = 0;
    equation.ProductCount = 0;
    equation.SymbolCounts.fill(0);
    if (arrow < 1)
        return false;

    QString multiplier;
    SideReader reader(tokens, equation, multiplier);
    qsizetype i = 0;
    int reactants = 0;
    if (!reader.Read(i, arrow, 0, reactants))
        return false;
    i = arrow + 1;
    int products = 0;
    if (!reader.Read(i, tokens.size(), reactants, products))
        return false;
    equation.ReactantCount = reactants;
    equation.ProductCount = products;
    if (reactants == 0 || products == 0)
        return false;
    const int n = reactants + products;
    if (SideOccurrences(equation, 0, reactants) > ParsedEquation::MaxSideOccurrences ||
        SideOccurrences(equation, reactants, n) > ParsedEquation::MaxSideOccurrences)
        return false;
    target = equation;
    return true;
}
