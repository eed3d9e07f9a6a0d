#pragma once

// The rows of the text table of the periodic-table module (FrmElmData) that the code looks up,
// named by what they say (in English); the value is the row number.
namespace ElementRow {
enum : int {
    Gas = 13,             // "gas"
    Group = 21,           // "Group"
    DataInput = 26,       // "Data input"
    Name = 27,            // "Name:"
    Symbol = 28,          // "Symbol"
    TypeOfMaterial = 29,  // "Type of material:"
    StateOfMatter = 34,   // "State of matter (room temperature):"
    Radioactive = 35,     // "Radioactive?"
    Location = 36,        // "Location:"
    Period = 40,          // "Period:"
    MainGroup = 41,       // "Main group:"
    TransitionGroup = 42, // "Transition group"
    No = 43,              // "No"
    Yes = 44,             // "Yes"
    AtomicNumber = 61,    // "Atomic number"
    MassNumber = 62,      // "Mass number"
    Problem = 65,         // "Problem:"
};
} // namespace ElementRow
