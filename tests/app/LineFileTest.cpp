#include "app/LineFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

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
