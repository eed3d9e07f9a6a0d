#include "app/LineFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "support/Files.h"

#include <gtest/gtest.h>

// Every byte but the line ends, including the five Windows-1252 leaves
// undefined, comes back unchanged after a read and a write.
TEST(LineFile, EveryByteSurvivesReadAndWrite) {
    QTemporaryDir dir;
    QByteArray line;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            line.append(static_cast<char>(b));
    const QByteArray longLine(200000, 'x');
    const QByteArray bytes = line + "\r\n" + longLine + "\r\n\r\nlast\r\n";
    const QString path = dir.filePath(QStringLiteral("f"));
    WriteBytes(path, bytes);

    const auto lines = LineFile::ReadLines(path);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 4);
    EXPECT_EQ(lines->at(0).at(0x80 - 2), QChar(0x20AC)); // 0x80 is the euro sign
    EXPECT_EQ(lines->at(1).size(), longLine.size());
    ASSERT_TRUE(LineFile::WriteLines(path, *lines));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(LineFile, ReadsAnyLineEndAndWritesCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    WriteBytes(path, "a\nb\rc\r\nd");
    const auto lines = LineFile::ReadLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{"a", "b", "c", "d"}));
    EXPECT_FALSE(LineFile::ReadLines(dir.filePath(QStringLiteral("missing"))).has_value());

    ASSERT_TRUE(LineFile::WriteLines(path, {QStringLiteral("Müller"), QStringLiteral("€ ☺")}));
    EXPECT_EQ(ReadBytes(path), QByteArray("M\xFCller\r\n\x80 ?\r\n"));
}

// Only a regular file is read: anything else in its place is refused at once,
// without being opened (a FIFO without a writer would make a read wait for
// ever), and told apart from a file that is missing.
TEST(LineFile, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString device = dir.filePath(QStringLiteral("device"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString linkToFifo = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString regular = dir.filePath(QStringLiteral("regular"));
    WriteBytes(regular, "a\r\n");
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), dangling));

    const struct {
        QString path;
        LineFile::ReadStatus status;
    } cases[] = {
        {fifo, LineFile::ReadStatus::Unreadable},
        {folder, LineFile::ReadStatus::Unreadable},
        {device, LineFile::ReadStatus::Unreadable},
        {linkToFifo, LineFile::ReadStatus::Unreadable},
        {dir.filePath(QStringLiteral("missing")), LineFile::ReadStatus::Missing},
        {dangling, LineFile::ReadStatus::Missing},
        {regular, LineFile::ReadStatus::Read},
    };
    for (const auto& c : cases) {
        LineFile::ReadStatus status = LineFile::ReadStatus::Read;
        const auto lines = LineFile::ReadLines(c.path, &status);
        EXPECT_EQ(status, c.status) << c.path.toStdString();
        EXPECT_EQ(lines.has_value(), c.status == LineFile::ReadStatus::Read)
            << c.path.toStdString();
    }
}

// The line reader gives what ReadLines gives, whatever block a line end falls
// into (a CR LF split between two blocks is one line end), and cuts a line
// longer than its limit.
TEST(LineFile, TheLineReaderReadsAsReadLinesDoes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    // The first line's CR ends the first 64 KiB block, its LF begins the next.
    QByteArray bytes = QByteArray(65535, 'y') + "\r\n";
    // Lines of every length around the block's size, CR LF, LF and CR ends.
    for (int length : {0, 1, 65533, 65534, 65535, 65536, 3, 200000, 0, 7}) {
        bytes += QByteArray(length, 'x');
        bytes += length % 3 == 0 ? "\r\n" : length % 3 == 1 ? "\n" : "\r";
    }
    bytes += "\x80last";
    WriteBytes(path, bytes);
    const auto expected = LineFile::ReadLines(path);
    ASSERT_TRUE(expected.has_value());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    LineFile::LineReader reader(file);
    QStringList lines;
    QString line;
    while (reader.Next(line))
        lines << line;
    EXPECT_EQ(lines, *expected);
    EXPECT_FALSE(reader.Failed());

    ASSERT_TRUE(file.seek(0));
    LineFile::LineReader cutting(file, 10);
    int cut = 0;
    while (cutting.Next(line)) {
        EXPECT_LE(line.size(), 10);
        cut += cutting.LastWasCut() ? 1 : 0;
    }
    EXPECT_EQ(cut, 6); // the six lines longer than 10 characters
}
