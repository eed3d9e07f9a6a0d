/*
 * Checks the system services: ClockRandom's numbers and its re-seeding, BusyPause waiting with the
 * event loop held, and SystemDate giving today.
 */
#include "app/SystemServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

TEST(SystemServices, RandomNumbersAreInTheUnitIntervalAndReseedsDiffer) {
    ClockRandom random;
    for (int i = 0; i < 1000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // Re-seeding twice in a row (within the same millisecond) must not
    // repeat the exercise that was just drawn.
    std::set<double> firsts;
    for (int i = 0; i < 20; ++i) {
        random.seedFromClock();
        firsts.insert(random.next());
    }
    EXPECT_EQ(firsts.size(), 20u);
}

TEST(SystemServices, PauseWaitsWithoutHandlingEvents) {
    BusyPause pause;
    bool fired = false;
    // A zero-delay timer is queued. It would fire during the pause if the pause handled events.
    QTimer::singleShot(0, [&fired] { fired = true; });
    QElapsedTimer timer;
    timer.start();
    pause.pause(0.12);
    EXPECT_GE(timer.elapsed(), 120);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(fired); // nothing was delivered during the pause
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);

    timer.restart();
    // A zero, a negative and a NaN duration each return at once, so the three calls together stay
    // under 50 ms.
    pause.pause(0);
    pause.pause(-5);
    pause.pause(std::numeric_limits<double>::quiet_NaN());
    EXPECT_LT(timer.elapsed(), 50);
}

TEST(SystemServices, DateIsToday) {
    EXPECT_EQ(SystemDate().today(), QDate::currentDate());
}
