#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class QPagedPaintDevice;
class QPrinter;

// The class overview on paper: a heading, a line saying what it covers, the
// table as the window shows it (its order, its colours) and a note under it.
// Every column is printed: a table too wide for the page is set in smaller
// type, and when even that is too wide its columns are split over pages,
// each part with the names again.
namespace ClassPrintout {

struct Printout {
    const QAbstractItemModel* table = nullptr;
    QString title;
    QString subtitle;
    QString note; // under the table; none when empty
};

// Type sizes in points, the largest first: the printout takes the first at
// which the whole table fits the page's width.
inline constexpr double TypeSizes[] = {8, 7, 6};

// The printout as HTML: the columns given (all when empty; the first, the
// names, is always printed), each group of columns a table of its own that
// begins a new page.
QString Html(const Printout& printout, double pointSize = TypeSizes[0],
             const QList<QList<int>>& columnGroups = {});

// The groups of columns that fit the device's page: one group of every
// column at the largest type size that lets it fit, else groups of as many
// columns as fit at the smallest one. pointSize gets the size chosen.
QList<QList<int>> FitColumns(const Printout& printout, QPagedPaintDevice& device,
                             double& pointSize);

// Lays the printout out on the device's pages (a printer or a PDF writer),
// its columns fitted to the page.
void Print(const Printout& printout, QPagedPaintDevice& device);

// Prints on the printer; a printer that prints into a PDF file gets the file
// through the checked save, so a full disk never leaves half a file. False
// when that file could not be written.
bool PrintOrSave(const Printout& printout, QPrinter& printer);

} // namespace ClassPrintout
