#pragma once

#include <QSortFilterProxyModel>

// The order of the class overview's table: by the column chosen, up or down,
// while the pupils without a result in the view stay below the others and
// the class's average stays last.
class ClassTableSort : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
