#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Chemical text as it is shown: the typed characters unchanged, each with the
// format that sets atom counts low, charges high and the hydrate dot raised.
// The widget layer turns it into a document; ToRtf() gives the same as RTF.
class FormulaRichText {
public:
    enum class Format : std::uint8_t {
        Base,        // 10 pt, on the line
        Subscript,   // 8 pt, 3 pt down
        Superscript, // 8 pt, 3 pt up
        RaisedDot,   // 8 pt, 2.5 pt up
    };

    FormulaRichText() = default;
    FormulaRichText(QString text, std::vector<Format> formats);

    const QString& Text() const { return text_; }
    Format FormatAt(qsizetype i) const { return formats_[static_cast<std::size_t>(i)]; }
    const std::vector<Format>& Formats() const { return formats_; }
    bool IsEmpty() const { return text_.isEmpty(); }

    // One letter per character: 'b' base, '_' subscript, '^' superscript,
    // '.' raised dot. Compact for tests and diagnostics.
    QString FormatCodes() const;

    // An RTF document: Courier New, \fs20 base, \fs16 with \dn6, \up6 or \up5.
    QString ToRtf() const;

    bool operator==(const FormulaRichText&) const = default;

private:
    QString text_;
    std::vector<Format> formats_;
};

// Full rendering of any text, prose included: counts, charges and hydrate dots.
FormulaRichText FormulaToRtf(const QString& text);

// The equation checker's input line: counts and dots only, signs stay as typed.
FormulaRichText CheckerInputToRtf(const QString& text);
