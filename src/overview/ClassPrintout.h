#pragma once

#include <QString>

class QAbstractItemModel;
class QPagedPaintDevice;
class QPrinter;

// The class overview on paper: a heading, a line saying what it covers, and
// the table as the window shows it (its order, its colours).
namespace ClassPrintout {

// The printout as HTML.
QString Html(const QAbstractItemModel& table, const QString& title, const QString& subtitle);

// Lays the printout out on the device's pages (a printer or a PDF writer).
void Print(const QString& html, QPagedPaintDevice& device);

// Prints on the printer; a printer that prints into a PDF file gets the file
// through the checked save, so a full disk never leaves half a file. False
// when that file could not be written.
bool PrintOrSave(const QString& html, QPrinter& printer);

} // namespace ClassPrintout
