#include "modules/equations/LevelEquation.h"

#include "chem/CoefficientJudge.h"
#include "chem/CoefficientLayout.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"

namespace {

constexpr int MaxPerSide = 4;

bool EveryElementKnown(const ParsedEquation& eq) {
    for (int k = 0; k < eq.FormulaCount(); ++k)
        for (int s = 0; s < eq.SymbolCounts.at(static_cast<size_t>(k)); ++s)
            if (!EquationData::IsElementSymbol(
                    eq.ElementSymbols.at(static_cast<size_t>(k)).at(static_cast<size_t>(s))))
                return false;
    return true;
}

// Every formula of the compound table is read whole by the tables' parser, so
// a named formula never has a count cut short ("H999999999999").
bool EveryFormulaNamed(const ParsedEquation& eq) {
    for (int k = 0; k < eq.FormulaCount(); ++k)
        if (EquationData::NameRow(eq.Formulas.at(static_cast<size_t>(k)), false) < 0)
            return false;
    return true;
}

// Every term of both sides holds a formula: " +" at either end of a side or
// "+ +" leaves an empty one, which the parser would pass over.
bool EveryTermFilled(const QString& text) {
    const qsizetype arrow = text.indexOf(QLatin1StringView("->"));
    if (arrow < 0)
        return true; // the parser refuses it
    for (const QString& side : {text.left(arrow), text.mid(arrow + 2)})
        for (const QString& term : side.split(u'+'))
            if (term.trimmed().isEmpty())
                return false;
    return true;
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
        if (c < 1 || c > CoefficientJudge::MaxBoxValue)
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

bool FitsTheCoefficientDialog(const ParsedEquation& eq) {
    return eq.ReactantCount >= 1 && eq.ReactantCount <= MaxPerSide && eq.ProductCount >= 1 &&
           eq.ProductCount <= MaxPerSide && eq.ReactantElementLast >= 0 &&
           eq.ReactantElementLast < CoefficientLayout::MaxAtomLines;
}

std::optional<ParsedEquation> PrepareLevelEquation(const QString& text, int langIndex) {
    if (text.trimmed().isEmpty() || !EveryTermFilled(text))
        return std::nullopt;
    ParsedEquation eq;
    if (ParseEquation(text, eq, langIndex) != ParseError::None)
        return std::nullopt;
    if (CollectReactantElements(eq) != ParseError::None)
        return std::nullopt;
    if (!FitsTheCoefficientDialog(eq) || !EveryFormulaNamed(eq) || !EveryElementKnown(eq) ||
        !Balances(eq))
        return std::nullopt;
    return eq;
}
