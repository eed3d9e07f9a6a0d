#include "modules/ions/ui/IonsWindow.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace {

using TestIonsWindow = TestWindow<IonsWindow>;

struct NamesCase {
    const char* name;
    int level;
    double random; // the draw: Mg (easy), MgCl2 (middle), Mg + Cl2 (hard), a salt (max)
    std::vector<QString> dialogs;
};

class IonAnswerNames : public testing::TestWithParam<std::tuple<NamesCase, int>> {};

// A screen reader says what the screen shows, never what the pupil is asked
// for: every dialog of the exercise is judged empty, and no name or
// description it gave its controls beforehand holds one of the answers it
// then shows (the ion's charge, its name, a coefficient).
TEST_P(IonAnswerNames, GiveNoAnswerAway) {
    const auto& [c, lang] = GetParam();
    AppState state;
    SetLanguage(state, lang);
    state.LevelIndex = c.level;
    state.ExerciseTotal = 1;
    state.PlayerName = "Pupil";
    TestServices ts;
    ts.random.push(c.random);
    TestIonsWindow window(state, ts.services);
    window.setStore(NoStore());

    std::vector<std::shared_ptr<bool>> answered;
    for (const QString& dialog : c.dialogs)
        answered.push_back(AnswerModal(dialog, [](QWidget* d) {
            EXPECT_EQ(JudgeEmptyAndListGivenAway(d), "") << d->objectName().toStdString();
        }));
    window.StartTest();
    if (c.dialogs.size() > 1)
        window.NextClicked();
    for (std::size_t i = 0; i < answered.size(); ++i)
        EXPECT_TRUE(*answered[i]) << c.dialogs[i].toStdString();
}

const std::vector<NamesCase> Cases = {
    {"Easy", 0, 4.5 / 10, {"FrmSelInput1", "FrmSelInput2", "FrmSelInput3"}},
    {"Middle", 1, 19.5 / 50, {"FrmSelIn3put1"}},
    {"Hard", 2, 19.5 / 50, {"FrmSelInglch", "FrmSelInt1", "FrmSelInt"}},
    {"Max", 3, 100.5 / 224, {"FrmSelIn3put1"}}};

const char* const Languages[3] = {"German", "French", "English"};

INSTANTIATE_TEST_SUITE_P(EveryDialog, IonAnswerNames,
                         testing::Combine(testing::ValuesIn(Cases), testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Languages[std::get<1>(info.param)];
                         });

} // namespace
