/*
 * Builds label HTML from formula text. FormulaToRtf yields the text with a format for each
 * character, and each character is escaped and wrapped in sub or sup tags by its format, all
 * inside a 10 pt span.
 */
#include "modules/equations/ui/FormulaLabelText.h"

#include "chem/FormulaRichText.h"

QString FormulaLabelText(const QString& text) {
    const FormulaRichText rich = FormulaToRtf(text);
    QString html = QStringLiteral("<span style=\"font-size:10pt\">");
    for (qsizetype i = 0; i < rich.Text().size(); ++i) {
        // Each character is escaped on its own, so characters such as < or & in a formula show as
        // text and never become markup.
        const QString c = rich.Text().mid(i, 1).toHtmlEscaped();
        switch (rich.FormatAt(i)) {
        case FormulaRichText::Format::Subscript:
            html += QStringLiteral("<sub>") + c + QStringLiteral("</sub>");
            break;
        case FormulaRichText::Format::Superscript:
        // A raised dot is set as superscript, just like a charge.
        case FormulaRichText::Format::RaisedDot:
            html += QStringLiteral("<sup>") + c + QStringLiteral("</sup>");
            break;
        case FormulaRichText::Format::Base:
            html += c;
            break;
        }
    }
    return html + QStringLiteral("</span>");
}
