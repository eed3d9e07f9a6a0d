#pragma once

#include "modules/reactions/ReactionRecords.h"

#include <QVector>

// The built-in lists of the reaction-types module (FrmTipData), read once on
// first use and never changed.
class ReactionData {
public:
    static const ReactionData& Get();

    static constexpr int TypeCount = 10;

    // All 347 equations, grouped by type.
    const QVector<TypedEquation>& equations() const { return equations_; }
    // The equations of level max, whose compounds all have a row in the ion table.
    const QVector<TypedEquation>& levelMaxEquations() const { return levelMaxEquations_; }
    const QVector<DissolvedIons>& ionTable() const { return ionTable_; }

    // Row of a formula in the ion table; -1 when it has none.
    int IonTableRow(const QString& formula) const;

private:
    ReactionData();

    QVector<TypedEquation> equations_;
    QVector<TypedEquation> levelMaxEquations_;
    QVector<DissolvedIons> ionTable_;
};
