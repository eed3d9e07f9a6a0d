// The tables' equation parser on any text: a parse either refuses the text or
// fills the equation within its limits, collecting elements and counting atoms
// never read past them, and an equation the level files' rule accepts
// balances with its own coefficients.
#include "FuzzSupport.h"

#include "chem/EquationParser.h"
#include "modules/equations/LevelEquation.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1000)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int langIndex = static_cast<int>(size % 3);
    if (const auto prepared = PrepareLevelEquation(text, langIndex)) {
        ParsedEquation eq = *prepared;
        for (int k = 0; k < eq.FormulaCount(); ++k)
            eq.TrialCoefficients[k] = eq.Coefficients[k];
        CountAtoms(eq);
        for (int l = 0; l <= eq.ReactantElementLast; ++l)
            if (eq.ReactantAtomLines[l] != eq.ProductAtomLines[l])
                FuzzFail("a level equation taken that does not balance");
    }
    ParsedEquation eq;
    QString copy = text;
    if (ParseEquation(copy, eq, langIndex) != ParseError::None)
        return 0;
    if (eq.ReactantCount < 1 || eq.ProductCount < 1 ||
        eq.FormulaCount() > ParsedEquation::MaxFormulas)
        FuzzFail("parse outside the limits");
    if (CollectReactantElements(eq) == ParseError::None &&
        CollectProductElements(eq) == ParseError::None) {
        for (int k = 0; k < eq.FormulaCount(); ++k)
            eq.TrialCoefficients[k] = eq.Coefficients[k];
        CountAtoms(eq);
    }
    return 0;
}
