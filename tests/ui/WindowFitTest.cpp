// Run once per screen of tests/ui/screens (see tests/CMakeLists.txt): the
// offscreen platform reads the screen's size and scale from a JSON file
// (QT_QPA_PLATFORM=offscreen:configfile=...), where logicalDpi 120, 144 and
// 192 stand for a system set to 125 %, 150 % and 200 %.
#include "modules/atoms/ui/AtomsWindow.h"
#include "modules/elements/ui/ElementsWindow.h"
#include "modules/equations/ui/BalancingWindow.h"
#include "modules/equations/ui/EquationSetupWindow.h"
#include "modules/formulas/ui/FormulasWindow.h"
#include "modules/ions/ui/IonsWindow.h"
#include "modules/reactions/ui/ReactionTypesWindow.h"
#include "ui/ModuleWindow.h"

#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"
#include "support/TestServices.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Factory = std::function<std::unique_ptr<ModuleWindow>(AppState&, Services&)>;

struct ModuleCase {
    const char* name;
    Factory make;
};

std::string Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

template <typename T> Factory Make() {
    return [](AppState& state, Services& services) -> std::unique_ptr<ModuleWindow> {
        return std::make_unique<T>(state, services);
    };
}

class WindowFit : public testing::TestWithParam<std::tuple<ModuleCase, int>> {};

// Where the window's layout is larger than the screen, the window shrinks to
// the free area and its page scrolls: the title bar and the menu are on the
// screen, and the results can be scrolled into view.
TEST_P(WindowFit, WindowIsOnTheScreenWithItsMenuAndResultsInReach) {
    const auto& [module, lang] = GetParam();
    QTemporaryDir dir;
    AppState state;
    SetLanguage(state, lang);
    state.DataFolder = dir.path();
    state.PlayerName = "Pupil";
    TestServices ts;
    std::unique_ptr<ModuleWindow> window = module.make(state, ts.services);
    window->setStore({[](AppState&) {}, [](AppState&) {}});
    auto cancel = CancelLevelDialog();
    window->show();
    ASSERT_TRUE(WaitUntilAnswered({cancel}));
    QCoreApplication::processEvents();

    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << Text(frame) << " on " << Text(area);
    EXPECT_TRUE(area.contains(window->geometry()))
        << Text(window->geometry()) << " on " << Text(area);
    auto* menu = window->findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(area.contains(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())));

    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ModuleScroll"));
    ASSERT_NE(scroll, nullptr);
    QWidget* page = scroll->widget();
    // Everything the page holds is shown or can be scrolled to.
    EXPECT_GE(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
              page->minimumSizeHint().width());
    EXPECT_GE(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(),
              page->minimumSizeHint().height());
    auto* results = window->findChild<QGroupBox*>(QStringLiteral("FraResult"));
    ASSERT_NE(results, nullptr);
    scroll->ensureWidgetVisible(results, 0, 0);
    const QRect shown(results->mapTo(scroll->viewport(), QPoint(0, 0)), results->size());
    EXPECT_TRUE(scroll->viewport()->rect().intersects(shown)) << Text(shown);
    // A screen large enough shows the whole page without scroll bars.
    const QSize full = page->sizeHint() + QSize(0, menu->height());
    if (full.height() < area.height() - 60 && full.width() < area.width() - 20) {
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    }
}

const std::vector<ModuleCase> Modules = {{"Elements", Make<ElementsWindow>()},
                                         {"Formulas", Make<FormulasWindow>()},
                                         {"Balancing", Make<BalancingWindow>()},
                                         {"Equations", Make<EquationSetupWindow>()},
                                         {"Atoms", Make<AtomsWindow>()},
                                         {"Ions", Make<IonsWindow>()},
                                         {"Reactions", Make<ReactionTypesWindow>()}};

const char* const Languages[3] = {"German", "French", "English"};

INSTANTIATE_TEST_SUITE_P(EveryModule, WindowFit,
                         testing::Combine(testing::ValuesIn(Modules), testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Languages[std::get<1>(info.param)];
                         });

} // namespace
