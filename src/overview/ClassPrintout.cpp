#include "overview/ClassPrintout.h"

#include "app/LineFile.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

namespace ClassPrintout {

QString Html(const QAbstractItemModel& table, const QString& title, const QString& subtitle) {
    QString html =
        QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 8pt;\">");
    html += QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2>");
    if (!subtitle.isEmpty())
        html += QStringLiteral("<p>") + subtitle.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                           "style=\"border-collapse: collapse;\"><thead><tr>");
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QString heading = table.headerData(c, Qt::Horizontal).toString();
        // No heading or name is broken; the table spreads over the page.
        html += QStringLiteral("<th style=\"white-space: nowrap;\">") +
                heading.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead><tbody>");
    for (int r = 0; r < table.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = table.index(r, c);
            const QVariant background = table.data(index, Qt::BackgroundRole);
            QString attributes = QStringLiteral(" style=\"white-space: nowrap;\"");
            if (c > 0)
                attributes += QStringLiteral(" align=\"right\"");
            if (background.isValid())
                attributes += QStringLiteral(" bgcolor=\"%1\"")
                                  .arg(background.value<QBrush>().color().name());
            html += QStringLiteral("<td") + attributes + u'>' +
                    table.data(index).toString().toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}

void Print(const QString& html, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}

bool PrintOrSave(const QString& html, QPrinter& printer) {
    // The preview paints on the same printer through an engine of its own;
    // only printing into a file paints with the PDF engine.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat &&
                        !printer.outputFileName().isEmpty() && printer.paintEngine() != nullptr &&
                        printer.paintEngine()->type() == QPaintEngine::Pdf;
    if (!toFile) {
        Print(html, printer);
        return true;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        Print(html, pdf);
    }
    return LineFile::WriteBytes(printer.outputFileName(), buffer.data());
}

} // namespace ClassPrintout
