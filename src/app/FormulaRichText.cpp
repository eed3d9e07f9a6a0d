/*
 * Decides how each character of chemical text is set and writes the result as RTF. Render serves
 * both entry points: FormulaToRtf with charges and CheckerInputToRtf without. It chooses each
 * character's Format from its neighbours alone, and the FormulaRichText it returns keeps the text
 * as typed beside one Format per character. ToRtf walks those formats in runs, escaping through
 * AppendEscaped and taking each raised or lowered run's controls from RunControls.
 */
#include "app/FormulaRichText.h"

#include <utility>

namespace {

using Format = FormulaRichText::Format;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits that count atoms in a polyatomic ion: after these pairs the digit
// before a sign stays a count and only the sign is a charge.
bool IsIonPair(QChar a, QChar b) {
    static const char16_t* const pairs[] = {u"PO", u"CO", u"rO", u"lO", u"IO", u"nO", u"NO", u"NH"};
    for (const char16_t* p : pairs)
        if (a == QChar(p[0]) && b == QChar(p[1]))
            return true;
    return false;
}

FormulaRichText Render(const QString& text, bool charges) {
    // Three spaces on each side let the loop read s[i - 3] to s[i + 1] for every text character
    // without a bounds check; the padding's formats are cut off again when the result is built.
    constexpr qsizetype pad = 3;
    const QString s = QStringLiteral("   ") + text + QStringLiteral("   ");
    std::vector<Format> f(static_cast<std::size_t>(s.size()), Format::Base);
    auto at = [&f](qsizetype i) -> Format& { return f[static_cast<std::size_t>(i)]; };

    for (qsizetype i = pad; i < pad + text.size(); ++i) {
        const QChar c = s[i];
        const QChar p = s[i - 1];
        const QChar n = s[i + 1];
        // A digit is judged by what stands before it: after a space or sign it is a coefficient, a
        // digit after a base digit continues one, and any other digit counts atoms, so in "H12"
        // both digits go low because the '2' follows a subscript '1'.
        if (IsDigit(c)) {
            if (p == u'.') {
                at(i - 1) = Format::RaisedDot;
                // In "CuSO4.5H2O" the dot is raised and the '5' stays on the line; a second digit
                // after the dot is skipped and stays on the line too.
                if (IsDigit(n))
                    ++i;
            } else if (p == u' ' || p == u'+' || p == u'-') {
                // a coefficient or a number in prose
            } else if (IsDigit(p) && at(i - 1) == Format::Base) {
                // second digit of a coefficient
            } else {
                at(i) = Format::Subscript;
            }
        } else if (charges && (c == u'+' || c == u'-') && p != u' ') {
            if (IsDigit(p) || p == u')') {
                if (p == u')')
                    continue;
                // For "NO3-" the two letters before '3' form an ion pair, so '3' stays a subscript
                // and only '-' goes up; for "Fe3+" they do not, and both '3' and '+' become
                // superscript.
                if (IsIonPair(s[i - 3], s[i - 2])) {
                    at(i) = Format::Superscript;
                } else {
                    at(i - 1) = Format::Superscript;
                    at(i) = Format::Superscript;
                }
            } else {
                // A sign after a space, as in "A + B", never reaches here; after a letter it goes
                // up unless it is a '-' before 'I' or any sign before 'S', 'm', '>', 'G' or 'A',
                // as the '-' of "A->B" is.
                const bool hyphen = (c == u'-' && n == u'I') || n == u'S' || n == u'm' ||
                                    n == u'>' || n == u'G' || n == u'A';
                if (!hyphen)
                    at(i) = Format::Superscript;
            }
        }
    }
    return FormulaRichText(text, std::vector<Format>(f.begin() + pad, f.end() - pad));
}

void AppendEscaped(QString& out, QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += u'\\';
        out += c;
    } else if (u == u'\n') {
        out += QStringLiteral("\\par ");
    } else if (u == u'\t') {
        out += QStringLiteral("\\tab ");
    } else if (u < 0x80) {
        out += c;
    } else {
        // RTF wants a signed 16-bit number, then a fallback character.
        out += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<qint16>(u)));
    }
}

const char* RunControls(Format f) {
    switch (f) {
    case Format::Base:
        return "\\fs20\\up0 ";
    case Format::Subscript:
        return "\\fs16\\dn6 ";
    case Format::Superscript:
        return "\\fs16\\up6 ";
    case Format::RaisedDot:
        return "\\fs16\\up5 ";
    }
    return "";
}

} // namespace

FormulaRichText::FormulaRichText(QString text, std::vector<Format> formats)
    : text_(std::move(text)), formats_(std::move(formats)) {
    // Formats are padded with Base or cut to one per character, so FormatCodes and ToRtf can index
    // them by every character position.
    formats_.resize(static_cast<std::size_t>(text_.size()), Format::Base);
}

QString FormulaRichText::FormatCodes() const {
    QString codes;
    codes.reserve(text_.size());
    for (Format f : formats_)
        codes += f == Format::Base          ? u'b'
                 : f == Format::Subscript   ? u'_'
                 : f == Format::Superscript ? u'^'
                                            : u'.';
    return codes;
}

QString FormulaRichText::ToRtf() const {
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}"
                                 "\\pard\\plain\\f0\\fs20 ");
    for (qsizetype i = 0; i < text_.size();) {
        const Format f = formats_[static_cast<std::size_t>(i)];
        qsizetype end = i;
        while (end < text_.size() && formats_[static_cast<std::size_t>(end)] == f)
            ++end;
        // Equal formats are written as one run, and only raised or lowered runs are wrapped in a
        // group, so the closing brace restores the base size: "H2O" gives "H{\fs16\dn6 2}O".
        if (f == Format::Base) {
            for (qsizetype j = i; j < end; ++j)
                AppendEscaped(out, text_[j]);
        } else {
            out += u'{';
            out += QLatin1String(RunControls(f));
            for (qsizetype j = i; j < end; ++j)
                AppendEscaped(out, text_[j]);
            out += u'}';
        }
        i = end;
    }
    out += QStringLiteral("\\par}");
    return out;
}

FormulaRichText FormulaToRtf(const QString& text) {
    return Render(text, true);
}

FormulaRichText CheckerInputToRtf(const QString& text) {
    return Render(text, false);
}
