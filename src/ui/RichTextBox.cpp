/*
 * Renders formula rich text into Qt text documents and runs the editable chemical-text box. A
 * FormulaRichText is walked in runs of equal format, and each run gets a Courier New
 * QTextCharFormat with a baseline offset. The runs are either written afresh (WriteRichText,
 * setRichText) or laid over the existing text (applyFormats). The reformatting_ flag is saved and
 * restored around both paths, so onTextChanged can tell its own format changes from real edits:
 * edited() fires only for the latter, and a re-render never triggers another. The rendering mode
 * picks CheckerInputToRtf or FormulaToRtf, and single-line mode governs wrapping, size hints,
 * Enter and pasted line breaks.
 */
#include "ui/RichTextBox.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace {

constexpr double BasePoints = 10.0;
constexpr double SmallPoints = 8.0;

QFont CourierNew(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

// Qt's baseline offset is a percentage of the font's height; the offsets are
// fixed in points, so convert with the 8 pt font's own height.
double OffsetPercent(double points) {
    // At 96 dpi a height of 12 pixels is 12 * 72 / 96 = 9 points, so a 3 pt offset becomes 3 / 9 *
    // 100 ≈ 33.3 percent; a zero height gives no offset instead of dividing by zero.
    const QFontMetricsF metrics(CourierNew(SmallPoints));
    const double heightPoints = metrics.height() * 72.0 / metrics.fontDpi();
    return heightPoints > 0 ? points / heightPoints * 100.0 : 0.0;
}

// Calls apply(start, end, format) for each run of characters of one format.
template <typename Apply> void ForEachFormatRun(const FormulaRichText& value, Apply apply) {
    // Each run is maximal: the inner loop extends end while the format matches and i jumps to end,
    // so every index belongs to exactly one run and an empty text makes no call. Example: Base,
    // Base, Subscript gives runs (0,2) and (2,3).
    const qsizetype size = value.Text().size();
    for (qsizetype i = 0; i < size;) {
        const FormulaRichText::Format f = value.FormatAt(i);
        qsizetype end = i;
        while (end < size && value.FormatAt(end) == f)
            ++end;
        apply(i, end, f);
        i = end;
    }
}

} // namespace

QTextCharFormat RichTextCharFormat(FormulaRichText::Format format) {
    QTextCharFormat f;
    // Every format but Base gets the smaller font, the raised dot included; a positive offset
    // raises the text and a negative one lowers it.
    const bool small = format != FormulaRichText::Format::Base;
    f.setFont(CourierNew(small ? SmallPoints : BasePoints), QTextCharFormat::FontPropertiesAll);
    switch (format) {
    case FormulaRichText::Format::Base:
        f.setBaselineOffset(0);
        break;
    case FormulaRichText::Format::Subscript:
        f.setBaselineOffset(-OffsetPercent(3.0));
        break;
    case FormulaRichText::Format::Superscript:
        f.setBaselineOffset(OffsetPercent(3.0));
        break;
    case FormulaRichText::Format::RaisedDot:
        f.setBaselineOffset(OffsetPercent(2.5));
        break;
    }
    return f;
}

void WriteRichText(QTextDocument& document, const FormulaRichText& value) {
    // Clearing and resetting the default font first means the document ends up holding exactly the
    // value's text, each run inserted with its own format at the advancing cursor.
    document.clear();
    document.setDefaultFont(CourierNew(BasePoints));
    QTextCursor cursor(&document);
    ForEachFormatRun(value, [&](qsizetype start, qsizetype end, FormulaRichText::Format f) {
        cursor.insertText(value.Text().mid(start, end - start), RichTextCharFormat(f));
    });
}

// Pasted or dropped rich text is refused and Tab moves focus instead of inserting. The box starts
// single-line with Base as the typing format. textChanged is routed through onTextChanged so that
// re-renders can be filtered out.
RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFont(CourierNew(BasePoints));
    document()->setDefaultFont(CourierNew(BasePoints));
    document()->setDocumentMargin(2);
    setCurrentCharFormat(RichTextCharFormat(FormulaRichText::Format::Base));
    setSingleLine(true);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::onTextChanged);
}

void RichTextBox::setRendering(Rendering rendering) {
    rendering_ = rendering;
    // Format changes would otherwise fill the undo stack with re-renders.
    document()->setUndoRedoEnabled(rendering == Rendering::None);
    // Switching a rendering on re-renders the current text at once; switching it off leaves the
    // existing formats in place.
    if (rendering != Rendering::None)
        reformat();
}

void RichTextBox::setSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    setLineWrapMode(singleLine ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(singleLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

void RichTextBox::setFormulaText(const QString& text) {
    setRichText(rendering_ == Rendering::CheckerInput ? CheckerInputToRtf(text)
                                                      : FormulaToRtf(text));
}

void RichTextBox::setRichText(const FormulaRichText& value) {
    // Restoring the earlier value instead of false keeps the guard set if this runs while another
    // guarded call is active.
    const bool wasReformatting = reformatting_;
    reformatting_ = true;
    WriteRichText(*document(), value);
    // The textChanged signals from the rewrite reach onTextChanged with the flag set, so neither a
    // re-render nor edited() follows; the caret then goes to the end, and typing restarts on the
    // line.
    moveCursor(QTextCursor::End);
    setCurrentCharFormat(RichTextCharFormat(FormulaRichText::Format::Base));
    reformatting_ = wasReformatting;
    // Screen readers get the rendered value's plain text.
    setAccessibleDescription(value.Text());
}

void RichTextBox::reformat() {
    // Rendering the box's own plain text makes the computed formats line up index for index with
    // the document's characters, so only formats change.
    const QString text = toPlainText();
    applyFormats(rendering_ == Rendering::CheckerInput ? CheckerInputToRtf(text)
                                                       : FormulaToRtf(text));
}

void RichTextBox::applyFormats(const FormulaRichText& value) {
    const bool wasReformatting = reformatting_;
    reformatting_ = true;
    // Anchor and position are kept apart so a selection survives the re-render with its direction.
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();

    QTextCursor cursor(document());
    ForEachFormatRun(value, [&](qsizetype start, qsizetype end, FormulaRichText::Format f) {
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.setCharFormat(RichTextCharFormat(f));
    });

    QTextCursor restored(document());
    // Both are clamped to the rendered length: a caret at 7 with a value of 5 characters lands at
    // 5.
    const int last = static_cast<int>(value.Text().size());
    restored.setPosition(std::min(anchor, last));
    restored.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
    setTextCursor(restored);
    // New typing starts on the line; the next re-render sets its real format.
    setCurrentCharFormat(RichTextCharFormat(FormulaRichText::Format::Base));
    reformatting_ = wasReformatting;
}

void RichTextBox::onTextChanged() {
    // Changes made by setRichText or applyFormats stop here, which keeps a re-render from starting
    // another and from emitting edited().
    if (reformatting_)
        return;
    // The text is re-rendered before edited() is emitted, so listeners already see the formatted
    // text.
    if (rendering_ != Rendering::None)
        reformat();
    emit edited();
}

QSize RichTextBox::sizeHint() const {
    if (!singleLine_)
        return QTextEdit::sizeHint();
    // The hint measures the fixed 10 pt font, not the widget's. Height is one and a half lines
    // plus both frame edges and both document margins; width is 20 advances of 'x' plus the same.
    // Example: with a 16-pixel line, the height is 16 + 8 + frame + margin.
    const QFontMetrics metrics(CourierNew(BasePoints));
    const int frame = 2 * frameWidth();
    const int margin = static_cast<int>(2 * document()->documentMargin());
    // Room for the counts and charges that sit off the line.
    const int height = metrics.height() + metrics.height() / 2 + frame + margin;
    return {metrics.horizontalAdvance(QLatin1Char('x')) * 20 + frame + margin, height};
}

QSize RichTextBox::minimumSizeHint() const {
    if (!singleLine_)
        return QTextEdit::minimumSizeHint();
    const QSize hint = sizeHint();
    // The minimum is as high as the hint and twice as wide as it is high.
    return {hint.height() * 2, hint.height()};
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    // Only single-line boxes intercept Enter; a multi-line box inserts the line break as usual.
    if (singleLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit returnPressed();
        event->ignore(); // the dialog's default button takes it
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // A drop or paste without text inserts nothing, and only the plain text is taken, in line with
    // setAcceptRichText(false).
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    if (singleLine_) {
        // "\r\n" is replaced before the lone characters so that a Windows line break becomes one
        // blank, not two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\n', u' ');
        text.replace(u'\r', u' ');
    }
    // Inserting through the cursor fires textChanged, so a paste is re-rendered and reported by
    // edited() just like typing.
    textCursor().insertText(text);
}

void ReformatRtfBox(RichTextBox& box) {
    // Going through reformat lets the box's own rendering mode pick the renderer.
    box.reformat();
}
