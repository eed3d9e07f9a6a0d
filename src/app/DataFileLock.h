#pragma once

#include "app/AppState.h"

#include <QLockFile>
#include <QString>

// A save that reads a data-folder file, puts its own changes into what it
// finds and writes it back holds this lock meanwhile, so a second Zolvek on
// the same folder never does the same at the same moment. A lock left by a
// process that died is taken over after a while.
class DataFileLock {
public:
    static constexpr int WaitMs = 15000;
    static constexpr int StaleMs = 10000;

    // Locks "<fileName>.lock" in the data folder, waiting up to WaitMs.
    DataFileLock(const AppState& state, const QString& fileName)
        : lock_(state.DataFolder + QLatin1Char('/') + fileName + QStringLiteral(".lock")) {
        lock_.setStaleLockTime(StaleMs);
        locked_ = lock_.tryLock(WaitMs);
    }
    bool locked() const { return locked_; }

private:
    QLockFile lock_;
    bool locked_ = false;
};
