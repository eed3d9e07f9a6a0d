// The class overview reading 10,000 Scores files with and without an
// accessibility client attached. The client stands for a screen reader and
// the bridge that serves it: it switches Qt's accessibility on and, for every
// event the window sends, asks the object it names what a reader asks (its
// role, name, value and state); when the object is a table, it reads every
// cell again, as a client's cache does when a table says its children
// changed.
//   zolvek_overview_a11y_bench [FILES [PUPILS]]   (default 10000 1000)

#include "app/AppState.h"
#include "app/ClassPlaces.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"
#include "overview/ClassOverviewWindow.h"

#include "support/TestServices.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Data folders of pupils (each on several machines), four blocks of ten score
// lines each.
void WriteSchool(const QString& root, int files, int pupils) {
    const std::array<const char*, 4> blocks = {"ScoreElmGe", "ScoreForFr", "ScoreErnBr",
                                               "ScoreTipGe"};
    for (int f = 0; f < files; ++f) {
        const QString folder =
            root + QStringLiteral("/machine%1/pupil%2/Zolvek data").arg(f / pupils).arg(f % pupils);
        QDir().mkpath(folder);
        QStringList lines;
        for (const char* block : blocks) {
            lines << QString::fromLatin1(block);
            for (int t = 0; t < 10; ++t)
                lines << ScoreLine::Build(QStringLiteral("Pupil %1").arg(f % pupils), t, 10 - t, 10,
                                          QStringLiteral("easy"),
                                          QStringLiteral("%1.05.2026").arg(t + 10));
            lines << QString::fromLatin1(block) + QStringLiteral("End");
        }
        LineFile::WriteLines(folder + QStringLiteral("/Scores"), lines);
    }
}

qint64 events = 0;
QMap<int, qint64> eventsByType;

void ScreenReader(QAccessibleEvent* event) {
    ++events;
    ++eventsByType[static_cast<int>(event->type())];
    QAccessibleInterface* face = event->accessibleInterface();
    if (face == nullptr || !face->isValid())
        return;
    volatile qsizetype sink = face->text(QAccessible::Name).size();
    sink = sink + face->text(QAccessible::Value).size() + face->role();
    sink = sink + static_cast<qsizetype>(face->state().focused);
    if (QAccessibleTableInterface* table = face->tableInterface()) {
        sink = sink + table->rowCount() + table->columnCount();
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface* cell = face->child(i))
                sink = sink + cell->text(QAccessible::Name).size();
    } else {
        sink = sink + face->childCount();
    }
}

// Opens the window on the school and waits until it has read it; the time
// from opening to the table shown, in milliseconds.
qint64 ReadOnce(const QString& school) {
    QTemporaryDir data;
    AppState state;
    state.LangIndex = 2;
    state.LangCode = QStringLiteral("Br");
    state.DataFolder = data.path();
    SaveClassPlaces(state, {school});
    TestServices t;
    QElapsedTimer timer;
    timer.start();
    ClassOverviewWindow window(state, t.services);
    window.show();
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("PrgReading"));
    if (!QTest::qWaitFor([progress] { return !progress->isVisible(); }, 1000 * 1000))
        std::printf("the reading did not end\n");
    QCoreApplication::processEvents();
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int pupils = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir dir;
    WriteSchool(dir.path(), files, pupils);
    // Three rounds, each read without the client and with it; the figures
    // are the fastest of each.
    qint64 without = 0;
    qint64 with = 0;
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    for (int round = 0; round < 3; ++round) {
        const qint64 plain = ReadOnce(dir.path());
        QAccessible::installUpdateHandler(ScreenReader);
        platform->setActive(true);
        events = 0;
        eventsByType.clear();
        const qint64 attached = ReadOnce(dir.path());
        platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        std::printf("  round %d: %lld ms without, %lld ms with the client\n", round + 1,
                    static_cast<long long>(plain), static_cast<long long>(attached));
        without = round == 0 ? plain : std::min(without, plain);
        with = round == 0 ? attached : std::min(with, attached);
    }
    std::printf("%d files of %d pupils: %lld ms without a client, %lld ms with one (%lld "
                "events), ratio %.2f\n",
                files, pupils, static_cast<long long>(without), static_cast<long long>(with),
                static_cast<long long>(events),
                static_cast<double>(with) / static_cast<double>(std::max<qint64>(1, without)));
    for (auto it = eventsByType.cbegin(); it != eventsByType.cend(); ++it)
        std::printf("  event 0x%x: %lld\n", it.key(), static_cast<long long>(it.value()));
    return 0;
}
