// Every place of the program that writes a file, read from its source: each
// goes through the checked save of LineFile (a temporary file brought to the
// disk whole, then put in the old one's place), so that a full disk or a
// failing write never leaves a file half written or empty. A new writer fails
// this test until it uses the checked save and is listed here.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The source files of the program, by their path below the source root.
QMap<QString, QString> Sources() {
    QMap<QString, QString> sources;
    const QDir root(QStringLiteral(ZOLVEK_SOURCE_DIR));
    QDirIterator it(root.filePath(QStringLiteral("src")), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sources.insert(root.relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
    return sources;
}

int LineOf(const QString& text, qsizetype at) {
    return static_cast<int>(text.left(at).count(u'\n')) + 1;
}

} // namespace

TEST(Writers, EveryFileIsWrittenThroughTheCheckedSave) {
    const QMap<QString, QString> sources = Sources();
    ASSERT_GT(sources.size(), 100);

    // Ways of writing a file around the checked save. LineFile.cpp is the
    // checked save itself.
    static const QRegularExpression raw(QStringLiteral(
        R"(QSaveFile|QFile::copy|QFile::rename|ofstream|fopen\s*\(|fwrite\s*\()"
        R"(|QIODevice::(WriteOnly|ReadWrite|Append)|O_WRONLY|O_CREAT|O_TRUNC)"
        R"(|QImageWriter|QTextDocumentWriter|QPdfWriter\s*\w*\s*[({]\s*[^&{)]|setOutputFileName)"
        R"(|\b(image|pixmap|picture|img)\w*\.save\s*\()"));
    QStringList around;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (it.key() == QLatin1String("src/app/LineFile.cpp"))
            continue;
        auto matches = raw.globalMatch(it.value());
        while (matches.hasNext()) {
            const auto m = matches.next();
            // A buffer in memory is no file.
            const qsizetype lineStart = it.value().lastIndexOf(u'\n', m.capturedStart()) + 1;
            if (it.value()
                    .mid(lineStart, m.capturedStart() - lineStart)
                    .contains(QLatin1String("buffer.open(")))
                continue;
            around << it.key() + u':' + QString::number(LineOf(it.value(), m.capturedStart())) +
                          u' ' + m.captured();
        }
    }
    EXPECT_EQ(around, QStringList()) << around.join(u'\n').toStdString();

    // The writers, each on the checked save: the file and the number of its
    // calls.
    const QMap<QString, int> expected = {
        {"src/app/ClassPlaces.cpp", 2},                    // the overview's places and size
        {"src/app/DataFiles.cpp", 3},                      // Sprooch, Options, Scores
        {"src/app/ItemHistory.cpp", 1},                    // History
        {"src/app/StartUp.cpp", 2},                        // the default copies, ".hidden"
        {"src/modules/elements/ElementLevelSet.cpp", 1},   // *.elm
        {"src/modules/formulas/FormulaLevelSet.cpp", 1},   // *.for
        {"src/modules/equations/EquationLevelSet.cpp", 1}, // *.ern, *.eqn
        {"src/overview/ClassPrintout.cpp", 1},             // a printout into a PDF file
        {"src/overview/ClassOverviewWindow.cpp", 1},       // the exported CSV
    };
    static const QRegularExpression checked(QStringLiteral(R"(LineFile::Write(Lines|Bytes)\s*\()"));
    QMap<QString, int> found;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (it.key() == QLatin1String("src/app/LineFile.cpp") ||
            it.key() == QLatin1String("src/app/LineFile.h"))
            continue;
        auto matches = checked.globalMatch(it.value());
        while (matches.hasNext()) {
            matches.next();
            ++found[it.key()];
        }
    }
    const auto listed = [](const QMap<QString, int>& writers) {
        QStringList lines;
        for (auto it = writers.cbegin(); it != writers.cend(); ++it)
            lines << it.key() + u' ' + QString::number(it.value());
        return lines;
    };
    EXPECT_EQ(listed(found), listed(expected));
}
