#include "cli/BalanceCommand.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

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
        {"H2O -> H2O", 1, "-\n", "1: H2O appears as educt and as product!\n"},
        {"H2 + O2 = H2O", 1, "-\n",
         "1: Please separate educts and products by an arrow: Educts -> Products\n"},
        // Undetermined: found by the search, with the warning on one line.
        {"C + O2 + H2 -> CO + H2O + CO2", 0, "2 C + 2 O2 + H2 -> CO + H2O + CO2\n",
         "1: As several solutions are possible, the coefficients may be wrong, even if the "
         "atoms are correctly equilibrated!\n"},
        // The hydrogen balances, the oxygen cannot.
        {"H2O -> H2O2", 1, "-\n", "1: The equation still contains unknown errors!\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Balance({QString::fromUtf8(c.equation)});
        EXPECT_EQ(run.status, c.status) << c.equation;
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.equation;
        EXPECT_EQ(run.err, QString::fromUtf8(c.err)) << c.equation;
    }
}

TEST(ZolvekBalance, NumbersMessagesByInputAndSpeaksFrench) {
    const ToolRun run = Balance(
        {QStringLiteral("--lang"), QStringLiteral("Fr"), QStringLiteral("CH4 + O2 -> CO2 + H2O"),
         QStringLiteral("Xx2 + O2 -> Xx2O"), QStringLiteral("Ca(OH2 -> CaO")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QStringLiteral("CH4 + 2 O2 -> CO2 + 2 H2O\n-\n-\n"));
    EXPECT_EQ(run.err, QStringLiteral("2: L'élement Xx n'existe pas!\n"
                                      "3: Une parenthèse n'est pas correctement ouverte ou "
                                      "fermée!\n"));
}

TEST(ZolvekBalance, MaximumBoundsTheSearch) {
    // Six formulas, undetermined: the smallest balancing needs a 3.
    const QString equation = QStringLiteral("C + O2 + H2 -> CO + H2O + CO2");
    const ToolRun small = Balance({QStringLiteral("--max=1"), equation});
    EXPECT_EQ(small.status, 1);
    EXPECT_EQ(small.out, QStringLiteral("-\n"));
    const ToolRun clamped = Balance({QStringLiteral("--max"), QStringLiteral("150"), equation});
    EXPECT_EQ(clamped.status, 0);
}

TEST(ZolvekBalance, UsageErrors) {
    const QList<QStringList> wrong = {{QStringLiteral("--lang"), QStringLiteral("De")},
                                      {QStringLiteral("--max")},
                                      {QStringLiteral("--max"), QStringLiteral("many")},
                                      {QStringLiteral("--verbose")}};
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
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZOLVEK_BALANCE_PATH),
                  {QStringLiteral("--lang"), QStringLiteral("Ge")});
    ASSERT_TRUE(process.waitForStarted());
    process.write("2H2+O2->2H2O\r\nH2 + Cl2 -> HCl + O2\nN2 + H2 -> NH3\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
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
