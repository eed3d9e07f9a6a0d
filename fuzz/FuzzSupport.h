#pragma once

// What the readers' fuzz targets share: the input as a file in a folder of
// this process, written byte for byte (a reader must survive any bytes), and
// services that never wait and draw their random numbers from the input.
#include "app/AppState.h"
#include "app/Services.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

inline QString FuzzFolder() {
    static const QString folder = [] {
        const QString path =
            QDir::tempPath() + QStringLiteral("/zolvek-fuzz-") + QString::number(getpid());
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

inline QString WriteFuzzFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFolder() + u'/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

[[noreturn]] inline void FuzzFail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Random numbers from the input's bytes (in [0, 1), round the input), no
// pauses, no dialogs.
struct FuzzServices {
    class Random : public RandomSource {
    public:
        Random(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
        double next() override {
            if (size_ == 0)
                return 0.0;
            return data_[next_++ % size_] / 256.0;
        }

    private:
        const std::uint8_t* data_;
        std::size_t size_;
        std::size_t next_ = 0;
    };
    class NoPause : public PauseService {
    public:
        void pause(double) override {}
    };
    class Today : public DateService {
    public:
        QDate today() const override { return QDate(2026, 12, 12); }
    };
    class SilentHost : public Host {
    public:
        int showRtfMessage(bool, bool, int top, const QString&, const QString&) override {
            return top;
        }
        void showMessage(const QString&, const QString&, MessageIcon) override {}
        bool askOkCancel(const QString&, const QString&, MessageIcon) override { return true; }
        QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
        void showHelp(const QString&) override {}
    };

    FuzzServices(const std::uint8_t* data, std::size_t size) : random(data, size) {}

    Random random;
    NoPause pause;
    Today date;
    SilentHost host;
    Services services{random, pause, date, host};
};
