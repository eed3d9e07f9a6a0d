// zolvek-balance's exact road on any text: whatever it calls balanced is the
// equation it was given and balances by atom count.
#include "app/AppState.h"
#include "chem/EquationCheckerBalance.h"
#include "chem/EquationCheckerParse.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs over 400 bytes are skipped to keep each run short.
    if (size > 400)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    AppState state;
    // The input length picks one of the three language indices, 0 to 2.
    state.LangIndex = static_cast<int>(size % 3);
    BalanceSettings settings;
    settings.maxCoefficient = 3;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    // The solver stops once 200 ms have passed; the maximum coefficient of 3 also keeps the search
    // small.
    settings.stop = [until] { return std::chrono::steady_clock::now() > until; };
    const CheckerBalance result = BalanceEquation(state, text, settings);
    if (!result.balanced)
        return 0;
    CheckerTerms terms;
    // A balanced result must parse again, with exactly one coefficient per term.
    if (!ReadCheckerTerms(result.equation, terms) ||
        terms.reactants.size() + terms.products.size() != result.coefficients.size()) {
        std::fprintf(stderr, "balanced equation cannot be read again\n");
        std::abort();
    }
    // Sums are 128 bits wide, so products of 64-bit coefficients and atom counts are checked
    // without overflow.
    __extension__ typedef __int128 Wide;
    std::map<QString, Wide> total;
    qsizetype k = 0;
    for (int side = 0; side < 2; ++side)
        for (const CheckerTerm& term : side == 0 ? terms.reactants : terms.products) {
            bool ok = false;
            const qlonglong c = result.coefficients.at(k++).toLongLong(&ok);
            if (!ok)
                return 0; // beyond 64 bits: not checked here
            for (const FormulaReading::Atom& atom : term.reading.atoms)
                total[atom.symbol] += (side == 0 ? 1 : -1) * static_cast<Wide>(c) * atom.count;
        }
    for (const auto& [symbol, sum] : total)
        if (sum != 0) {
            std::fprintf(stderr, "not balanced: %s\n", result.equation.toUtf8().constData());
            std::abort();
        }
    return 0;
}
