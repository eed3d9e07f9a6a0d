#pragma once

// The rows of the text table of the formulas module (FrmForData) that the code looks up,
// named by what they say (in English); the value is the row number.
namespace FormulaRow {
enum : int {
    Symbols = 2,    // "Symbols"
    Valences = 5,   // "Valences"
    Name = 9,       // "Name"
    DataInput = 13, // "Data input"
    Formula = 14,   // "Formula:"
};
} // namespace FormulaRow
