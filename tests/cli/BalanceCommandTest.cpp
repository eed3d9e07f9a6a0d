/*
 * Tests the equation-balancing command both in process and as the installed program. Most tests
 * call RunBalance through Balance, which feeds it a string as standard input and collects its exit
 * status, standard output and standard error as strings. Each is then compared to expected text:
 * one output line per equation, "-" for a refused one, and on the error stream a message prefixed
 * by the number of the input it concerns. One test instead balances a file of equations with
 * BalanceEquation and recounts the atoms of every answer with BalancesByAtomCount. The last test
 * starts the built executable with an empty temporary HOME and no display variables, and writes to
 * its standard input.
 */
#include "cli/BalanceCommand.h"

#include "app/AppState.h"
#include "chem/EquationCheckerBalance.h"
#include "chem/EquationCheckerParse.h"
#include "support/LanguageState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

// Everything one in-process run leaves behind: the exit status and the full text written to each
// of the two output streams.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command on arguments, with input as its standard input. The output streams write into
// run.out and run.err, and the two flushes before returning make any buffered text reach the
// strings the caller compares.
ToolRun Balance(const QStringList& arguments, const QString& input = {}) {
    ToolRun run;
    QString in = input;
    QTextStream inStream(&in, QIODevice::ReadOnly);
    QTextStream outStream(&run.out);
    QTextStream errStream(&run.err);
    run.status = RunBalance(arguments, inStream, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return run;
}

// Each row is an equation passed as the only argument, with the exact status, output and error
// text expected. A refused equation gives status 1, "-" on standard output and a message numbered
// 1. A balancing that is not unique still exits 0 but adds a warning.
TEST(ZolvekBalance, BalancedRejectedAndNotUnique) {
    struct Case {
        const char* equation;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"2H2+O2->2H2O", 0, "2 H2 + O2 -> 2 H2O\n", ""},
        {"N2 + H2 -> NH3", 0, "N2 + 3 H2 -> 2 NH3\n", ""},
        {"H2O -> H2O", 1, "-\n", "1: H2O appears as reactant and as product!\n"},
        {"H2 + O2 = H2O", 1, "-\n",
         "1: Please separate reactants and products by an arrow: Reactants -> Products\n"},
        // Undetermined: found by the search, with the warning on one line.
        {"C + O2 + H2 -> CO + H2O + CO2", 0, "2 C + 2 O2 + H2 -> CO + H2O + CO2\n",
         "1: As several solutions are possible, the coefficients may be wrong, even if the "
         "atoms are correctly balanced!\n"},
        // The hydrogen balances, the oxygen cannot.
        {"H2O -> H2O2", 1, "-\n",
         "1: This equation cannot be balanced with positive coefficients!\n"},
        // The two faults the window's parser and term limits made: a count of
        // three digits and a sixth product.
        {"C57H110O6 + O2 -> CO2 + H2O", 0, "2 C57H110O6 + 163 O2 -> 114 CO2 + 110 H2O\n", ""},
        {"H999999999999 + O2 -> H2O", 0, "4 H999999999999 + 999999999999 O2 -> 1999999999998 H2O\n",
         ""},
        {"Fe36Si5 + H3PO4 + K2Cr2O7 -> FePO4 + SiO2 + K3PO4 + CrPO4 + H2O", 0,
         "9 Fe36Si5 + 836 H3PO4 + 192 K2Cr2O7 -> 324 FePO4 + 45 SiO2 + 128 K3PO4 + 384 CrPO4 + "
         "1254 H2O\n",
         ""},
        {"C2H6 -> C + H2 + CH4 + C2H4 + C2H2 + H", 0,
         "6 C2H6 -> 2 C + 7 H2 + 2 CH4 + 2 C2H4 + 2 C2H2 + 2 H\n",
         "1: As several solutions are possible, the coefficients may be wrong, even if the "
         "atoms are correctly balanced!\n"},
        // No positive balancing: oxygen would need a negative coefficient.
        {"H2O + H4O2 + H6O3 -> H2O2 + H4O4 + H6O6 + H8O8", 1, "-\n",
         "1: This equation cannot be balanced with positive coefficients!\n"},
        // Nothing dropped or changed is ever answered: square brackets, a
        // charge, a formula the reader would rebuild.
        {"[Cr(N2H4CO)6]4[Cr(CN)6]3 + KMnO4 -> K2Cr2O7 + MnSO4", 1, "-\n",
         "1: The character \"[\" cannot be read in an equation!\n"},
        {"Fe3+ + Cu -> Fe2+ + Cu2+", 1, "-\n",
         "1: Equations with charged particles cannot be balanced here!\n"},
        {"Ca(OH)2 + Mg(OH) -> CaO + H2O + Mg", 1, "-\n",
         "1: Mg(OH) cannot be read as a formula!\n"},
        // As pasted: full-width characters, a Unicode arrow, a hydrate dot.
        {"\uFF12H\uFF12\uFF0BO\uFF12\u2192H2O", 0, "2 H2 + O2 -> 2 H2O\n", ""},
        {"CuSO4\u00B75H2O \u27F6 CuSO4 + H2O", 0, "CuSO4.5H2O -> CuSO4 + 5 H2O\n", ""},
    };
    // Every expectation streams the equation, so a failure names the row that caused it.
    for (const Case& c : cases) {
        const ToolRun run = Balance({QString::fromUtf8(c.equation)});
        EXPECT_EQ(run.status, c.status) << c.equation;
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.equation;
        EXPECT_EQ(run.err, QString::fromUtf8(c.err)) << c.equation;
    }
}

// A 128-bit integer, so a 64-bit coefficient multiplied by an atom count and summed over the terms
// has room to spare.
__extension__ typedef __int128 Wide;

// Atom totals of an output line, counted again from its text.
bool BalancesByAtomCount(const QString& equation) {
    QString text = equation;
    CheckerTerms terms;
    // A line the checker's term reader cannot read counts as not balanced.
    if (!ReadCheckerTerms(text, terms))
        return false;
    // The tool's coefficients can pass 100, which the checker's term reader
    // takes as 1: read them here from the text.
    QStringList sides = text.split(QStringLiteral(" -> "));
    // Net count per element symbol. Reactant atoms add and product atoms subtract, so a balanced
    // equation leaves every entry at zero.
    std::map<QString, Wide> total;
    for (int side = 0; side < 2; ++side) {
        // The split relies on the tool's own output format, with " + " between terms. The number
        // of pieces on each side must match the terms ReadCheckerTerms found, or the check fails.
        const QStringList items = sides.at(side).split(QStringLiteral(" + "));
        const QList<CheckerTerm>& list = side == 0 ? terms.reactants : terms.products;
        if (items.size() != list.size())
            return false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // A term is either "coefficient formula" or the formula alone, which means coefficient
            // 1. For example, "163 O2" gives c = 163 and adds 163 × 2 = 326 to O on the reactant
            // side.
            const QStringList parts = items.at(i).split(u' ');
            const qint64 c = parts.size() == 2 ? parts.at(0).toLongLong() : 1;
            for (const FormulaReading::Atom& atom : list.at(i).reading.atoms)
                total[atom.symbol] += (side == 0 ? 1 : -1) * static_cast<Wide>(c) * atom.count;
        }
    }
    // Any element left with a nonzero total means atoms were created or lost between the sides.
    for (const auto& [symbol, sum] : total)
        if (sum != 0)
            return false;
    return true;
}

// Balances every line of the textbook file with BalanceEquation, using default settings and a
// state from StateIn(2). Refused lines are skipped rather than failed, and the final count fixes
// how many refusals are allowed.
TEST(ZolvekBalance, TextbookEquationsBalanceByAtomCount) {
    QFile file(QStringLiteral(ZOLVEK_TEXTBOOK_EQUATIONS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Keeps an empty or truncated file from letting the loop pass without checking anything.
    ASSERT_GE(lines.size(), 40);
    AppState state = StateIn(2);
    int balanced = 0;
    for (const QString& line : lines) {
        const CheckerBalance result = BalanceEquation(state, line, BalanceSettings{});
        if (!result.balanced)
            continue;
        ++balanced;
        EXPECT_TRUE(BalancesByAtomCount(result.equation)) << result.equation.toStdString();
    }
    // The last two have no balancing with positive coefficients.
    EXPECT_EQ(balanced, lines.size() - 2);
}

// Messages are numbered by each input's position among the equations (2 and 3 here), not by the
// order of the messages. The exit status is 1 even though the first equation balances and is still
// printed.
TEST(ZolvekBalance, NumbersMessagesByInputAndSpeaksFrench) {
    const ToolRun run = Balance(
        {QStringLiteral("--lang"), QStringLiteral("Fr"), QStringLiteral("CH4 + O2 -> CO2 + H2O"),
         QStringLiteral("Xx2 + O2 -> Xx2O"), QStringLiteral("Ca(OH2 -> CaO")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QStringLiteral("CH4 + 2 O2 -> CO2 + 2 H2O\n-\n-\n"));
    EXPECT_EQ(run.err, QStringLiteral("2: L'élément Xx n'existe pas\u202f!\n"
                                      "3: Une parenthèse n'est pas correctement ouverte ou "
                                      "fermée\u202f!\n"));
}

TEST(ZolvekBalance, MaximumBoundsTheCheckersSearch) {
    // Six formulas, undetermined: the smallest balancing needs a 3.
    const QString equation = QStringLiteral("C + O2 + H2 -> CO + H2O + CO2");
    // In checker mode, --max bounds the search, and a bound of 1 cannot reach the needed
    // coefficient, so the equation is refused.
    const ToolRun small =
        Balance({QStringLiteral("--checker"), QStringLiteral("--max=1"), equation});
    EXPECT_EQ(small.status, 1);
    EXPECT_EQ(small.out, QStringLiteral("-\n"));
    // The bound also parses as a separate argument, and 150 is enough for this equation.
    const ToolRun clamped = Balance(
        {QStringLiteral("--checker"), QStringLiteral("--max"), QStringLiteral("150"), equation});
    EXPECT_EQ(clamped.status, 0);
    // Without --checker the exact balancing answers where the search gives up.
    EXPECT_EQ(Balance({QStringLiteral("--max=1"), equation}).status, 0);
}

// The window's answer: its own limits, never another equation than the given one.
TEST(ZolvekBalance, CheckerModeRefusesWhatTheWindowCannotHold) {
    // In checker mode, the first two inputs fail the window's digit and product limits, while the
    // third shows that a refusal does not stop the inputs after it.
    const ToolRun run = Balance(
        {QStringLiteral("--checker"), QStringLiteral("C57H110O6 + O2 -> CO2 + H2O"),
         QStringLiteral("C2H6 -> C + H2 + CH4 + C2H4 + C2H2 + H"), QStringLiteral("2H2+O2->2H2O")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QStringLiteral("-\n-\n2 H2 + O2 -> 2 H2O\n"));
    EXPECT_EQ(run.err, QStringLiteral("1: C57H110O6: counts and multipliers have at most two "
                                      "digits here!\n2: Too many products!\n"));
}

// The search that ran for ten minutes ends at the time limit with "-".
TEST(ZolvekBalance, TimeLimitEndsAnEndlessSearch) {
    // Times the whole run, so a search that ignored the 0.5-second timeout would fail the 5-second
    // bound below.
    QElapsedTimer clock;
    clock.start();
    const ToolRun run =
        Balance({QStringLiteral("--checker"), QStringLiteral("--max"), QStringLiteral("100"),
                 QStringLiteral("--timeout"), QStringLiteral("0.5"),
                 QStringLiteral("H2O + H4O2 + H6O3 -> H2O2 + H4O4 + H6O6 + H8O8"),
                 QStringLiteral("N2 + H2 -> NH3")});
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(run.status, 1);
    // The timeout ends only the first search; the next input is still answered normally.
    EXPECT_EQ(run.out, QStringLiteral("-\nN2 + 3 H2 -> 2 NH3\n"));
    // Uses contains rather than equality, so additional text on the error stream does not fail the
    // test.
    EXPECT_TRUE(run.err.contains(QStringLiteral("1: No result within the time limit!\n")));
}

TEST(ZolvekBalance, JsonForScripts) {
    // With --format json, each input gives one object, in input order. The status is 1 because the
    // second input is refused.
    const ToolRun run = Balance(
        {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("N2 + H2 -> NH3"),
         QStringLiteral("\"H2O\" -> H2O2"), QStringLiteral("C + O2 + H2 -> CO + H2O + CO2")});
    EXPECT_EQ(run.status, 1);
    // SkipEmptyParts drops the empty piece after the final newline, so exactly three objects
    // should remain.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("{\"input\":\"N2 + H2 -> NH3\",\"balanced\":\"N2 + 3 H2 -> "
                                       "2 NH3\",\"coefficients\":[1,3,2],\"unique\":true,"
                                       "\"messages\":[]}"));
    // A quote is no part of an equation, and it is escaped in both texts.
    EXPECT_EQ(lines[1],
              QStringLiteral("{\"input\":\"\\\"H2O\\\" -> H2O2\",\"balanced\":null,"
                             "\"coefficients\":[],\"unique\":false,\"messages\":[\"The "
                             "character \\\"\\\"\\\" cannot be read in an equation!\"]}"));
    // The answer that is not unique is checked only by its coefficients, one per formula in input
    // order, and by its unique flag.
    EXPECT_TRUE(
        lines[2].contains(QStringLiteral("\"coefficients\":[2,2,1,1,1,1],\"unique\":false")));
}

TEST(ZolvekBalance, UsageErrors) {
    // Each list is wrong in one way: an unknown language, --max without a value or with a
    // non-number, a zero timeout, an unknown format, and an unknown option.
    const QList<QStringList> wrong = {{QStringLiteral("--lang"), QStringLiteral("De")},
                                      {QStringLiteral("--max")},
                                      {QStringLiteral("--max"), QStringLiteral("many")},
                                      {QStringLiteral("--timeout"), QStringLiteral("0")},
                                      {QStringLiteral("--format"), QStringLiteral("xml")},
                                      {QStringLiteral("--verbose")}};
    // Every usage error must exit 2 with nothing on standard output and the usage text on standard
    // error. By contrast, --help prints the usage on standard output and exits 0.
    for (const QStringList& arguments : wrong) {
        const ToolRun run = Balance(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: zolvek-balance")));
    }
    const ToolRun help = Balance({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: zolvek-balance")));
}

// The installed tool: standard input line by line, exit status, no display,
// and nothing written to the user's home.
TEST(ZolvekBalance, ReadsStandardInputWithoutDisplayOrDataFolder) {
    // The temporary directory stands in as HOME, so the final listing, hidden entries included,
    // proves the tool wrote nothing there.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // With DISPLAY and QT_QPA_PLATFORM removed, the tool must still start and run without a
    // graphical platform.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZOLVEK_BALANCE_PATH),
                  {QStringLiteral("--lang"), QStringLiteral("Ge")});
    ASSERT_TRUE(process.waitForStarted());
    // The first line ends in CRLF and still balances. Closing the write channel ends the input, so
    // the tool can finish.
    process.write("2H2+O2->2H2O\r\nH2 + Cl2 -> HCl + O2\nN2 + H2 -> NH3\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    // The status is 1 because the second line lacks oxygen among its reactants; its German message
    // comes from --lang Ge and carries the line number 2.
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("2 H2 + O2 -> 2 H2O\n-\nN2 + 3 H2 -> 2 NH3\n"));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("2: Das Element O fehlt bei den Edukten!\n"));
    EXPECT_TRUE(QDir(home.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

} // namespace
