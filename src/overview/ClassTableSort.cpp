#include "overview/ClassTableSort.h"

#include "overview/ClassTable.h"

bool ClassTableSort::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.data(ClassTable::PlaceRole).toInt();
    const int b = right.data(ClassTable::PlaceRole).toInt();
    if (a != b) {
        // A sort downwards reverses this answer: the place keeps its order.
        const bool before = a < b;
        return sortOrder() == Qt::AscendingOrder ? before : !before;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
