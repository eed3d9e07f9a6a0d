/*
 * Checks that, for language indexes 0 to 2, the refused-file message, the same message with a
 * damaged line appended, and the level editors' file-type filter come out exactly as each row's
 * texts.
 */
#include "app/FileMessages.h"

#include <gtest/gtest.h>

namespace {

struct FileTextRow {
    const char* refused;
    const char* line;
    const char* filter;
};

// The file messages and the level editors' file type speak every language.
TEST(FileMessages, RefusedFileAndFileTypeInEveryLanguage) {
    const FileTextRow rows[3] = {
        {"Laden nicht möglich, dies ist keine gültige Datendatei!", "Zeile 3: 2 Xx",
         "Zolvek-Datendatei (*.elm)|*.elm"},
        {"Désolé, chargement impossible\u00a0: ce n'est pas un fichier de données valide\u202f!",
         "Ligne 3\u00a0: 2 Xx", "Fichier de données Zolvek (*.elm)|*.elm"},
        {"Sorry, can't load, not a correct data file!", "Line 3: 2 Xx",
         "Zolvek data file (*.elm)|*.elm"}};
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(lang);
        const FileTextRow& r = rows[lang];
        EXPECT_EQ(RefusedFileMessage(lang), QString::fromUtf8(r.refused));
        // Given a line number and its text, the message gains a second line "<word> <number>:
        // <text>", which must follow the plain message after a newline.
        EXPECT_EQ(RefusedFileMessage(lang, {3, QStringLiteral("2 Xx")}),
                  QString::fromUtf8(r.refused) + u'\n' + QString::fromUtf8(r.line));
        EXPECT_EQ(LevelFileFilter(lang, QStringLiteral("elm")), QString::fromUtf8(r.filter));
    }
}

} // namespace
