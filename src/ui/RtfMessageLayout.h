#pragma once

#include <QString>

// Where the message box breaks its text and how large and where it is.
// Pure arithmetic, so the rules can be checked without a window.
namespace RtfMessageLayout {

struct Lines {
    QString first;
    QString second;
};

// "ó" + line 1 + "¥" + line 2 marks an explicit two-line message. Any other
// text longer than 57 characters breaks once, after the last blank at or
// before character 57; with no blank there it breaks hard after character 57.
Lines SplitMessage(const QString& text);

// Pixel width of the box: 7 pixels per character of the longer line plus
// 3145 form units.
int BoxWidth(const Lines& lines);

// The top edge the box may have on a screen of the given height: a box that
// would reach lower than 30 pixels above the screen's bottom moves up.
int CorrectedTop(int top, int boxHeight, int screenHeight);

} // namespace RtfMessageLayout
