#include "app/SystemServices.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

ClockRandom::ClockRandom() {
    seedFromClock();
}

double ClockRandom::next() {
    return generator_.generateDouble();
}

void ClockRandom::seedFromClock() {
    QElapsedTimer timer;
    timer.start();
    const quint64 mono = static_cast<quint64>(timer.msecsSinceReference());
    const quint64 wall = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    // The counter keeps two seeds within the same millisecond apart.
    const quint64 mixed = (mono * 0x9E3779B97F4A7C15ULL) ^ (wall << 17) ^ (wall >> 11) ^
                          (++seedCount_ * 0xC2B2AE3D27D4EB4FULL);
    const quint32 words[2] = {static_cast<quint32>(mixed), static_cast<quint32>(mixed >> 32)};
    generator_ = QRandomGenerator(words, 2);
}

void BusyPause::pause(double seconds) {
    if (!(seconds > 0))
        return;
    // Capped so that the conversion to milliseconds cannot overflow.
    const qint64 wanted = static_cast<qint64>(std::min(seconds, 86400.0) * 1000.0);
    QElapsedTimer timer;
    timer.start();
    // Short sleeps instead of spinning: the thread still blocks (no events are
    // processed), without keeping a processor core busy for a whole second.
    for (qint64 left = wanted - timer.elapsed(); left > 0; left = wanted - timer.elapsed())
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
}

QDate SystemDate::today() const {
    return QDate::currentDate();
}
