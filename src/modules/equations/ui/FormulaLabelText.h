#pragma once

#include <QString>

// Chemical text for a rich-text label: atom counts set low, charges high, in
// the 10 pt base size of formula boxes.
QString FormulaLabelText(const QString& text);
