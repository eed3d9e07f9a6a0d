#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "chem/ExhaustiveSearch.h"
#include "chem/ParsedEquation.h"

#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

// Balancing coefficients for a parsed equation.
//
// How to call it
// --------------
// Fill a ParsedEquation (the checker's parser or ParseEquation), then
// CollectReactantElements and CollectProductElements, then:
//
//     Solver solver;
//     MyHooks hooks;                       // a SolverHooks
//     SolverResult r = solver.Solve(eq, state, host, hooks);
//     // r.found: show "Solve"; r.Coefficient(k) for formula k;
//     // r.solutionNotUnique: warn that other balancings exist.
//
// Messages ("Error in equation or cannot solve!", "Cannot solve yet", the
// verification failure) go through host.showMessage on the calling thread, in
// the language of the state Solve was given (MessageLanguage when the steps
// are called one by one).
//
// When elimination leaves an undetermined system of 5 to 7 formulas, Solve asks
// hooks.AskMaxCoefficient() (the maximum-coefficient dialog), calls
// SearchStarted(), runs the exhaustive search on a worker thread and, while it
// runs, calls hooks.WhileSearching() again and again on the calling thread
// (a window lets its events through there, so that its Stop button works) and
// SearchProgress(text) whenever the status text changed. Stop from any thread
// with solver.RequestStop() (the "Stop" button). SearchFinished() comes last.
// A command-line tool uses the default hooks: they wait for the search's news
// and lose no time.
//
// For full control (e.g. a QThread of the caller's own) use the steps:
// Eliminate(), then when it returns SolveStep::NeedsSearch: MakeSearchProblem(max),
// ExhaustiveSearch(problem, solver.BruteForceStop, progress) on any thread,
// ApplySearch(outcome); finally Verify().

// What the screens need from a solve.
struct SolverResult {
    int unknownCount = 0;
    std::array<float, 16> values{}; // the value per formula
    bool found = false;             // a solution: the "Solve" button is shown
    bool solutionNotUnique = false; // found by a search; other balancings may exist
    bool searched = false;          // the exhaustive search ran
    bool stopped = false;           // ... and was stopped before it ended

    // The whole-number coefficient of formula k, as the coefficient fields show it.
    int Coefficient(int k) const;
};

// The user-interface side of a solve that needs the exhaustive search.
class SolverHooks {
public:
    virtual ~SolverHooks() = default;
    // Shows the maximum-coefficient dialog; the value is kept within 1..100.
    virtual int AskMaxCoefficient() { return 20; }
    virtual void SearchStarted() {}
    virtual void SearchProgress(const QString& text) { Q_UNUSED(text); }
    // Called repeatedly on the calling thread while the search runs; should
    // return soon after SearchNews(). The default waits for news and does
    // nothing else, so a tool without a window loses no time.
    virtual void WhileSearching();
    virtual void SearchFinished() {}
    // Called on the searching thread whenever the search has news: a new
    // progress text, or its end. The default wakes WhileSearching().
    virtual void SearchNews();

protected:
    // Blocks until SearchNews() or at most a tenth of a second.
    void WaitForNews();

private:
    std::mutex newsMutex_;
    std::condition_variable newsSignal_;
    bool news_ = false;
};

enum class SolveStep {
    Done,        // go on with Verify()
    NeedsSearch, // an undetermined system of 5 to 7 formulas
};

class Solver {
public:
    static constexpr int Rows = 11;
    static constexpr int Columns = 16;

    // The whole solve, messages and verification included.
    SolverResult Solve(const ParsedEquation& eq, const AppState& state, Host& host,
                       SolverHooks& hooks);

    // Thread-safe: ends a running exhaustive search.
    void RequestStop() { BruteForceStop.store(true); }

    // The steps of Solve.
    SolveStep Eliminate(const ParsedEquation& eq, Host& host);
    SearchProblem MakeSearchProblem(int maxCoefficient) const;
    void ApplySearch(const SearchOutcome& outcome);
    SolverResult Verify(const AppState& state, Host& host);

    // The solver's state, readable after a solve.
    int UnknownCount = 0;
    int RowLast = -1;
    float SolverMatrix[Rows][Columns] = {};
    int SolverMatrixInt[Rows][Columns] = {};
    std::array<float, Columns> SolverValues{};
    std::array<float, Columns> DependencyFactors{};
    std::array<float, Columns> DependencyConstants{};
    bool SolutionNotUnique = false;
    std::atomic<bool> BruteForceStop{false};
    // LangIndex of the solver's own messages.
    int MessageLanguage = 2;

    // Whether the "Solve" button would be shown.
    bool SolveVisible = false;
    bool Searched = false;
    bool Stopped = false;

    // A value is whole when, rounded to 7 significant digits, it equals
    // floor(v + 0.49).
    static bool IsWhole(float v);
    static int WholeValue(float v);

private:
    int CountUnknowns(int e) const;
    void AddColumn(int src, float factor, int dst);
    void Propagate();
    void PairSubstitution();
    void SearchFreeValue(Host& host);

    std::array<int, ParsedEquation::MaxFormulas> startCoefficients_{};
};
