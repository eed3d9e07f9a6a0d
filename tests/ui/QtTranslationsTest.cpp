/*
 * Checks that ApplyQtTranslations makes Qt's own widgets, the message box buttons and the labels
 * of the Qt-drawn file dialog, speak the chosen language. A parameterized test runs one case per
 * language. After each case the test switches back to "Br", so later tests see the English texts.
 */
#include "ui/QtTranslations.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One row per language: the code passed to ApplyQtTranslations and the expected texts of the
// Cancel button and two file dialog labels.
struct QtTextsCase {
    const char* name;
    const char* langCode;
    const char* cancel;
    const char* lookIn;
    const char* fileName;
};

class QtTranslationsTest : public ::testing::TestWithParam<QtTextsCase> {
protected:
    // Restoring English after every case keeps one language's translation from leaking into the
    // next case or later suites.
    void TearDown() override { ApplyQtTranslations(*qApp, QStringLiteral("Br")); }
};

// An empty string comes back when no label has that object name, so a missing label fails the
// comparison instead of crashing.
QString LabelText(const QFileDialog& dialog, const char* objectName) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(objectName));
    return label != nullptr ? label->text() : QString();
}

TEST_P(QtTranslationsTest, MessageBoxAndFileDialogSpeakTheInterfaceLanguage) {
    const QtTextsCase& c = GetParam();
    ASSERT_TRUE(ApplyQtTranslations(*qApp, QString::fromLatin1(c.langCode)));

    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));

    QFileDialog dialog;
    // The labels lookInLabel and fileNameLabel are looked up as children, so the test needs the
    // dialog that Qt draws itself.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(LabelText(dialog, "lookInLabel"), QString::fromUtf8(c.lookIn));
    EXPECT_EQ(LabelText(dialog, "fileNameLabel"), QString::fromUtf8(c.fileName));
}

// Switching back to English removes the translation again.
INSTANTIATE_TEST_SUITE_P(
    Languages, QtTranslationsTest,
    ::testing::Values(QtTextsCase{"German", "Ge", "Abbrechen", "Suchen in:", "Datei&name:"},
                      QtTextsCase{"French", "Fr", "Annuler", "Voir dans :", "&Nom de fichier :"},
                      QtTextsCase{"English", "Br", "Cancel", "Look in:", "File &name:"}),
    RowName());

} // namespace
