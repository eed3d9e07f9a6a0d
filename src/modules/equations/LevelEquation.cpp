#include "modules/equations/LevelEquation.h"

#include "chem/EquationData.h"
#include "chem/EquationParser.h"

namespace {

constexpr int MaxPerSide = 4;
constexpr int MaxElementLines = 7;

bool EveryFormulaNamed(const ParsedEquation& eq) {
    for (int k = 0; k < eq.FormulaCount(); ++k)
        if (EquationData::NameRow(eq.Formulas.at(static_cast<size_t>(k)), false) < 0)
            return false;
    return true;
}

bool Fits(const ParsedEquation& eq) {
    return eq.ReactantCount >= 1 && eq.ReactantCount <= MaxPerSide && eq.ProductCount >= 1 &&
           eq.ProductCount <= MaxPerSide && eq.ReactantElementLast >= 0 &&
           eq.ReactantElementLast < MaxElementLines;
}

// The stored coefficients give both sides the same atoms.
bool Balances(ParsedEquation eq) {
    if (CollectProductElements(eq) != ParseError::None)
        return false;
    for (int p = 0; p <= eq.ProductElementLast; ++p) {
        const QString& symbol = eq.ProductElements.at(static_cast<size_t>(p));
        const auto begin = eq.ReactantElements.begin();
        if (std::find(begin, begin + eq.ReactantElementLast + 1, symbol) ==
            begin + eq.ReactantElementLast + 1)
            return false;
    }
    for (int k = 0; k < eq.FormulaCount(); ++k) {
        const int c = eq.Coefficients.at(static_cast<size_t>(k));
        if (c < 1)
            return false;
        eq.TrialCoefficients.at(static_cast<size_t>(k)) = c;
    }
    CountAtoms(eq);
    for (int l = 0; l <= eq.ReactantElementLast; ++l)
        if (eq.ReactantAtomLines.at(static_cast<size_t>(l)) !=
            eq.ProductAtomLines.at(static_cast<size_t>(l)))
            return false;
    return true;
}

} // namespace

std::optional<ParsedEquation> PrepareLevelEquation(const QString& text, int langIndex) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    ParsedEquation eq;
    if (ParseEquation(text, eq, langIndex) != ParseError::None)
        return std::nullopt;
    if (CollectReactantElements(eq) != ParseError::None)
        return std::nullopt;
    if (!Fits(eq) || !EveryFormulaNamed(eq) || !Balances(eq))
        return std::nullopt;
    return eq;
}

LevelEquation DrawLevelEquation(const ActiveLevelLists& lists, int level, int langIndex,
                                RandomSource& random) {
    LevelEquation drawn;
    drawn.text = lists.Draw(level, random);
    if (auto eq = PrepareLevelEquation(drawn.text, langIndex)) {
        drawn.equation = *eq;
        return drawn;
    }
    drawn.replaced = true;
    // The built-in lists hold only equations that qualify.
    drawn.text = lists.DrawBuiltIn(level, random);
    if (auto eq = PrepareLevelEquation(drawn.text, langIndex))
        drawn.equation = *eq;
    return drawn;
}
