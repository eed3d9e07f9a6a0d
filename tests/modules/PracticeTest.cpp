#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"

#include "ModuleWindows.h"
#include "app/ItemHistory.h"
#include "app/ModuleEntry.h"
#include "shell/ModuleCatalog.h"
#include "ui/ModuleWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A pupil who presses OK on every answer dialog without answering: every
// exercise goes wrong. The level dialog takes the practice choice given.
class HurriedPupil : public QObject {
public:
    explicit HurriedPupil(bool practise) : practise_(practise) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start();
    }

private:
    void Answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->isHidden())
            return;
        // An answered dialog waits a moment before it closes; one that stays
        // would hold the test for ever.
        if (dialog == answered_) {
            if (++waited_ > 400) {
                ADD_FAILURE() << dialog->objectName().toStdString() << " stays open";
                dialog->done(QDialog::Rejected);
            }
            return;
        }
        answered_ = dialog;
        waited_ = 0;
        // A dialog kept between exercises (the coefficients) is answered
        // again when it comes back.
        connect(dialog, &QDialog::finished, this, [this] { answered_.clear(); });
        if (dialog->objectName() == QStringLiteral("FrmNiveau")) {
            auto* practice = Child<QCheckBox>(dialog, QStringLiteral("ChkPractice"));
            if (practice != nullptr)
                practice->setChecked(practise_);
            else
                ADD_FAILURE() << "the level dialog offers no practice";
            Child<QPushButton>(dialog, QStringLiteral("CmdOK"))->click();
            return;
        }
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text().remove(u'&').toLower() == QStringLiteral("ok") && b->isVisible() &&
                b->isEnabled()) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no OK in " << dialog->objectName().toStdString();
        dialog->done(QDialog::Rejected);
    }

    bool practise_;
    QTimer timer_;
    QPointer<QDialog> answered_;
    int waited_ = 0;
};

struct PracticeCase {
    const char* name;
    ModuleEntry module;
    int level;
    // The random number that draws the exercise answered wrong, and its key.
    double wrongDraw;
    QString key;
    // A field the pupil left wrong, by its name in the history.
    QString wrongField;
    // A random number that would draw another exercise.
    double otherDraw;
};

void PrintTo(const PracticeCase& c, std::ostream* os) {
    *os << c.name;
}

class PractiseMistakes : public testing::TestWithParam<PracticeCase> {};

// In every module that keeps an item history: a plain test answered wrong
// records the exercise under its key with the fields that were wrong, and the
// next practice test asks it first, whatever the random numbers say, then
// draws the rest as usual.
TEST_P(PractiseMistakes, AWrongAnswerIsRecordedAndComesBackFirst) {
    const PracticeCase& c = GetParam();
    QTemporaryDir folder;
    AppState state;
    SetLanguage(state, 1);
    state.LevelIndex = c.level;
    state.PlayerName = QStringLiteral("Pupil");
    state.DataFolder = folder.path();
    TestServices ts;
    ModuleCatalog catalog;
    RegisterModuleWindows(catalog);
    std::unique_ptr<QDialog> dialog = catalog.Create(c.module, state, ts.services, nullptr);
    auto* window = qobject_cast<ModuleWindow*>(dialog.get());
    ASSERT_NE(window, nullptr);
    window->setStore(NoStore());
    auto* next = Child<QPushButton>(window, QStringLiteral("CmdSuite"));

    // One whole test: the level dialog, every step of every exercise.
    auto test = [&](bool practise, int exercises, double draw) {
        state.ExerciseTotal = exercises;
        // Every random number of the test is draw (the row, the kind of
        // question, the order of names, ...).
        ts.random = ScriptedRandom(std::vector<double>(64, draw));
        HurriedPupil pupil(practise);
        window->NewTest();
        for (int step = 0; step < 12 && !next->isHidden(); ++step)
            next->click();
    };
    const QString file = folder.filePath(ItemHistory::FileName());
    const QString moduleKey = ModuleKey(c.module);

    test(false, 1, c.wrongDraw);
    ASSERT_TRUE(ItemHistory::SaveHistory(state));
    ItemHistory::ReadResult read = ItemHistory::Read(file);
    const ItemHistory::Group* group = read.history.find(state.PlayerName, moduleKey, c.level);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->items.keys(), QStringList{c.key});
    const ItemHistory::ItemRecord& record = group->items.value(c.key);
    EXPECT_EQ(record.wrong, 1);
    ASSERT_FALSE(record.recent.isEmpty());
    EXPECT_TRUE(record.recent.first().wrongFields.contains(c.wrongField))
        << record.recent.first().wrongFields.join(u' ').toStdString();

    // The practice test's first exercise is the mistake, its second one the
    // usual draw.
    test(true, 2, c.otherDraw);
    QStringList asked;
    for (const HistoryEvent& event : state.Unsaved.history)
        if (!event.practiceStart() && !asked.contains(event.item))
            asked << event.item;
    ASSERT_EQ(asked.size(), 2) << asked.join(u'|').toStdString();
    EXPECT_EQ(asked.first(), c.key);
    EXPECT_NE(asked.last(), c.key);
    EXPECT_TRUE(ts.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modules, PractiseMistakes,
    testing::Values(PracticeCase{"Elements", ModuleEntry::Elements, 0, 0.0, "H", "MaterialType",
                                 0.5},
                    PracticeCase{"Balancing", ModuleEntry::Balancing, 0, 0.0,
                                 "2 H2O2 -> 2 H2O + O2", "Coefficient1", 0.5},
                    PracticeCase{"SettingUp", ModuleEntry::Equations, 0, 0.0,
                                 "2 H2O2 -> 2 H2O + O2", "Reagents", 0.5},
                    PracticeCase{"Atoms", ModuleEntry::Atoms, 1, 0.0, "Li+", "Symbol", 0.5},
                    PracticeCase{"IonsEasy", ModuleEntry::Ions, 0, 0.0, "Li+", "Symbol", 0.5},
                    PracticeCase{"IonsHard", ModuleEntry::Ions, 2, 0.0, "LiF", "Salt", 0.5},
                    PracticeCase{"Salts", ModuleEntry::Ions, 1, 0.0, "Li2O", "Formula", 0.5},
                    PracticeCase{"Reactions", ModuleEntry::Reactions, 0, 0.0, "4 Li + O2 -> 2 Li2O",
                                 "Type", 0.5}),
    [](const testing::TestParamInfo<PracticeCase>& info) { return std::string(info.param.name); });

} // namespace
