#pragma once

// The rows of the text table of the reaction-types module (FrmTipData) that the code looks up,
// named by what they say (in English); the value is the row number.
namespace ReactionRow {
enum : int {
    ChoiceOfTheReaction = 10,     // "Choice of the reaction type"
    InputOfTheFormulas = 12,      // "Input of the formulas"
    ChemicalFormulas = 13,        // "Chemical formulas:"
    IonicEquation = 15,           // "Ionic equation"
    FormationOfIons = 16,         // "Formation of ions:"
    SimplifiedIonicEquation = 26, // "Simplified ionic equation"
    ClickOnTheFormulas = 27,      // "Click on the formulas to set up the simplified ionic equa..."
    Result = 28,                  // "Result:"
    SimplificationFactor = 29,    // "Simplification factor:"
};
} // namespace ReactionRow
