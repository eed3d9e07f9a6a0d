/*
 * Balances a typed equation and returns the answer with every message as text instead of a dialog.
 * With checker rules it runs the equation checker's Check, then the Solver's search, through a
 * MessageCollector host and ToolHooks that supply the maximum coefficient, progress and stop
 * requests. Otherwise it reads the terms itself, builds an element-by-formula matrix of signed
 * atom counts and hands it to BalanceExactly. When the exact answer is not unique, a checker-rules
 * answer found within a second replaces its coefficients if it covers the same formulas.
 */
#include "chem/EquationCheckerBalance.h"
#include "chem/EquationRows.h"

#include "app/TextTable.h"
#include "chem/EquationChecker.h"
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/EquationCheckerParse.h"
#include "chem/EquationCheckerText.h"
#include "chem/EquationData.h"
#include "chem/ExactBalancer.h"

#include <QHash>
#include <QRegularExpression>

#include <chrono>

namespace {

// Collects the solver's message boxes instead of showing them.
class MessageCollector : public Host {
public:
    explicit MessageCollector(QStringList& messages) : messages_(messages) {}
    // Every message is appended to the list the collector was built on, which must outlive it. The
    // given top is returned unchanged.
    int showRtfMessage(bool, bool, int top, const QString& text, const QString&) override {
        messages_ << text;
        return top;
    }
    void showMessage(const QString& text, const QString&, MessageIcon) override {
        messages_ << text;
    }
    // Each question is recorded and answered as if confirmed, so the solver goes on.
    bool askOkCancel(const QString& text, const QString&, MessageIcon) override {
        messages_ << text;
        return true;
    }
    // File dialogs yield an empty name, and help does nothing.
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(const QString&) override {}

private:
    QStringList& messages_;
};

// The dialog's value, the status text and the end of the search on request.
class ToolHooks : public SolverHooks {
public:
    ToolHooks(Solver& solver, const BalanceSettings& settings)
        : solver_(solver), settings_(settings) {}
    // Answers the solver's question from the settings instead of asking the user.
    int AskMaxCoefficient() override { return settings_.maxCoefficient; }
    void SearchProgress(const QString& text) override {
        if (settings_.progress)
            settings_.progress(text);
    }
    // Polled during the search: when the caller's stop callback returns true, the solver is asked
    // to stop.
    void WhileSearching() override {
        WaitForNews();
        if (settings_.stop && settings_.stop())
            solver_.RequestStop();
    }

private:
    Solver& solver_;
    const BalanceSettings& settings_;
};

QString WriteEquation(const QStringList& formulas, const QStringList& coefficients, int reactants) {
    QStringList sides[2];
    for (qsizetype k = 0; k < formulas.size(); ++k) {
        const QString& c = coefficients.at(k);
        // A coefficient text of exactly "1" is left out. Any other coefficient is written before
        // its formula, followed by a blank.
        sides[k < reactants ? 0 : 1] << (c == u'1' ? formulas.at(k) : c + u' ' + formulas.at(k));
    }
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
           sides[1].join(QStringLiteral(" + "));
}

// A character the normaliser would drop, or a charge ("Fe3+ + ...", "... Cu2+"):
// the message about the first one, or an empty text.
QString UnreadPart(const AppState& state, const QString& text) {
    QString compact = text;
    compact.remove(u' ');
    // Spaces are removed first, so only characters the normaliser drops stand out. The first
    // position where the kept text differs from the compact text names the offending character.
    const QString kept = EquationCheckerText::SelectCharacters(compact, true);
    for (qsizetype i = 0; i < compact.size(); ++i) {
        if (i >= kept.size() || kept.at(i) != compact.at(i)) {
            const QString c = compact.mid(i, 1);
            return ByLanguage(
                state,
                QStringLiteral("Das Zeichen \"") + c +
                    QStringLiteral("\" kann in einer Gleichung nicht gelesen werden!"),
                QStringLiteral("Le caractère \"") + c +
                    QStringLiteral("\" ne peut pas être lu dans une équation\u202f!"),
                QStringLiteral("The character \"") + c +
                    QStringLiteral("\" cannot be read in an equation!"));
        }
    }
    // A "+" right after a formula that no formula follows is a charge.
    static const QRegularExpression charge(QStringLiteral("[A-Za-z0-9)]\\+\\s*(\\+|->|$)"));
    // Example: "Fe3+ + OH -> ..." matches at "3+ +". "Fe + S -> FeS" does not match, because a
    // blank separates the formula from the plus.
    if (text.contains(charge)) {
        return ByLanguage(state,
                          QStringLiteral("Gleichungen mit geladenen Teilchen kann das Programm "
                                         "nicht ausgleichen!"),
                          QStringLiteral("Le programme ne peut pas équilibrer des équations avec "
                                         "des particules chargées\u202f!"),
                          QStringLiteral("Equations with charged particles cannot be balanced "
                                         "here!"));
    }
    return {};
}

// Without a stop callback, the search is never stopped.
bool Stopped(const BalanceSettings& settings) {
    return settings.stop && settings.stop();
}

CheckerBalance CheckerAnswer(const AppState& state, const QString& text,
                             const BalanceSettings& settings) {
    CheckerBalance balance;
    // Each call parses into its own ParsedEquation, so nothing carries over between calls.
    ParsedEquation equation;
    EquationChecker checker(state, equation);
    const CheckerResult checked = checker.Check(text);
    balance.messages = checked.messages;
    // The window goes on with the first four products; an answer here would
    // be another equation than the one given.
    if (checked.end != CheckerResult::End::Ready || checked.productsDropped)
        return balance;

    Solver solver;
    MessageCollector host(balance.messages);
    ToolHooks hooks(solver, settings);
    const SolverResult solved = solver.Solve(equation, state, host, hooks);
    // The time limit is named only when the stop callback also reports a stop at this moment.
    if (solved.stopped && Stopped(settings))
        balance.messages << TimeLimitMessage(state);
    if (!solved.found)
        return balance;
    for (int k = 0; k < equation.FormulaCount(); ++k)
        equation.TrialCoefficients[k] = solved.Coefficient(k);
    // The solver's coefficients are checked again here. An answer that fails counts as an unknown
    // error instead of a balancing.
    if (!IsBalanced(equation, equation.TrialCoefficients)) {
        balance.messages << checker.UnknownErrorsMessage();
        return balance;
    }
    balance.balanced = true;
    balance.equation = checker.WriteTrialEquation();
    balance.reactantCount = equation.ReactantCount;
    for (int k = 0; k < equation.FormulaCount(); ++k) {
        balance.formulas << equation.Formulas[k];
        balance.coefficients << QString::number(equation.TrialCoefficients[k]);
    }
    balance.unique = !solved.solutionNotUnique;
    // A non-unique answer is still reported as balanced, with the warning placed after the
    // solver's messages.
    if (solved.solutionNotUnique)
        balance.messages << NotUniqueWarning(state).text;
    return balance;
}

// The window's solver has its own answer for many equations with several
// balancings; where it finds one within a second, that answer stands.
bool TakeCheckerAnswer(const AppState& state, const QString& text, const BalanceSettings& settings,
                       CheckerBalance& balance) {
    // The copy keeps the caller's maximum coefficient and progress callback but stops after one
    // second or when the caller's own stop does. The lambda captures until and settings by
    // reference, and both live until CheckerAnswer returns.
    BalanceSettings quick = settings;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    quick.stop = [&] { return std::chrono::steady_clock::now() > until || Stopped(settings); };
    const CheckerBalance answer = CheckerAnswer(state, text, quick);
    // Taken only when the checker reads the very same formulas in the same order. Then only the
    // coefficients change, and the caller rewrites the equation text.
    if (!answer.balanced || answer.formulas != balance.formulas)
        return false;
    balance.coefficients = answer.coefficients;
    return true;
}

CheckerBalance ExactAnswer(const AppState& state, const QString& raw,
                           const BalanceSettings& settings) {
    CheckerBalance balance;
    const QString text = PreparePastedEquation(raw);
    NormaliseRules rules;
    // Unlike the checker path, this one leaves term limits off and turns hydrate dots on.
    rules.termLimits = false;
    rules.hydrateDots = true;
    const CheckerTextResult normal = EquationCheckerText::Normalise(state, text, rules);
    balance.messages = normal.messages;
    if (normal.end == CheckerTextResult::End::Rejected)
        return balance;
    // The window drops what it cannot read; an answer here must be about the
    // very equation given, so anything dropped or changed is refused.
    if (const QString unread = UnreadPart(state, text); !unread.isEmpty()) {
        balance.messages << unread;
        return balance;
    }
    CheckerTerms terms;
    // A Rejected end has already returned above. Any end other than Normalised, or terms that
    // cannot be read, gets the unknown-errors message.
    if (normal.end != CheckerTextResult::End::Normalised ||
        !ReadCheckerTerms(normal.normalised, terms)) {
        balance.messages << EquationData::Text(state, EquationRow::TheEquationStill);
        return balance;
    }

    PlausibilityInput input;
    QList<const CheckerTerm*> all;
    for (const CheckerTerm& t : terms.reactants)
        all << &t;
    for (const CheckerTerm& t : terms.products)
        all << &t;
    const int reactants = static_cast<int>(terms.reactants.size());
    bool tooLarge = false;
    for (const CheckerTerm* term : all) {
        // A formula whose reading does not rebuild to the typed text is refused, so an answer
        // concerns exactly what was typed.
        if (term->reading.rebuilt != term->typed) {
            balance.messages << ByLanguage(
                state, term->typed + QStringLiteral(" kann nicht als Formel gelesen werden!"),
                term->typed + QStringLiteral(" ne peut pas être lu comme une formule\u202f!"),
                term->typed + QStringLiteral(" cannot be read as a formula!"));
            return balance;
        }
    }
    for (int k = 0; k < all.size(); ++k) {
        const FormulaReading& reading = all.at(k)->reading;
        tooLarge = tooLarge || reading.tooLarge;
        (k < reactants ? input.reactants : input.products) << reading.rebuilt;
        // Element lists stay distinct, in order of first appearance, as PlausibilityInput expects.
        QStringList& elements = k < reactants ? input.reactantElements : input.productElements;
        for (const FormulaReading::Atom& atom : reading.atoms)
            if (!elements.contains(atom.symbol))
                elements << atom.symbol;
    }
    // An implausible equation is reported before a reading that is too large.
    if (const QString implausible = PlausibilityMessage(state, input); !implausible.isEmpty()) {
        balance.messages << implausible;
        return balance;
    }
    if (tooLarge) {
        balance.messages << TooLargeMessage(state);
        return balance;
    }

    // One row per element, one column per formula.
    std::vector<std::vector<qint64>> rows;
    // Rows come only from reactant elements, because PlausibilityMessage has already refused any
    // element found on one side only. Example: H2 + O2 -> H2O gives H [2, 0, -2] and O [0, 2, -1].
    for (const QString& element : input.reactantElements) {
        std::vector<qint64> row(static_cast<std::size_t>(all.size()));
        for (int k = 0; k < all.size(); ++k) {
            for (const FormulaReading::Atom& atom : all.at(k)->reading.atoms) {
                if (atom.symbol != element)
                    continue;
                const qint64 signedCount = k < reactants ? atom.count : -atom.count;
                // The builtin stores the wrapped sum and returns true on overflow. Any overflow
                // makes the check below refuse the equation as too large.
                if (__builtin_add_overflow(row[k], signedCount, &row[k]))
                    tooLarge = true;
            }
        }
        rows.push_back(std::move(row));
    }
    if (tooLarge) {
        balance.messages << TooLargeMessage(state);
        return balance;
    }
    const ExactBalance exact = BalanceExactly(rows, static_cast<int>(all.size()), settings.stop);
    // Only Unique and NotUnique go on. Every other outcome returns its message with balanced left
    // false.
    switch (exact.outcome) {
    case ExactBalance::Outcome::Stopped:
        balance.messages << TimeLimitMessage(state);
        return balance;
    case ExactBalance::Outcome::TooLarge:
        balance.messages << TooLargeMessage(state);
        return balance;
    case ExactBalance::Outcome::NoPositive:
        balance.messages << NoPositiveBalancingMessage(state);
        return balance;
    case ExactBalance::Outcome::Unique:
    case ExactBalance::Outcome::NotUnique:
        break;
    }
    balance.balanced = true;
    balance.unique = exact.outcome == ExactBalance::Outcome::Unique;
    balance.reactantCount = reactants;
    balance.formulas = input.reactants + input.products;
    balance.coefficients = exact.coefficients;
    if (!balance.unique) {
        // When the checker's answer applies, it replaces only the coefficients. The warning is
        // added either way, and the equation text is written afterwards from whichever
        // coefficients remain.
        TakeCheckerAnswer(state, text, settings, balance);
        balance.messages << NotUniqueWarning(state).text;
    }
    balance.equation = WriteEquation(balance.formulas, balance.coefficients, reactants);
    return balance;
}

} // namespace

bool IsBalanced(const ParsedEquation& equation,
                const std::array<int, ParsedEquation::MaxFormulas>& coefficients) {
    QHash<QString, long long> atoms;
    for (int k = 0; k < equation.FormulaCount(); ++k) {
        // Any coefficient below 1 makes the equation unbalanced at once.
        if (coefficients[k] < 1)
            return false;
        const long long sign = equation.IsReactant(k) ? 1 : -1;
        for (int s = 0; s < equation.SymbolCounts[k]; ++s) {
            // Reactant atoms add and product atoms subtract. For 2 H2 + O2 -> 2 H2O, H sums to 2*2
            // − 2*2 = 0 and O to 1*2 − 2*1 = 0, so every sum is zero.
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

QString PreparePastedEquation(const QString& text) {
    // Compatibility normalisation turns subscript digits, such as the one in "H₂O", into plain
    // digits. After that, arrows become "->" and middle dots become ".".
    QString prepared = text.normalized(QString::NormalizationForm_KC);
    prepared.replace(QChar(0x2192), QStringLiteral("->")); // →
    prepared.replace(QChar(0x27F6), QStringLiteral("->")); // ⟶
    prepared.replace(QChar(0x00B7), u'.');                 // ·
    prepared.replace(QChar(0x22C5), u'.');                 // ⋅
    return prepared;
}

QString NoPositiveBalancingMessage(const AppState& state) {
    return ByLanguage(state,
                      QStringLiteral("Diese Gleichung lässt sich mit positiven Koeffizienten "
                                     "nicht ausgleichen!"),
                      QStringLiteral("Cette équation ne peut pas être équilibrée avec des "
                                     "coefficients positifs\u202f!"),
                      QStringLiteral("This equation cannot be balanced with positive "
                                     "coefficients!"));
}

QString TooLargeMessage(const AppState& state) {
    return ByLanguage(state,
                      QStringLiteral("Die Zahlen dieser Gleichung sind zu groß zum Ausgleichen!"),
                      QStringLiteral("Les nombres de cette équation sont trop grands pour "
                                     "l'équilibrer\u202f!"),
                      QStringLiteral("The numbers of this equation are too large to balance!"));
}

QString TimeLimitMessage(const AppState& state) {
    return ByLanguage(state, QStringLiteral("Kein Ergebnis in der erlaubten Zeit!"),
                      QStringLiteral("Pas de résultat dans le temps imparti\u202f!"),
                      QStringLiteral("No result within the time limit!"));
}

CheckerBalance BalanceEquation(const AppState& state, const QString& text,
                               const BalanceSettings& settings) {
    // The checker path gets the prepared text here, while ExactAnswer prepares the text itself.
    return settings.checkerRules ? CheckerAnswer(state, PreparePastedEquation(text), settings)
                                 : ExactAnswer(state, text, settings);
}

CheckerBalance BalanceEquation(const AppState& state, const QString& text, int maxCoefficient) {
    // Uses checker rules with no stop or progress callbacks, and passes the text to CheckerAnswer
    // as given, without PreparePastedEquation.
    BalanceSettings settings;
    settings.checkerRules = true;
    settings.maxCoefficient = maxCoefficient;
    return CheckerAnswer(state, text, settings);
}
