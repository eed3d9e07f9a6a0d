/*
 * Turns a table model into HTML and lays it out on a paged device (a printer or a PDF writer).
 * FitColumns measures the HTML by laying it out with the device's resolution and page size: first
 * with every column at each size in TypeSizes, then, failing that, in groups of columns at the
 * smallest size. Print builds the HTML once more with the size and groups it chose and hands it to
 * QTextDocument::print. PrintOrSave sends output meant for a PDF file through a QPdfWriter into
 * memory and writes the finished bytes with LineFile::WriteBytes.
 */
#include "overview/ClassPrintout.h"

#include "app/LineFile.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace ClassPrintout {

namespace {

// Header cells turn line breaks into <br>, so a two-line heading such as a module's name over its
// percent prints on two lines.
QString CellText(const QString& text) {
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// One table of the given columns in the order listed, with the rows in the order the model gives
// them, carrying over its colours, bold type and alignment.
QString Table(const QAbstractItemModel& table, const QList<int>& columns, bool newPage) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "style=\"border-collapse: collapse;");
    // Html passes true for every group after the first, so each later part starts on a page of its
    // own.
    if (newPage)
        html += QStringLiteral(" page-break-before: always;");
    html += QStringLiteral("\"><thead><tr>");
    for (const int c : columns)
        html += QStringLiteral("<th style=\"white-space: nowrap;\">") +
                CellText(table.headerData(c, Qt::Horizontal).toString()) + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead><tbody>");
    for (int r = 0; r < table.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (const int c : columns) {
            const QModelIndex index = table.index(r, c);
            // A name keeps its blanks as they are: "Lea  Schulz" is not
            // "Lea Schulz".
            QString style = c == 0 ? QStringLiteral("white-space: pre;")
                                   : QStringLiteral("white-space: nowrap;");
            const QVariant foreground = table.data(index, Qt::ForegroundRole);
            if (foreground.isValid())
                style +=
                    QStringLiteral(" color: %1;").arg(foreground.value<QBrush>().color().name());
            if (table.data(index, Qt::FontRole).value<QFont>().bold())
                style += QStringLiteral(" font-weight: bold;");
            QString attributes = QStringLiteral(" style=\"") + style + u'"';
            const QVariant alignment = table.data(index, Qt::TextAlignmentRole);
            // Columns after the names are set right unless the model gives an alignment without
            // AlignRight. A cell set to AlignLeft, such as a "no test yet" text, stays left; a
            // cell with no alignment at all goes right.
            if (c > 0 && (!alignment.isValid() || (alignment.toInt() & Qt::AlignRight)))
                attributes += QStringLiteral(" align=\"right\"");
            // The cell's background becomes bgcolor, so the result colours of the window appear on
            // paper.
            const QVariant background = table.data(index, Qt::BackgroundRole);
            if (background.isValid())
                attributes += QStringLiteral(" bgcolor=\"%1\"")
                                  .arg(background.value<QBrush>().color().name());
            html += QStringLiteral("<td") + attributes + u'>' +
                    table.data(index).toString().toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

QList<int> AllColumns(const QAbstractItemModel& table) {
    QList<int> columns;
    for (int c = 0; c < table.columnCount(); ++c)
        columns << c;
    return columns;
}

// A document laid out as QTextDocument::print lays it out on the device:
// its resolution, margins of 2 cm, the page's size. The layout scales the
// margins from 96 dots per inch to the device.
void LayOutFor(QTextDocument& document, QPagedPaintDevice& device) {
    // Measuring with the device's resolution makes the width found here match what print produces.
    document.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    // 2 / 2.54 * 96 is about 75.6; the cast truncates it to 75.
    format.setMargin(static_cast<int>(2 / 2.54 * 96));
    document.rootFrame()->setFrameFormat(format);
    document.setPageSize(QSizeF(device.width(), device.height()));
}

bool Fits(const Printout& printout, QPagedPaintDevice& device, double pointSize,
          const QList<int>& columns) {
    QTextDocument document;
    document.setHtml(Html(printout, pointSize, {columns}));
    LayOutFor(document, device);
    // The width of one table of these columns, without page breaks, is compared with the page; the
    // 0.5 lets a fractional width that rounds to the page's still count as fitting.
    return document.documentLayout()->documentSize().width() <= device.width() + 0.5;
}

} // namespace

QString Html(const Printout& printout, double pointSize, const QList<QList<int>>& columnGroups) {
    const QAbstractItemModel& table = *printout.table;
    QString html =
        QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: %1pt;\">")
            .arg(pointSize);
    html += QStringLiteral("<h2>") + printout.title.toHtmlEscaped() + QStringLiteral("</h2>");
    if (!printout.subtitle.isEmpty())
        html += QStringLiteral("<p>") + printout.subtitle.toHtmlEscaped() + QStringLiteral("</p>");
    // No groups given means one table of all columns.
    const QList<QList<int>> groups =
        columnGroups.isEmpty() ? QList<QList<int>>{AllColumns(table)} : columnGroups;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QList<int> columns = groups.at(g);
        // The names column is put first when a group lacks it, so every part on its own page lists
        // the pupils again.
        if (!columns.contains(0))
            columns.prepend(0);
        html += Table(table, columns, g > 0);
    }
    if (!printout.note.isEmpty())
        html += QStringLiteral("<p>") + printout.note.toHtmlEscaped() + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}

QList<QList<int>> FitColumns(const Printout& printout, QPagedPaintDevice& device,
                             double& pointSize) {
    const QList<int> all = AllColumns(*printout.table);
    // Sizes are tried largest first. When none fits, pointSize keeps the last one tried, the
    // smallest, for the grouping below.
    for (const double size : TypeSizes) {
        pointSize = size;
        if (Fits(printout, device, size, all))
            return {all};
    }
    // Too wide even in the smallest type: as many columns on a page as fit,
    // at least one besides the names.
    QList<QList<int>> groups;
    QList<int> group{0};
    for (qsizetype c = 1; c < all.size(); ++c) {
        QList<int> wider = group;
        wider << all.at(c);
        // A group holding only the names always takes the next column, even one too wide on its
        // own, so no part is printed without figures. Example: when {0,1,2} fits and {0,1,2,3}
        // does not, {0,1,2} is closed and {0,3} begun.
        if (group.size() > 1 && !Fits(printout, device, pointSize, wider)) {
            groups << group;
            group = {0, all.at(c)};
        } else {
            group = wider;
        }
    }
    // The open group is always added; a table with only the names column gives {{0}}.
    groups << group;
    return groups;
}

void Print(const Printout& printout, QPagedPaintDevice& device) {
    // The starting value is overwritten by FitColumns.
    double pointSize = TypeSizes[0];
    const QList<QList<int>> groups = FitColumns(printout, device, pointSize);
    QTextDocument document;
    document.setHtml(Html(printout, pointSize, groups));
    document.print(&device);
}

bool PrintOrSave(const Printout& printout, QPrinter& printer) {
    // The preview paints on the same printer through an engine of its own;
    // only printing into a file paints with the PDF engine.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat &&
                        !printer.outputFileName().isEmpty() && printer.paintEngine() != nullptr &&
                        printer.paintEngine()->type() == QPaintEngine::Pdf;
    if (!toFile) {
        Print(printout, printer);
        return true;
    }
    // The whole PDF is first written into memory; the file is written only from the finished
    // bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        // The writer takes the printer's resolution, page layout, title and creator, so the file
        // is laid out as the printer would lay it out.
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        Print(printout, pdf);
    }
    // The result of the write is returned: false when the file could not be written.
    return LineFile::WriteBytes(printer.outputFileName(), buffer.data());
}

} // namespace ClassPrintout
