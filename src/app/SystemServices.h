#pragma once

#include "app/Services.h"

#include <QRandomGenerator>

// The production services: the clock-seeded random source, the busy pause
// and the system date. Tests use scripted ones instead.

class ClockRandom : public RandomSource {
public:
    ClockRandom();
    double next() override;
    // Exercises are drawn right after a re-seed, so two re-seeds must never
    // give the same sequence, even within one millisecond.
    void seedFromClock() override;

private:
    QRandomGenerator generator_;
    quint64 seedCount_ = 0;
};

// Waits on a monotonic clock, so a pause never runs long or short when the
// time of day jumps or passes midnight. The calling thread blocks and no
// window events are delivered meanwhile: the window does not react until the
// pause is over.
class BusyPause : public PauseService {
public:
    void pause(double seconds) override;
};

class SystemDate : public DateService {
public:
    QDate today() const override;
};
