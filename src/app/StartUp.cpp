#include "app/StartUp.h"

#include "app/DataFiles.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// Copies a default file into the data folder, replacing a file of that name.
// False when it could not be written.
bool CopyDefault(const QString& dataFolder, const QString& fileName) {
    const auto lines = LineFile::ReadLines(DefaultFilePath(fileName));
    return lines && LineFile::WriteLines(dataFolder + QLatin1Char('/') + fileName, *lines);
}

// The lock files a save of Options or Scores holds while it rewrites the file,
// and the ".rmlock" files QLockFile holds while it clears a stale one.
bool IsDataLockName(const QString& name) {
    for (const QString& file : {OptionsFileName(), ScoresFileName(), ItemHistory::FileName()}) {
        const QString lock = file + QStringLiteral(".lock");
        if (!name.startsWith(lock))
            continue;
        QString rest = name.mid(lock.size());
        while (rest.startsWith(QLatin1StringView(".rmlock")))
            rest.remove(0, 7);
        if (rest.isEmpty())
            return true;
    }
    return false;
}

// Whether a living process holds the lock file at path. A process killed
// between creating its lock file and writing its name into it leaves an empty
// file that QLockFile only takes for stale after a long wait; but every holder
// keeps a native lock on the file from the moment it creates it, and the
// system lets go of that lock when the process dies.
bool IsLockHeld(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// Locks of processes that are gone (killed during a save, or while clearing
// such a lock) are taken over and let go, which removes them; a lock that a
// running Zolvek holds stays. The deepest ".rmlock" goes first, so that each
// lock above it can be cleared in turn.
void RemoveStaleLocks(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (IsDataLockName(name))
            names << name;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        QLockFile lock(path);
        if (lock.tryLock(0))
            lock.unlock();
        else if (!IsLockHeld(path))
            QFile::remove(path);
    }
}

} // namespace

QString DataFolderName() {
    return QStringLiteral("Zolvek data");
}

QString DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Documents");
    return folder;
}

QString LanguageCodeForLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::German:
        return QStringLiteral("Ge");
    case QLocale::French:
        return QStringLiteral("Fr");
    default:
        return QStringLiteral("Br");
    }
}

bool MarkDataFolderHidden(const QString& documentsFolder) {
    const QString path = documentsFolder + QStringLiteral("/.hidden");
    QByteArray bytes;
    {
        QFile file;
        switch (LineFile::OpenRegularFile(file, path)) {
        case LineFile::ReadStatus::Read:
            bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return false;
            break;
        case LineFile::ReadStatus::Missing:
            break;
        case LineFile::ReadStatus::Unreadable:
            // The user's own entries are in it: what cannot be read is never
            // replaced.
            return false;
        }
    }
    const QByteArray name = DataFolderName().toUtf8();
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == name)
            return true;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += name + '\n';
    return LineFile::WriteBytes(path, bytes);
}

QString HelpFileFor(const QString& langCode) {
    return QStringLiteral("Zolvek") + langCode;
}

QStringList RunStartSequence(AppState& state, const QString& documentsFolder, const QLocale& locale,
                             QStringList* unreadable) {
    state.DataFolder = documentsFolder + QLatin1Char('/') + DataFolderName();
    QStringList unsaved;
    auto copy = [&](const QString& name) {
        if (!CopyDefault(state.DataFolder, name))
            unsaved << DataFilePath(state, name);
    };
    const QDir dataDir(state.DataFolder);
    const bool firstStart = !dataDir.exists();
    if (firstStart) {
        QDir().mkpath(state.DataFolder);
        copy(SproochFileName());
    } else {
        LineFile::RemoveLeftoverSaves(state.DataFolder);
        RemoveStaleLocks(state.DataFolder);
    }
    for (const QString& name : {OptionsFileName(), ScoresFileName()})
        if (firstStart || !QFileInfo::exists(dataDir.filePath(name)))
            copy(name);
    // Only a file manager's view depends on it: a failure is not worth a word.
    MarkDataFolderHidden(documentsFolder);
    LineFile::RemoveLeftoverSaves(documentsFolder);
    if (unreadable != nullptr)
        for (const QString& name : {SproochFileName(), OptionsFileName(), ScoresFileName()}) {
            QFile file;
            const QString path = DataFilePath(state, name);
            if (LineFile::OpenRegularFile(file, path) == LineFile::ReadStatus::Unreadable)
                *unreadable << path;
        }
    state.CheckerActive = false;

    // The shipped Sprooch only says that some language is stored; on the
    // first start the system's language is the better guess. A Sprooch that
    // is missing or lost its code is treated the same way.
    if (firstStart || !LoadLanguage(state)) {
        SetLanguage(state, LanguageCodeForLocale(locale));
        if (!SaveLanguage(state) && !unsaved.contains(DataFilePath(state, SproochFileName())))
            unsaved << DataFilePath(state, SproochFileName());
    }
    state.HelpFile = HelpFileFor(state.LangCode);
    return unsaved;
}
