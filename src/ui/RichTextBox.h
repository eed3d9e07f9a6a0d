#pragma once

#include "app/FormulaRichText.h"

#include <QTextCharFormat>
#include <QTextEdit>

class QTextDocument;

// The rich-text box of every screen: chemical text in Courier New 10 pt with
// 8 pt counts, charges and hydrate dots set off the line.
//
// Display: setFormulaText("H2SO4") or setRichText(value).
// Input:   setRendering(Rendering::Formula) re-renders on every keystroke with
//          the caret kept. Listen to edited(): it fires once per change of the
//          text (typing, paste, setPlainText) but never for a re-render, nor for
//          setFormulaText/setRichText; textChanged() also fires for re-renders.
// Single-line by default: Enter is passed on to the dialog (default button)
// and reported by returnPressed(); pasted line breaks become blanks.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum class Rendering { None, Formula, CheckerInput };

    explicit RichTextBox(QWidget* parent = nullptr);

    void setRendering(Rendering rendering);
    Rendering rendering() const { return rendering_; }

    void setSingleLine(bool singleLine);
    bool isSingleLine() const { return singleLine_; }

    // Replaces the content by text rendered with FormulaToRtf.
    void setFormulaText(const QString& text);
    // Replaces the content by a rendered value.
    void setRichText(const FormulaRichText& value);
    QString plainText() const { return toPlainText(); }

    // Re-renders the current text in place (formats only: text and caret stay).
    void reformat();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void edited();
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onTextChanged();
    void applyFormats(const FormulaRichText& value);

    Rendering rendering_ = Rendering::None;
    bool singleLine_ = true;
    bool reformatting_ = false;
};

// Re-renders an editable box in place with the box's rendering (FormulaToRtf
// when it has none).
void ReformatRtfBox(RichTextBox& box);

// The character format of one rich-text format: Courier New 10 pt on the line,
// 8 pt 3 pt down / 3 pt up / 2.5 pt up.
QTextCharFormat RichTextCharFormat(FormulaRichText::Format format);

// Writes a rendered value into a document (replacing its content).
void WriteRichText(QTextDocument& document, const FormulaRichText& value);
