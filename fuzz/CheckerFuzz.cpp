// Feeds arbitrary text through the equation checker as if typed into its input
// box: normaliser, parser, plausibility checks, the equation writers and the
// coefficient diagnosis.
#include "app/AppState.h"
#include "chem/EquationChecker.h"
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/FormulaRichText.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 400)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    AppState state;
    state.LangIndex = static_cast<int>(size % 3);
    ParsedEquation equation;
    EquationChecker checker(state, equation);
    (void)CheckerInputToRtf(text);
    const CheckerResult result = checker.Check(text);
    if (result.end != CheckerResult::End::Ready)
        return 0;
    (void)checker.WriteParsedEquation();
    QStringList boxes;
    for (int k = 0; k < equation.FormulaCount(); ++k) {
        equation.TrialCoefficients[k] = 1 + (k * 7 + static_cast<int>(size)) % 5;
        boxes << QString::number(equation.TrialCoefficients[k]);
    }
    (void)CheckForErrors(state, equation, boxes, 2);
    (void)checker.WriteTrialEquation();
    return 0;
}
