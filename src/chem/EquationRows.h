#pragma once

// The rows of the text table of the equation modules and the checker (FrmErnEqnData) that the code
// looks up, named by what they say (in English); the value is the row number.
namespace EquationRow {
enum : int {
    TheCoefficientFor = 0,          // "The coefficient for "
    Is = 1,                         // " is "
    Stop = 2,                       // "Stop!"
    ThisCountsAs = 3,               // "!¥(This counts as 1 error)"
    Hint = 4,                       // "Hint"
    AllCoefficientsAre = 5,         // "All coefficients are correct!"
    EquationToBe = 6,               // "Equation to be balanced: "
    ChemicalEquationReactants = 7,  // "Chemical equation (reactants -> products):"
    IsAProductOf = 8,               // " is a product of this reaction!"
    IsAReactantOf = 9,              // " is a reactant of this reaction!"
    IsNotAReactant = 11,            // " is not a reactant of this reaction!"
    IsNotAProduct = 12,             // " is not a product of this reaction!"
    TheChemicalFormula = 13,        // "The chemical formula for "
    FormulasOfThe = 15,             // "Formulas of the reactants and the products"
    Reactants = 16,                 // "Reactants:"
    Products = 17,                  // "Products:"
    NamesAndFormulas = 18,          // "Names and formulas of the reactants:"
    NamesAndFormulasOf = 19,        // "Names and formulas of the products:"
    ReactantsAndProducts = 20,      // "Reactants and products"
    ReactantsFrame = 21,            // "Reactants:"
    ProductsFrame = 22,             // "Products:"
    ReactantsAndProductsFrame = 23, // "Reactants and products:"
    NamesOfTheReactants = 24,       // "Names of the reactants:"
    NamesOfTheProducts = 25,        // "Names of the products:"
    ACoefficientOf = 27,            // "A coefficient of 1 is not written in an equation"
    TooManyReactants = 28,          // "Too many reactants!"
    TooManyProducts = 29,           // "Too many products!"
    TheEquationStill = 30,          // "The equation still contains unknown errors!"
    TheNumbersOf = 31,              // "The numbers of "
    AtomsOnTheTwo = 32,             // " atoms on the two sides are different!"
    AllTheCoefficients = 33,        // "All the coefficients can be divided by "
    Teilbar = 34,                   // "!"
};
} // namespace EquationRow
