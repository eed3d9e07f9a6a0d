#pragma once

// The rows of the text table of the atoms module (FrmIsodata) that the code looks up,
// named by what they say (in English); the value is the row number.
namespace AtomRow {
enum : int {
    DataInput = 0,         // "Data input"
    Symbol = 1,            // "Symbol"
    InputOfTheSymbol = 11, // "Input of the symbol"
    AtomicNumber = 13,     // "Atomic number"
    MassNumber = 14,       // "Mass number"
    Name = 15,             // "Name"
    Charge = 16,           // "Charge"
    Ion = 61,              // ""
    IonAfterName = 62,     // " ion"
};
} // namespace AtomRow
