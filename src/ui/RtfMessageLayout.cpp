/*
 * Pure layout arithmetic for the message box: the text is split into at most two lines, the box
 * width comes from the longer line, and the top edge moves up to keep the box on screen.
 */
#include "ui/RtfMessageLayout.h"

#include "ui/FormUnits.h"

#include <algorithm>

namespace RtfMessageLayout {

namespace {
constexpr int LineLimit = 57;
const QChar TwoLineMark(0x00F3);   // ó
const QChar LineBreakMark(0x00A5); // ¥
} // namespace

Lines SplitMessage(const QString& text) {
    // Requiring more than one character means a lone mark character is handled as ordinary text.
    if (text.size() > 1 && text.front() == TwoLineMark) {
        const qsizetype mark = text.indexOf(LineBreakMark);
        // A marked text without its break is shown as one line rather than
        // losing its last character.
        if (mark < 0)
            return {text.mid(1), {}};
        return {text.mid(1, mark - 1), text.mid(mark + 1)};
    }
    if (text.size() <= LineLimit)
        return {text, {}};
    // Example: with the last blank at or before index 56 at index 50, the first line keeps
    // characters 0 to 50, blank included, and the second starts at 51.
    for (qsizetype i = LineLimit - 1; i >= 0; --i) {
        if (text.at(i) == QLatin1Char(' '))
            return {text.left(i + 1), text.mid(i + 1)};
    }
    return {text.left(LineLimit), text.mid(LineLimit)};
}

int BoxWidth(const Lines& lines) {
    const qsizetype longest = std::max(lines.first.size(), lines.second.size());
    return TwipsToPixels(static_cast<int>(longest) * 7 * FormUnitsPerPixel + 3145);
}

int CorrectedTop(int top, int boxHeight, int screenHeight) {
    if (top + boxHeight > screenHeight - 30)
        return screenHeight - boxHeight - 30;
    return top;
}

} // namespace RtfMessageLayout
