#include "chem/EquationCheckerBalance.h"

#include "chem/EquationChecker.h"
#include "chem/EquationCheckerDiagnosis.h"

#include <QHash>

namespace {

// Collects the solver's message boxes instead of showing them.
class MessageCollector : public Host {
public:
    explicit MessageCollector(QStringList& messages) : messages_(messages) {}
    int showRtfMessage(bool, bool, int top, const QString& text, const QString&) override {
        messages_ << text;
        return top;
    }
    void showMessage(const QString& text, const QString&, MessageIcon) override {
        messages_ << text;
    }
    bool askOkCancel(const QString& text, const QString&, MessageIcon) override {
        messages_ << text;
        return true;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(const QString&) override {}

private:
    QStringList& messages_;
};

class FixedMaximum : public SolverHooks {
public:
    explicit FixedMaximum(int maximum) : maximum_(maximum) {}
    int AskMaxCoefficient() override { return maximum_; }

private:
    int maximum_;
};

} // namespace

bool IsBalanced(const ParsedEquation& equation,
                const std::array<int, ParsedEquation::MaxFormulas>& coefficients) {
    QHash<QString, long long> atoms;
    for (int k = 0; k < equation.FormulaCount(); ++k) {
        if (coefficients[k] < 1)
            return false;
        const long long sign = equation.IsReactant(k) ? 1 : -1;
        for (int s = 0; s < equation.SymbolCounts[k]; ++s) {
            atoms[equation.ElementSymbols[k][s]] +=
                sign * coefficients[k] * static_cast<long long>(equation.AtomCounts[k][s]);
        }
    }
    for (auto it = atoms.cbegin(); it != atoms.cend(); ++it) {
        if (it.value() != 0)
            return false;
    }
    return true;
}

CheckerBalance BalanceEquation(const AppState& state, const QString& text, int maxCoefficient) {
    CheckerBalance balance;
    ParsedEquation equation;
    EquationChecker checker(state, equation);
    const CheckerResult checked = checker.Check(text);
    balance.messages = checked.messages;
    if (checked.end != CheckerResult::End::Ready)
        return balance;

    Solver solver;
    MessageCollector host(balance.messages);
    FixedMaximum hooks(maxCoefficient);
    const SolverResult solved = solver.Solve(equation, state, host, hooks);
    if (!solved.found)
        return balance;
    for (int k = 0; k < equation.FormulaCount(); ++k)
        equation.TrialCoefficients[k] = solved.Coefficient(k);
    if (!IsBalanced(equation, equation.TrialCoefficients)) {
        balance.messages << checker.UnknownErrorsMessage();
        return balance;
    }
    balance.balanced = true;
    balance.equation = checker.WriteTrialEquation();
    if (solved.solutionNotUnique)
        balance.messages << NotUniqueWarning(state).text;
    return balance;
}
