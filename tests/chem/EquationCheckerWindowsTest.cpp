#include "chem/ui/FrmIterate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FrmIterate, StartsAtTwentyAndKeepsTheValueInRange) {
    AppState state;
    state.LangIndex = 2;
    FrmIterate dialog(state);
    QLineEdit* box = dialog.findChild<QLineEdit*>(QStringLiteral("TextMaxCoeff"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog.MaxCoefficient(), 20);

    const std::vector<std::pair<const char*, const char*>> typed = {
        {"150", "99"}, {"100", "100"}, {"0", "1"}, {"", "1"}, {"7", "7"}, {"-3", "1"}};
    for (const auto& [text, shown] : typed) {
        box->setText(QString::fromUtf8(text));
        EXPECT_EQ(box->text(), QString::fromUtf8(shown)) << text;
    }
    // Typed key by key over the selected text, "150" passes "1" and "15" first.
    box->setText(QStringLiteral("20"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("150"));
    EXPECT_EQ(box->text(), QStringLiteral("99"));
    EXPECT_EQ(dialog.MaxCoefficient(), 99);
}

TEST(FrmIterate, SpeaksTheUsersLanguageAndOkHides) {
    AppState state;
    const std::vector<std::pair<const char*, const char*>> titles = {
        {"System nicht eindeutig lösbar", "Maximaler Koeffizient:"},
        {"Système indéterminé", "Coefficient maximal:"},
        {"No unique solution", "Maximum coefficient:"}};
    for (int lang = 0; lang < 3; ++lang) {
        state.LangIndex = lang;
        FrmIterate dialog(state);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(titles[lang].first));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LblMaxCoeff"))->text(),
                  QString::fromUtf8(titles[lang].second));
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblWarning"))->text().isEmpty());
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

} // namespace
