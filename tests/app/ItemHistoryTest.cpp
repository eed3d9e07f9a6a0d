/*
 * Tests the item history: answers go into boxes, due items come back in practice tests, and
 * everything is stored in a tab-separated file. HistoryEvents are applied to a History, which
 * keeps one Group per pupil, module and level. Each group counts its practice tests and holds
 * ItemRecords, whose Schedule is a box together with the practice test in which the item entered
 * it. AfterAnswer and IsDue are the pure rules that the Group's Due list and WeakSpots build on.
 * Lines and ReadLines turn groups into file text and back. SaveHistory merges a state's unsaved
 * events into the file, and PracticeRun produces those events and the queue of due items.
 */
#include "app/ItemHistory.h"

#include "app/AppState.h"
#include "app/LineFile.h"
#include "app/PracticeRun.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ItemHistory::Schedule;

namespace {

// ---- The schedule: one row per case --------------------------------------

struct AnswerRow {
    const char* name;
    // The box and the practice test in which the item entered it, before the answer.
    Schedule before;
    bool wrong;
    // How many practice tests the group has begun; this becomes the entry test when the item
    // reaches box 2.
    int practiceTests;
    Schedule after;
};

class AfterAnswerTest : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AfterAnswerTest, MovesTheItemBetweenTheBoxes) {
    const AnswerRow& row = GetParam();
    EXPECT_EQ(ItemHistory::AfterAnswer(row.before, row.wrong, row.practiceTests), row.after);
}

// As the rows show, a wrong answer always sends the item to box 1. A right answer moves it from
// box 1 to box 2, from box 2 out of the boxes, and leaves an item outside them where it is.
INSTANTIATE_TEST_SUITE_P(
    Rule, AfterAnswerTest,
    ::testing::Values(AnswerRow{"NewItemWrongGoesToBox1", {0, 0}, true, 4, {1, 0}},
                      AnswerRow{"NewItemRightStaysOutOfTheBoxes", {0, 0}, false, 4, {0, 0}},
                      AnswerRow{
                          "Box1RightGoesToBox2NotingThePracticeTests", {1, 0}, false, 3, {2, 3}},
                      AnswerRow{"Box1RightInAPlainTestBeforeAnyPractice", {1, 0}, false, 0, {2, 0}},
                      AnswerRow{"Box1WrongStaysInBox1", {1, 0}, true, 3, {1, 0}},
                      AnswerRow{"Box2RightIsLearnt", {2, 3}, false, 5, {0, 0}},
                      AnswerRow{"Box2WrongFallsBackToBox1", {2, 3}, true, 5, {1, 0}},
                      AnswerRow{"LearntWrongAgainGoesToBox1", {0, 0}, true, 9, {1, 0}}),
    RowName());

struct DueRow {
    const char* name;
    Schedule schedule;
    int practiceTest;
    bool due;
};

class IsDueTest : public ::testing::TestWithParam<DueRow> {};

TEST_P(IsDueTest, FollowsTheBoxAndThePracticeTestsSinceItGotThere) {
    const DueRow& row = GetParam();
    EXPECT_EQ(ItemHistory::IsDue(row.schedule, row.practiceTest), row.due);
}

// Box 0 is never due and box 1 is always due. Box 2 is due every second practice test after the
// one it entered: entered 3 gives due at 5 and 7 but not at 3, 4 or 6; entered 0 gives due at 2
// but not at 1.
INSTANTIATE_TEST_SUITE_P(
    Rule, IsDueTest,
    ::testing::Values(DueRow{"OutOfTheBoxesNeverDue", {0, 0}, 2, false},
                      DueRow{"Box1DueInTheFirstPracticeTest", {1, 0}, 1, true},
                      DueRow{"Box1DueInEveryPracticeTest", {1, 0}, 7, true},
                      DueRow{"Box2NotInTheTestItGotThere", {2, 3}, 3, false},
                      DueRow{"Box2NotInTheNextPracticeTest", {2, 3}, 4, false},
                      DueRow{"Box2DueInTheSecondPracticeTest", {2, 3}, 5, true},
                      DueRow{"Box2NotInTheThird", {2, 3}, 6, false},
                      DueRow{"Box2DueAgainInTheFourth", {2, 3}, 7, true},
                      DueRow{"Box2FromAPlainTestBeforeAnyPractice", {2, 0}, 2, true},
                      DueRow{"Box2FromAPlainTestNotInTheFirst", {2, 0}, 1, false}),
    RowName());

// ---- The history ---------------------------------------------------------

HistoryEvent Judged(const char* pupil, const char* item, QStringList wrongFields = {},
                    QDate date = QDate(2026, 12, 13), int level = 0) {
    // Builds an answer in the formulas module; an empty list of wrong fields makes it a right
    // answer.
    HistoryEvent e;
    e.pupil = QString::fromUtf8(pupil);
    e.module = QStringLiteral("For");
    e.level = level;
    e.item = QString::fromUtf8(item);
    e.outcome.date = date;
    e.outcome.wrongFields = std::move(wrongFields);
    return e;
}

// Leaves item and outcome empty; the tests apply it to start the group's next practice test.
HistoryEvent PracticeBegun(const char* pupil, int level = 0) {
    HistoryEvent e;
    e.pupil = QString::fromUtf8(pupil);
    e.module = QStringLiteral("For");
    e.level = level;
    return e;
}

// The pupil's practice: a plain test with two wrong answers, then practice
// tests in which the due items are answered right, until both are learnt.
TEST(ItemHistoryTest, MistakesComeBackUntilLearnt) {
    // Fe2O3 and SO2, wrong in the plain test, go to box 1 with no practice test begun; NaCl, right
    // at once, never enters a box.
    ItemHistory::History h;
    h.Apply(Judged("Anna", "Fe2O3", {QStringLiteral("Formula")}));
    h.Apply(Judged("Anna", "NaCl"));
    h.Apply(Judged("Anna", "SO2", {QStringLiteral("Name")}));

    // Each call begins a new practice test and then asks for the items due in it, so the tests
    // count up by one per call.
    auto due = [&h] {
        h.Apply(PracticeBegun("Anna"));
        const ItemHistory::Group* g = h.find(QStringLiteral("Anna"), QStringLiteral("For"), 0);
        return g->Due(g->practiceTests);
    };
    const QStringList both{QStringLiteral("Fe2O3"), QStringLiteral("SO2")};
    EXPECT_EQ(due(), both); // practice test 1
    for (const QString& item : both)
        h.Apply(Judged("Anna", item.toUtf8().constData()));
    // Answered right in test 1, both sit in box 2 with entry 1: test 2 is one after, so not due;
    // test 3 is two after, so due.
    EXPECT_EQ(due(), QStringList()); // 2
    EXPECT_EQ(due(), both);          // 3
    for (const QString& item : both)
        h.Apply(Judged("Anna", item.toUtf8().constData()));
    EXPECT_EQ(due(), QStringList()); // 4
    EXPECT_EQ(due(), QStringList()); // 5: learnt

    // The pupil's name is found despite the spaces and the small first letter.
    const ItemHistory::Group* g = h.find(QStringLiteral(" anna "), QStringLiteral("For"), 0);
    ASSERT_NE(g, nullptr);
    const ItemHistory::ItemRecord fe = g->items.value(QStringLiteral("Fe2O3"));
    EXPECT_TRUE(fe.learnt());
    // Three tries: the wrong one in the plain test and the right ones in practice tests 1 and 3.
    EXPECT_EQ(fe.tries, 3);
    EXPECT_EQ(fe.wrong, 1);
    EXPECT_EQ(fe.recent.size(), 3);
    // The oldest answer, the wrong one, is last, so recent runs newest first.
    EXPECT_EQ(fe.recent.last().wrongFields, QStringList{QStringLiteral("Formula")});
    // Learnt needs a passage through the boxes, so NaCl, never in one, doesn't count.
    EXPECT_FALSE(g->items.value(QStringLiteral("NaCl")).learnt());
    // Other levels and pupils have histories of their own.
    EXPECT_EQ(h.find(QStringLiteral("Anna"), QStringLiteral("For"), 1), nullptr);
}

TEST(ItemHistoryTest, DueItemsBox1FirstThenTheOnesSeenLongestAgo) {
    ItemHistory::Group g;
    auto add = [&g](const char* item, int box, int entered, QDate last) {
        ItemHistory::ItemRecord r;
        r.item = QString::fromLatin1(item);
        r.schedule = {box, entered};
        r.lastDate = last;
        g.items.insert(r.item, r);
    };
    add("B2old", 2, 1, QDate(2026, 1, 1));
    add("B1new", 1, 0, QDate(2026, 3, 1));
    add("B1old", 1, 0, QDate(2026, 2, 1));
    add("B2notDue", 2, 2, QDate(2025, 1, 1));
    add("Known", 0, 0, QDate(2020, 1, 1));
    // At practice test 3, B2notDue (entry 2, one test after) and Known (box 0) drop out. Box 1
    // comes first, with the older last answer ahead of the newer, then box 2.
    EXPECT_EQ(g.Due(3), (QStringList{"B1old", "B1new", "B2old"}));
}

TEST(ItemHistoryTest, AGroupKeepsItsBoundDroppingTheItemOutOfTheBoxesSeenLongestAgo) {
    ItemHistory::History h;
    // This is the oldest answer of all, but it puts the item in box 1.
    h.Apply(Judged("Ben", "wrong-first", {QStringLiteral("Name")}, QDate(2020, 1, 1)));
    h.Apply(Judged("Ben", "oldest-known", {}, QDate(2020, 1, 2)));
    // Items 2 up to GroupItemsMax-1 fill the group to exactly its bound together with the first
    // two.
    for (int i = 2; i < ItemHistory::GroupItemsMax; ++i)
        h.Apply(Judged("Ben", QByteArray::number(i).constData(), {}, QDate(2021, 1, 1)));
    h.Apply(Judged("Ben", "one-more"));
    const ItemHistory::Group* g = h.find(QStringLiteral("Ben"), QStringLiteral("For"), 0);
    EXPECT_EQ(g->items.size(), ItemHistory::GroupItemsMax);
    EXPECT_TRUE(g->items.contains(QStringLiteral("wrong-first"))); // in box 1: kept
    EXPECT_FALSE(g->items.contains(QStringLiteral("oldest-known")));
    // The extra item pushes one out. The victim is the oldest item outside the boxes, not the
    // oldest item overall.
    EXPECT_TRUE(g->items.contains(QStringLiteral("one-more")));
}

TEST(ItemHistoryTest, WeakSpotsAreTheItemsInABoxWithWhetherTheNextPracticeTestAsksThem) {
    ItemHistory::History h;
    h.Apply(Judged("Anna", "SO2", {QStringLiteral("Name")}, QDate(2026, 12, 1), 1));
    h.Apply(Judged("Anna", "ZnO", {QStringLiteral("Formula")}));
    h.Apply(Judged("Anna", "NaCl", {QStringLiteral("Formula")}));
    h.Apply(Judged("Anna", "KCl", {QStringLiteral("Formula")}));
    h.Apply(PracticeBegun("Anna"));
    h.Apply(Judged("Anna", "NaCl")); // box 2 in practice test 1
    h.Apply(Judged("Anna", "KCl"));
    h.Apply(Judged("Anna", "KCl")); // learnt
    h.Apply(Judged("Anna", "MgO")); // never wrong
    // After one practice test at level 0, the next is test 2. ZnO in box 1 is due there. NaCl, in
    // box 2 since test 1, is not. SO2 at level 1, where no practice test has begun, is due in the
    // first. KCl (learnt) and MgO (never wrong) are in no box and are left out.
    const QList<ItemHistory::WeakSpot> spots =
        ItemHistory::WeakSpots(h, QStringLiteral("anna"), QStringLiteral("For"));
    QStringList shown;
    for (const ItemHistory::WeakSpot& s : spots)
        shown << QStringLiteral("%1 %2 %3").arg(s.level).arg(s.record.item).arg(s.dueNext);
    EXPECT_EQ(shown, QStringList({"0 ZnO 1", "0 NaCl 0", "1 SO2 1"}));
    // A pupil with no history has no weak spots.
    EXPECT_TRUE(ItemHistory::WeakSpots(h, QStringLiteral("Ben"), QStringLiteral("For")).isEmpty());
}

// ---- The file --------------------------------------------------------------

TEST(ItemHistoryFileTest, RecordsComeBackAsWritten) {
    ItemHistory::History h;
    // A wrong answer with two wrong fields, then a shown solution, then a right answer in practice
    // test 1.
    h.Apply(Judged("Zoë Müller", "2 H2 + O2 -> 2 H2O", {"Coefficient0", "Coefficient2"}));
    HistoryEvent shown = Judged("Zoë Müller", "2 H2 + O2 -> 2 H2O", {}, QDate(2026, 12, 14));
    shown.outcome.solutionShown = true;
    h.Apply(shown);
    h.Apply(PracticeBegun("Zoë Müller"));
    h.Apply(Judged("Zoë Müller", "2 H2 + O2 -> 2 H2O", {}, QDate(2026, 12, 15)));
    // A right answer at level 3 with no date makes a second group with an empty date.
    h.Apply(Judged("Zoë Müller", "CuSO4.5 H2O", {}, QDate(), 3));

    QStringList lines{ItemHistory::HeaderLine()};
    for (const QString& key : h.order())
        lines += ItemHistory::Lines(h.groups().value(key));
    EXPECT_EQ(lines.at(2), QStringLiteral("I\tZoë Müller\tFor\t0\t2 H2 + O2 -> 2 H2O\t2\t1\t3\t2\t"
                                          "2026-12-15\t2026-12-14\t2026-12-15 ok;2026-12-14 "
                                          "solution;2026-12-13 Coefficient0+Coefficient2"));
    const ItemHistory::ReadResult back = ItemHistory::ReadLines(lines);
    EXPECT_TRUE(back.damagedLines.isEmpty());
    // Reading back gives the groups in the same order, with equal items and practice counts.
    ASSERT_EQ(back.history.order(), h.order());
    for (const QString& key : h.order()) {
        EXPECT_EQ(back.history.groups().value(key).items, h.groups().value(key).items);
        EXPECT_EQ(back.history.groups().value(key).practiceTests,
                  h.groups().value(key).practiceTests);
    }
}

TEST(ItemHistoryFileTest, DamagedLinesAreSkippedAndNamed) {
    const QString good =
        QStringLiteral("I\tAnna\tFor\t0\tNaCl\t1\t0\t2\t1\t2026-12-13\t2026-12-13\t"
                       "2026-12-13 Name;2026-12-12 ok");
    const QStringList lines{
        QStringLiteral("ZolvekHistory 1"),
        QStringLiteral("T\tAnna\tFor\t0\t4"),
        good,
        QStringLiteral("I\tAnna\tFor\t0\tKCl\t1\t0\t2"),                    // 4: short
        QStringLiteral("I\tAnna\tFor\t7\tKCl\t1\t0\t2\t1\t\t\t"),           // 5: level
        QStringLiteral("I\tAnna\tFor\t0\tKCl\t3\t0\t2\t1\t\t\t"),           // 6: box
        QStringLiteral("I\tAnna\tFor\t0\tKCl\t1\t0\t1\t2\t\t\t"),           // 7: wrong > tries
        QStringLiteral("I\tAnna\tFor\t0\tKCl\t1\t0\t2\t1\t13.12.2026\t\t"), // 8: date
        QStringLiteral("I\tAnna\tFor\t0\tKCl\t1\t0\t2\t1\t\t\tyesterday"),  // 9: outcome
        good,                                                               // 10: twice
        QStringLiteral(""),                                                 // blank: no harm
        QStringLiteral("T\tAnna\tFor\t0\tmany"),                            // 12
        QStringLiteral("garbage"),                                          // 13
        QStringLiteral("I\tAnna\tFor\t0\tKBr\t2\t3\t1\t0\t2026-12-13\t\t2026-12-13 ok"), // kept
    };
    const ItemHistory::ReadResult read = ItemHistory::ReadLines(lines);
    EXPECT_EQ(read.damagedLines, (QList<int>{4, 5, 6, 7, 8, 9, 10, 12, 13}));
    const ItemHistory::Group* g =
        read.history.find(QStringLiteral("Anna"), QStringLiteral("For"), 0);
    ASSERT_NE(g, nullptr);
    // The practice count comes from the group's T line.
    EXPECT_EQ(g->practiceTests, 4);
    // Of all the item lines, only NaCl and KBr are taken.
    EXPECT_EQ(g->items.keys().size(), 2);
    EXPECT_EQ(g->items.value(QStringLiteral("NaCl")).recent.size(), 2);
    EXPECT_EQ(g->items.value(QStringLiteral("KBr")).schedule, (Schedule{2, 3}));

    // The class reports' quick reading finds the same lines damaged, but for
    // the record that stands twice, and hands on the three item records.
    QByteArray bytes;
    // This builds the bytes that a file of these lines would hold.
    for (const QString& line : lines)
        LineFile::AppendLine(bytes, line);
    QList<int> scanned;
    QStringList items;
    // ScanRecords reads the bytes without building a History. It calls back once for each item
    // line it accepts and appends the number of each damaged line to scanned.
    ItemHistory::ScanRecords(
        bytes,
        [&items](const ItemHistory::ScannedRecord& r) {
            items << QString::fromLatin1(r.key) + u'|' + QString::fromLatin1(r.counts);
        },
        scanned);
    EXPECT_EQ(scanned, (QList<int>{4, 5, 6, 7, 8, 9, 12, 13}));
    // The key is module, level and item joined by tabs. The counts are tries, wrong answers and
    // the two date fields; the date of the latest wrong answer is empty when there was none.
    EXPECT_EQ(items, QStringList({"For\t0\tNaCl|2\t1\t2026-12-13\t2026-12-13",
                                  "For\t0\tNaCl|2\t1\t2026-12-13\t2026-12-13",
                                  "For\t0\tKBr|1\t0\t2026-12-13\t"}));

    // A file of something else altogether: every line is named, nothing read.
    const ItemHistory::ReadResult other =
        ItemHistory::ReadLines({QStringLiteral("ScoreElmBr"), QStringLiteral("ScoreElmBrEnd")});
    // Without a valid header, the first line is named too.
    EXPECT_EQ(other.damagedLines, (QList<int>{1, 2}));
    EXPECT_TRUE(other.history.groups().isEmpty());
}

// ---- Saving ------------------------------------------------------------------

class HistorySaveTest : public ::testing::Test {
protected:
    // Each call gives a separate state on the same folder, as two running programs would have.
    AppState Folder() const {
        AppState s;
        s.DataFolder = dir.path();
        return s;
    }
    QString Path() const { return dir.filePath(ItemHistory::FileName()); }
    QTemporaryDir dir;
};

// The second save reads the file the first one wrote and applies its own events on top of it, so
// nothing the first saved is lost.
TEST_F(HistorySaveTest, TwoZolveksSavingInTurnKeepEachOthersChanges) {
    AppState first = Folder();
    AppState second = Folder();
    first.Unsaved.history << Judged("Anna", "NaCl", {QStringLiteral("Name")});
    second.Unsaved.history << Judged("Ben", "KCl", {QStringLiteral("Formula")})
                           << Judged("Anna", "NaCl");
    ASSERT_TRUE(ItemHistory::SaveHistory(first));
    ASSERT_TRUE(ItemHistory::SaveHistory(second));
    // A successful save empties the state's unsaved events.
    EXPECT_TRUE(first.Unsaved.history.isEmpty());
    EXPECT_TRUE(second.Unsaved.history.isEmpty());

    const ItemHistory::ReadResult read = ItemHistory::Read(Path());
    EXPECT_TRUE(read.damagedLines.isEmpty());
    const auto anna = read.history.find(QStringLiteral("Anna"), QStringLiteral("For"), 0);
    const auto ben = read.history.find(QStringLiteral("Ben"), QStringLiteral("For"), 0);
    ASSERT_TRUE(anna && ben);
    // Anna's wrong answer from the first, then her right one from the second.
    const auto nacl = anna->items.value(QStringLiteral("NaCl"));
    // Wrong then right: box 1, then box 2.
    EXPECT_EQ(nacl.tries, 2);
    EXPECT_EQ(nacl.schedule.box, 2);
    EXPECT_EQ(ben->items.value(QStringLiteral("KCl")).schedule.box, 1);
}

TEST_F(HistorySaveTest, OtherPupilsLinesStayAsTheyStoodAndDamagedLinesGo) {
    // A file as another program left it: CRLF line ends, another pupil's group and item, and a
    // line nothing can read.
    const QByteArray before = "ZolvekHistory 1\r\n"
                              "T\tCarl\tElm\t2\t7\r\n"
                              "I\tCarl\tElm\t2\tFe\t1\t0\t1\t1\t2026-01-02\t2026-01-02\t"
                              "2026-01-02 Symbol\r\n"
                              "a damaged line\r\n";
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    AppState s = Folder();
    s.Unsaved.history << Judged("Anna", "NaCl");
    ASSERT_TRUE(ItemHistory::SaveHistory(s));
    const QStringList lines = LineFile::ReadLines(Path()).value();
    // The header and Carl's lines come back as the same text.
    EXPECT_EQ(lines.mid(0, 3), QString::fromUtf8(before).split(QStringLiteral("\r\n")).mid(0, 3));
    // Header, Carl's two lines, and Anna's group and item make five; the damaged line is not
    // written back.
    EXPECT_EQ(lines.size(), 5); // Carl's two lines, Anna's group and item
    EXPECT_FALSE(lines.contains(QStringLiteral("a damaged line")));
}

TEST_F(HistorySaveTest, AFailedSaveKeepsTheFileAndTheChangesWaitForTheNext) {
    AppState s = Folder();
    s.Unsaved.history << Judged("Anna", "NaCl", {QStringLiteral("Name")});
    ASSERT_TRUE(ItemHistory::SaveHistory(s));
    const QByteArray saved = [this] {
        QFile f(Path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A folder that cannot be written.
    s.Unsaved.history << Judged("Anna", "NaCl");
    // The folder is set to read and enter only. The probe shows whether writes are really refused;
    // if they are not, the failure checks are skipped and only the later save is tested.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFile(dir.filePath("probe")).open(QIODevice::WriteOnly);
    if (!writable) {
        EXPECT_FALSE(ItemHistory::SaveHistory(s));
        // The failed save leaves the event queued and the file byte for byte as before.
        EXPECT_EQ(s.Unsaved.history.size(), 1);
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), saved);
        // What waits is shown by the loads.
        EXPECT_EQ(ItemHistory::Load(s)
                      .history.find(QStringLiteral("Anna"), QStringLiteral("For"), 0)
                      ->items.value(QStringLiteral("NaCl"))
                      .tries,
                  2);
    }
    // Write permission is given back, so that the next save can write and the temporary folder can
    // be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ItemHistory::SaveHistory(s));
    EXPECT_TRUE(s.Unsaved.history.isEmpty());
    // The waiting answer is now in the file and has been applied only once: two tries, not three.
    EXPECT_EQ(ItemHistory::Read(Path())
                  .history.find(QStringLiteral("Anna"), QStringLiteral("For"), 0)
                  ->items.value(QStringLiteral("NaCl"))
                  .tries,
              2);
}

// ---- One module window's run -----------------------------------------------

TEST(PracticeRunTest, AnExercisesVerdictsMakeOneOutcomeAndPracticeQueuesTheDueItems) {
    QTemporaryDir dir;
    AppState s;
    s.DataFolder = dir.path();
    s.PlayerName = QStringLiteral("Anna");
    s.ExerciseTotal = 10;
    TestServices ts;
    // The run works on the state s and records answers for the formulas module.
    PracticeRun run(s, ts.date, QStringLiteral("For"));

    run.BeginTest({});
    for (const char* item : {"NaCl", "KCl", "MgO"}) {
        run.BeginExercise(QString::fromLatin1(item));
        // The second argument says whether the field was right. Each exercise becomes one event
        // whose wrong fields follow the order they were judged in, so NaCl's event lists Name,
        // KCl's Formula, and MgO's Formula and Name.
        run.Judged(QStringLiteral("Symbol1"), true);
        run.Judged(QStringLiteral("Formula"), item == QByteArray("NaCl"));
        run.Judged(QStringLiteral("Name"), item == QByteArray("KCl"));
    }
    ASSERT_EQ(s.Unsaved.history.size(), 3);
    EXPECT_EQ(s.Unsaved.history.at(1).outcome.wrongFields, QStringList{QStringLiteral("Formula")});
    EXPECT_EQ(s.Unsaved.history.at(2).outcome.wrongFields,
              (QStringList{QStringLiteral("Formula"), QStringLiteral("Name")}));
    ASSERT_TRUE(ItemHistory::SaveHistory(s));

    // Practice: the level no longer holds MgO.
    s.PractiseMistakes = true;
    // After the saved plain test, all three items are in box 1. Only the items listed for this
    // test are queued, so MgO is left out.
    const PracticeRun::TestStart start =
        run.BeginTest({QStringLiteral("NaCl"), QStringLiteral("KCl")});
    EXPECT_TRUE(start.practising);
    EXPECT_EQ(start.due, 2);
    EXPECT_EQ(TakeDueItem(s), std::optional<QString>(QStringLiteral("KCl")));
    EXPECT_EQ(TakeDueItem(s), std::optional<QString>(QStringLiteral("NaCl")));
    // Once the queue has been emptied, it yields nullopt.
    EXPECT_EQ(TakeDueItem(s), std::nullopt);

    // Another pupil has nothing due; a plain test queues nothing.
    s.PlayerName = QStringLiteral("Ben");
    // The queue is built for the current player name; Ben has no records, so nothing is due.
    EXPECT_EQ(run.BeginTest({}).due, 0);
    s.PractiseMistakes = false;
    s.PlayerName = QStringLiteral("Anna");
    // With PractiseMistakes off, the test is plain and the due queue is left empty.
    EXPECT_FALSE(run.BeginTest({}).practising);
    EXPECT_TRUE(s.PracticeDue.isEmpty());
}

} // namespace
