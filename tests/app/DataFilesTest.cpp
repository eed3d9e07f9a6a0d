#include "app/DataFiles.h"
#include "app/AppState.h"
#include "app/ClassPlaces.h"
#include "app/LineFile.h"
#include "app/StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A documents folder of its own for every test.
class DataFolderTest : public ::testing::Test {
protected:
    void Start(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        state = AppState{};
        RunStartSequence(state, documents.path(), locale);
    }
    QString File(const char* name) const {
        return state.DataFolder + QLatin1Char('/') + QLatin1String(name);
    }
    void Open(const QString& key) {
        SetModuleTags(state, key);
        LoadOptions(state);
        LoadScores(state);
    }

    QTemporaryDir documents;
    AppState state;
};

TEST_F(DataFolderTest, FirstStartCreatesTheHiddenFolderWithTheDefaults) {
    Start();
    EXPECT_EQ(state.DataFolder, documents.path() + QStringLiteral("/Zolvek data"));
    EXPECT_EQ(ReadBytes(File("Options")), ReadBytes(DefaultFilePath(QStringLiteral("Options"))));
    EXPECT_EQ(ReadBytes(File("Scores")), ReadBytes(DefaultFilePath(QStringLiteral("Scores"))));
    EXPECT_EQ(ReadBytes(File("Sprooch")), QByteArray("Br\r\n"));
    EXPECT_EQ(ReadBytes(documents.filePath(QStringLiteral(".hidden"))), "Zolvek data\n");
    EXPECT_FALSE(state.CheckerActive);

    // 21 four-line records and 21 empty blocks, one per module and language.
    const QList<QByteArray> options = ReadBytes(File("Options")).split('\n');
    const QList<QByteArray> scores = ReadBytes(File("Scores")).split('\n');
    ASSERT_EQ(options.size(), 21 * 4 + 1);
    ASSERT_EQ(scores.size(), 21 * 2 + 1);
    QStringList tags;
    for (const char* key : {"Elm", "For", "Ern", "Eqn", "Iso", "Sel", "Tip"})
        for (const char* lang : {"Ge", "Fr", "Br"})
            tags << QStringLiteral("%1%2").arg(QLatin1String(key), QLatin1String(lang));
    for (int r = 0; r < 21; ++r) {
        EXPECT_EQ(options[r * 4], "Opt" + tags[r].toLatin1() + "\r");
        EXPECT_EQ(options[r * 4 + 2], " 0\r");
        EXPECT_EQ(options[r * 4 + 3], " 10\r");
        EXPECT_EQ(scores[r * 2], "Score" + tags[r].toLatin1() + "\r");
        EXPECT_EQ(scores[r * 2 + 1], "Score" + tags[r].toLatin1() + "End\r");
    }
}

TEST_F(DataFolderTest, FirstStartSpeaksTheSystemLanguage) {
    const struct {
        QLocale locale;
        const char* code;
        int index;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "Ge", 0},
                 {QLocale(QLocale::German, QLocale::Switzerland), "Ge", 0},
                 {QLocale(QLocale::French, QLocale::Belgium), "Fr", 1},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), "Br", 2},
                 {QLocale(QLocale::Italian, QLocale::Italy), "Br", 2}};
    for (const auto& c : cases) {
        QDir(documents.path() + QStringLiteral("/Zolvek data")).removeRecursively();
        Start(c.locale);
        EXPECT_EQ(state.LangCode, QLatin1String(c.code));
        EXPECT_EQ(state.LangIndex, c.index);
        EXPECT_EQ(state.HelpFile, QStringLiteral("Zolvek") + QLatin1String(c.code));
        EXPECT_EQ(ReadBytes(File("Sprooch")), QByteArray(c.code) + "\r\n");
    }
}

TEST_F(DataFolderTest, SecondStartKeepsTheFolderAndItsLanguage) {
    WriteBytes(documents.filePath(QStringLiteral(".hidden")), "Photos\nnotes.txt");
    Start();
    state.LangCode = QStringLiteral("Fr");
    ASSERT_TRUE(SaveLanguage(state));
    const QByteArray options = Lines({"OptElmBr", "Anna", " 1", " 5"});
    WriteBytes(File("Options"), options);

    Start(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(state.LangCode, QStringLiteral("Fr"));
    EXPECT_EQ(state.LangIndex, 1);
    EXPECT_EQ(state.HelpFile, QStringLiteral("ZolvekFr"));
    EXPECT_EQ(ReadBytes(File("Options")), options);
    EXPECT_EQ(ReadBytes(documents.filePath(QStringLiteral(".hidden"))),
              "Photos\nnotes.txt\nZolvek data\n");
}

TEST_F(DataFolderTest, MissingFilesAreRecreatedAndOthersKept) {
    Start();
    const QByteArray scores = Lines({"ScoreElmBr", "Anna  1", "ScoreElmBrEnd"});
    WriteBytes(File("Scores"), scores);
    QFile::remove(File("Options"));
    QFile::remove(File("Sprooch"));
    Start(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ReadBytes(File("Options")), ReadBytes(DefaultFilePath(QStringLiteral("Options"))));
    EXPECT_EQ(ReadBytes(File("Scores")), scores);
    EXPECT_EQ(state.LangCode, QStringLiteral("Fr"));
    EXPECT_EQ(ReadBytes(File("Sprooch")), "Fr\r\n");
}

TEST_F(DataFolderTest, UnknownLanguageCodeShowsGermanWithItsOwnHelpName) {
    Start();
    WriteBytes(File("Sprooch"), "Xx\r\n");
    Start();
    EXPECT_EQ(state.LangCode, QStringLiteral("Xx"));
    EXPECT_EQ(state.LangIndex, 0);
    EXPECT_EQ(state.HelpFile, QStringLiteral("ZolvekXx"));
}

// Opening and closing a module moves its record and block to the end; every
// other line keeps its bytes, even bytes Windows-1252 does not define and a
// very long line.
TEST_F(DataFolderTest, SavingMovesTheModuleToTheEndAndKeepsEverythingElse) {
    Start();
    const QByteArray odd = "J\x81rg\x8D\x8F\x90\x9D\xFF";
    const QByteArray longLine(70000, 'n');
    const QByteArray before = Lines({"OptForGe", odd, " 2", " 7"});
    const QByteArray after = Lines({"OptTipFr", longLine, "3", "99", "stray line, with comma"});
    WriteBytes(File("Options"), before + Lines({"OptElmBr", "Anna", "2", " 12"}) + after);
    const QByteArray blockBefore = Lines({"ScoreForGe", odd, "ScoreForGeEnd"});
    const QByteArray blockAfter = Lines({"ScoreTipFr", longLine, "ScoreTipFrEnd"});
    WriteBytes(File("Scores"),
               blockBefore + Lines({"ScoreElmBr", "Anna      80 %  10  easy", "ScoreElmBrEnd"}) +
                   blockAfter);

    Open(QStringLiteral("Elm"));
    EXPECT_EQ(state.PlayerName, QStringLiteral("Anna"));
    EXPECT_EQ(state.LevelIndex, 2);
    EXPECT_EQ(state.ExerciseTotal, 12);
    EXPECT_EQ(state.LstScoresNew, QStringList{QStringLiteral("Anna      80 %  10  easy")});

    state.LstScoresNew.prepend(QStringLiteral("Ben       90 %  10  hard"));
    ASSERT_TRUE(SaveScores(state));
    ASSERT_TRUE(SaveOptions(state));
    EXPECT_EQ(ReadBytes(File("Options")),
              before + after + Lines({"OptElmBr", "Anna", " 2", " 12"}));
    EXPECT_EQ(ReadBytes(File("Scores")), blockBefore + blockAfter +
                                             Lines({"ScoreElmBr", "Ben       90 %  10  hard",
                                                    "Anna      80 %  10  easy", "ScoreElmBrEnd"}));
}

TEST_F(DataFolderTest, EmptyBlockStaysTwoTagsAtTheEnd) {
    Start();
    WriteBytes(File("Scores"),
               Lines({"ScoreElmBr", "ScoreElmBrEnd", "ScoreForBr", "x", "ScoreForBrEnd"}));
    Open(QStringLiteral("Elm"));
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    ASSERT_TRUE(SaveScores(state));
    EXPECT_EQ(ReadBytes(File("Scores")),
              Lines({"ScoreForBr", "x", "ScoreForBrEnd", "ScoreElmBr", "ScoreElmBrEnd"}));
}

TEST_F(DataFolderTest, SavingKeepsTheNewest100ScoreLines) {
    Start();
    QByteArray block = "ScoreIsoBr\r\n";
    for (int i = 0; i < 101; ++i)
        block += "line " + QByteArray::number(i) + "\r\n";
    WriteBytes(File("Scores"), block + "ScoreIsoBrEnd\r\n");
    Open(QStringLiteral("Iso"));
    EXPECT_EQ(state.LstScoresNew.size(), 101);
    ASSERT_TRUE(SaveScores(state));
    ASSERT_EQ(state.LstScoresNew.size(), 100);
    EXPECT_EQ(state.LstScoresNew.last(), QStringLiteral("line 99"));
    const QList<QByteArray> lines = ReadBytes(File("Scores")).split('\n');
    EXPECT_EQ(lines.size(), 103);
    EXPECT_EQ(lines[100], "line 99\r");
    EXPECT_EQ(lines[101], "ScoreIsoBrEnd\r");
}

TEST_F(DataFolderTest, NumbersReadWithOrWithoutTheLeadingBlank) {
    Start();
    WriteBytes(File("Options"),
               Lines({"OptElmBr", "\"Anna\"", "2", "7", "OptForBr", "  Ben,x", " 2", " 7"}));
    Open(QStringLiteral("Elm"));
    const AppState first = state;
    Open(QStringLiteral("For"));
    EXPECT_EQ(first.LevelIndex, 2);
    EXPECT_EQ(state.LevelIndex, 2);
    EXPECT_EQ(first.ExerciseTotal, 7);
    EXPECT_EQ(state.ExerciseTotal, 7);
    EXPECT_EQ(first.PlayerName, QStringLiteral("Anna"));
    EXPECT_EQ(state.PlayerName, QStringLiteral("Ben"));
}

// What a damaged Options file gives a module: the values it can read, the
// defaults for the rest; the other records stay as they were.
TEST_F(DataFolderTest, DamagedOptionsFallBackToTheDefaults) {
    const struct {
        const char* what;
        QByteArray file;
        const char* name;
        int level;
        int total;
        QByteArray kept; // written back before the module's record
    } cases[] = {
        {"empty file", "", "Nobody", 0, 10, ""},
        {"record missing", Lines({"OptForBr", "Anna", " 1", " 5"}), "Nobody", 0, 10,
         Lines({"OptForBr", "Anna", " 1", " 5"})},
        {"record cut short", Lines({"OptElmBr", "Anna", "OptForBr", "Ben", " 1", " 5"}), "Anna", 0,
         10, Lines({"OptForBr", "Ben", " 1", " 5"})},
        {"file ends in the record", Lines({"OptElmBr", "Anna", " 3"}), "Anna", 3, 10, ""},
        // Another module's record cut short is written whole, with the values
        // it is read with: cut short before the record saved after it, its
        // name would be that record's tag.
        {"other record cut short", Lines({"OptForBr"}), "Nobody", 0, 10,
         Lines({"OptForBr", "Nobody", " 0", " 10"})},
        {"values out of range", Lines({"OptElmBr", "Anna", " 7", " 0"}), "Anna", 0, 10, ""},
        {"long name", Lines({"OptElmBr", "Maximilian Alexander", " 1", " 5"}), "Maximilian Ale", 1,
         5, ""},
        // A hand-edited file with the record twice: the first copy is read and
        // the second dropped, so the next session reads what this one saves.
        {"record twice",
         Lines({"OptElmBr", "Anna", " 1", " 5", "OptForBr", "Ben", " 2", " 7", "OptElmBr", "Carl",
                " 3", " 9", "x"}),
         "Anna", 1, 5, Lines({"OptForBr", "Ben", " 2", " 7", "x"})},
    };
    Start();
    for (const auto& c : cases) {
        WriteBytes(File("Options"), c.file);
        Open(QStringLiteral("Elm"));
        EXPECT_EQ(state.PlayerName, QLatin1String(c.name)) << c.what;
        EXPECT_EQ(state.LevelIndex, c.level) << c.what;
        EXPECT_EQ(state.ExerciseTotal, c.total) << c.what;
        ASSERT_TRUE(SaveOptions(state));
        EXPECT_EQ(ReadBytes(File("Options")),
                  c.kept + Lines({"OptElmBr", QByteArray(c.name), " " + QByteArray::number(c.level),
                                  " " + QByteArray::number(c.total)}))
            << c.what;
    }
}

TEST_F(DataFolderTest, DamagedScoresKeepTheOtherBlocks) {
    const struct {
        const char* what;
        QByteArray file;
        QStringList block;
        QByteArray kept;
    } cases[] = {
        {"missing file", QByteArray(), {}, ReadBytes(DefaultFilePath(QStringLiteral("Scores")))},
        {"block missing",
         Lines({"ScoreForBr", "a", "ScoreForBrEnd"}),
         {},
         Lines({"ScoreForBr", "a", "ScoreForBrEnd"})},
        {"end tag missing",
         Lines({"ScoreElmBr", "a", "ScoreForBr", "b", "ScoreForBrEnd"}),
         {"a"},
         Lines({"ScoreForBr", "b", "ScoreForBrEnd"})},
        {"file ends in the block", Lines({"x", "ScoreElmBr", "a"}), {"a"}, Lines({"x"})},
        // The block twice, or its start tag twice: the lines of every copy
        // are read in file order and saved as one block; nothing is dropped.
        {"block twice",
         Lines({"ScoreElmBr", "a", "ScoreElmBrEnd", "ScoreForBr", "b", "ScoreForBrEnd",
                "ScoreElmBr", "old", "ScoreElmBrEnd", "y"}),
         {"a", "old"},
         Lines({"ScoreForBr", "b", "ScoreForBrEnd", "y"})},
        {"start tag twice",
         Lines({"ScoreElmBr", "a", "ScoreElmBr", "old", "ScoreElmBrEnd", "y"}),
         {"a", "old"},
         Lines({"y"})},
        {"empty first copy",
         Lines({"ScoreElmBr", "ScoreElmBr", "Ann", "Ben", "ScoreElmBrEnd"}),
         {"Ann", "Ben"},
         ""},
        {"stray end tag",
         Lines({"ScoreElmBrEnd", "y", "ScoreElmBr", "a", "ScoreElmBrEnd"}),
         {"a"},
         Lines({"y"})},
    };
    Start();
    for (const auto& c : cases) {
        if (c.file.isNull())
            QFile::remove(File("Scores"));
        else
            WriteBytes(File("Scores"), c.file);
        Open(QStringLiteral("Elm"));
        EXPECT_EQ(state.LstScoresNew, c.block) << c.what;
        ASSERT_TRUE(SaveScores(state));
        QByteArray expected = c.kept;
        if (c.file.isNull()) // the default file without its ScoreElmBr block
            expected.replace("ScoreElmBr\r\nScoreElmBrEnd\r\n", "");
        expected += Lines({"ScoreElmBr"});
        for (const QString& line : c.block)
            expected += Lines({line.toLatin1()});
        expected += Lines({"ScoreElmBrEnd"});
        EXPECT_EQ(ReadBytes(File("Scores")), expected) << c.what;
    }
}

// What a later session reads is what this one saved: a second copy of the
// record never comes back, the lines of a second block stay in the one block.
TEST_F(DataFolderTest, DuplicatesNoLongerMakeSavedChangesAlternate) {
    Start();
    WriteBytes(File("Options"),
               Lines({"OptElmBr", "Anna", " 1", " 5", "OptElmBr", "Carl", " 3", " 9"}));
    WriteBytes(File("Scores"),
               Lines({"ScoreElmBr", "a", "ScoreElmBrEnd", "ScoreElmBr", "old", "ScoreElmBrEnd"}));
    for (int session = 0; session < 3; ++session) {
        Open(QStringLiteral("Elm"));
        EXPECT_EQ(state.ExerciseTotal, session == 0 ? 5 : 10 + session) << session;
        EXPECT_EQ(state.LstScoresNew.size(), session + 2) << session;
        state.ExerciseTotal = 11 + session;
        state.LstScoresNew.prepend(QStringLiteral("new %1").arg(session));
        ASSERT_TRUE(SaveScores(state));
        ASSERT_TRUE(SaveOptions(state));
    }
}

// Records are read by their place: a name that looks like a tag (it could be
// typed before names were checked) is a name, in its own record and in
// another's. Control characters a stored name holds are taken out.
TEST_F(DataFolderTest, NamesAreReadByTheirPlace) {
    const struct {
        const char* what;
        QByteArray file;
        const char* key;
        const char* name;
        int level;
        int total;
    } cases[] = {
        {"own tag as name", Lines({"OptElmBr", "OptElmBr", " 2", " 7"}), "Elm", "OptElmBr", 2, 7},
        {"another record's tag as name",
         Lines({"OptForBr", "OptElmBr", " 1", " 5", "OptElmBr", "Anna", " 2", " 7"}), "Elm", "Anna",
         2, 7},
        {"the same, read for the other record",
         Lines({"OptForBr", " OptElmBr", " 1", " 5", "OptElmBr", "Anna", " 2", " 7"}), "For",
         "OptElmBr", 1, 5},
        {"score tag as name", Lines({"OptIsoBr", "ScoreIsoBr", " 3", " 4"}), "Iso", "ScoreIsoBr", 3,
         4},
        {"control characters",
         Lines({"OptElmBr",
                "An\tn\x01\x7f\x81"
                "a",
                " 2", " 7"}),
         "Elm", "Anna", 2, 7},
    };
    Start();
    for (const auto& c : cases) {
        WriteBytes(File("Options"), c.file);
        Open(QLatin1String(c.key));
        EXPECT_EQ(state.PlayerName, QLatin1String(c.name)) << c.what;
        EXPECT_EQ(state.LevelIndex, c.level) << c.what;
        EXPECT_EQ(state.ExerciseTotal, c.total) << c.what;
    }

    // Saved and read again, a name like a tag keeps its record, and so does
    // the record around it.
    WriteBytes(File("Options"), Lines({"OptForBr", "Ben", " 1", " 5"}));
    Open(QStringLiteral("Elm"));
    state.PlayerName = QStringLiteral("OptForBr");
    state.LevelIndex = 3;
    ASSERT_TRUE(SaveOptions(state));
    for (const char* key : {"For", "Elm"}) {
        Open(QLatin1String(key));
        EXPECT_EQ(state.PlayerName,
                  QLatin1String(key) == QLatin1String("For") ? "Ben" : "OptForBr");
    }
    EXPECT_EQ(state.LevelIndex, 3);
}

// Each save merges into what the file holds at that moment: lines another
// session saved meanwhile stay, a line this session deleted stays deleted,
// and a record another session saved keeps its values.
TEST_F(DataFolderTest, ASaveKeepsWhatAnotherSessionSavedMeanwhile) {
    Start();
    WriteBytes(File("Scores"), Lines({"ScoreElmBr", "old 1", "old 2", "ScoreElmBrEnd"}));
    Open(QStringLiteral("Elm"));
    AppState other = state;

    SetModuleTags(other, QStringLiteral("For"));
    LoadOptions(other);
    LoadScores(other);
    other.LstScoresNew.prepend(QStringLiteral("other For"));
    other.PlayerName = QStringLiteral("Ben");
    ASSERT_TRUE(SaveScores(other));
    ASSERT_TRUE(SaveOptions(other));
    SetModuleTags(other, QStringLiteral("Elm"));
    LoadScores(other);
    other.LstScoresNew.prepend(QStringLiteral("other Elm"));
    ASSERT_TRUE(SaveScores(other));

    // This session, opened before all that, deletes "old 1" and adds a line.
    state.LstScoresNew.removeOne(QStringLiteral("old 1"));
    state.LstScoresNew.prepend(QStringLiteral("mine"));
    state.PlayerName = QStringLiteral("Me");
    ASSERT_TRUE(SaveScores(state));
    ASSERT_TRUE(SaveOptions(state));
    EXPECT_EQ(state.LstScoresNew, QStringList({"mine", "other Elm", "old 2"}));

    Open(QStringLiteral("For"));
    EXPECT_EQ(state.LstScoresNew, QStringList{"other For"});
    EXPECT_EQ(state.PlayerName, "Ben");
    Open(QStringLiteral("Elm"));
    EXPECT_EQ(state.LstScoresNew, QStringList({"mine", "other Elm", "old 2"}));
    EXPECT_EQ(state.PlayerName, "Me");
}

// Each writer of the data folder when its file cannot be written (a folder
// stands in its place, which stops every user, root included): the save fails,
// the next module reads what was to be written, and the first save that can
// write the file writes it.
TEST_F(DataFolderTest, AFailedSaveLosesNothing) {
    const struct {
        const char* file;
        std::function<bool(AppState&)> save;
        std::function<void(AppState&)> change; // what the user did before the save
        std::function<bool(const AppState&)> kept;
    } writers[] = {
        {"Options", SaveOptions, [](AppState& s) { s.PlayerName = QStringLiteral("Zoe"); },
         [](const AppState& s) { return s.PlayerName == QLatin1String("Zoe"); }},
        {"Scores", SaveScores, [](AppState& s) { s.LstScoresNew.prepend(QStringLiteral("new")); },
         [](const AppState& s) { return s.LstScoresNew == QStringList{QStringLiteral("new")}; }},
        {"Sprooch", SaveLanguage, [](AppState& s) { SetLanguage(s, QStringLiteral("Fr")); },
         [](const AppState& s) { return s.LangCode == QLatin1String("Fr"); }},
    };
    for (const auto& w : writers) {
        Start();
        Open(QStringLiteral("Elm"));
        w.change(state);
        ASSERT_TRUE(QFile::remove(File(w.file)));
        ASSERT_TRUE(QDir().mkdir(File(w.file)));
        EXPECT_FALSE(w.save(state)) << w.file;

        // Another module opens, then this one again: the unsaved lines are read.
        state.LangCode = QStringLiteral("Br");
        Open(QStringLiteral("For"));
        Open(QStringLiteral("Elm"));
        LoadLanguage(state);
        EXPECT_TRUE(w.kept(state)) << w.file;

        ASSERT_TRUE(QDir().rmdir(File(w.file)));
        EXPECT_TRUE(w.save(state)) << w.file;
        EXPECT_TRUE(state.Unsaved.isEmpty()) << w.file;
        AppState reread;
        reread.DataFolder = state.DataFolder;
        reread.LangCode = QStringLiteral("Br");
        SetModuleTags(reread, QStringLiteral("Elm"));
        LoadOptions(reread);
        LoadScores(reread);
        LoadLanguage(reread);
        EXPECT_TRUE(w.kept(reread)) << w.file;
    }
}

// A first start where nothing can be written (a file named like the data
// folder): the three default copies are named for the user, a ".hidden" that
// cannot be written is passed over, and the start goes on with the defaults.
TEST_F(DataFolderTest, AFirstStartThatCannotWriteNamesTheFilesAndGoesOn) {
    WriteBytes(documents.filePath(QStringLiteral("Zolvek data")), "not a folder");
    ASSERT_TRUE(QDir().mkdir(documents.filePath(QStringLiteral(".hidden"))));
    state = AppState{};
    const QStringList unsaved =
        RunStartSequence(state, documents.path(), QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(unsaved, QStringList({File("Sprooch"), File("Options"), File("Scores")}));
    EXPECT_EQ(state.LangCode, QStringLiteral("Fr"));
    Open(QStringLiteral("Elm")); // the default record of OptElmFr
    EXPECT_EQ(state.PlayerName, QStringLiteral("Personne"));
    EXPECT_EQ(state.ExerciseTotal, 10);

    // With a folder that can be written, only the .hidden line fails: quietly.
    QFile::remove(documents.filePath(QStringLiteral("Zolvek data")));
    state = AppState{};
    EXPECT_TRUE(RunStartSequence(state, documents.path(), QLocale()).isEmpty());
    EXPECT_FALSE(MarkDataFolderHidden(documents.path()));
}

// A FIFO or a folder in the place of a data-folder file (the three line
// files and the class overview's places) is named at the start or when the
// file is read, and never opened: the defaults stand in for it. Reading a FIFO
// would wait for a writer for ever, so a fault here hangs the test.
TEST_F(DataFolderTest, ANonRegularFileIsNamedAndNeverOpened) {
    const QStringList names = {SproochFileName(), OptionsFileName(), ScoresFileName(),
                               ClassPlacesFileName()};
    for (const bool fifo : {true, false})
        for (const QString& name : names) {
            SCOPED_TRACE((name + (fifo ? " FIFO" : " folder")).toStdString());
            Start();
            const QString path = DataFilePath(state, name);
            QFile::remove(path);
            if (fifo)
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else
                ASSERT_TRUE(QDir().mkdir(path));

            state = AppState{};
            QStringList unreadable;
            RunStartSequence(state, documents.path(), QLocale(QLocale::English), &unreadable);
            const bool dataFile = name != ClassPlacesFileName();
            EXPECT_EQ(unreadable, dataFile ? QStringList{path} : QStringList());
            SetModuleTags(state, QStringLiteral("Elm"));
            EXPECT_EQ(LoadOptions(state), name != OptionsFileName());
            EXPECT_EQ(LoadScores(state), name != ScoresFileName());
            EXPECT_EQ(state.PlayerName, QStringLiteral("Nobody")); // the default record
            LineFile::ReadStatus places = LineFile::ReadStatus::Read;
            EXPECT_TRUE(LoadClassPlaces(state, &places).isEmpty());
            EXPECT_EQ(places,
                      dataFile ? LineFile::ReadStatus::Missing : LineFile::ReadStatus::Unreadable);

            QFile::remove(path);
            QDir().rmdir(path);
        }
}

// The places file: each place once, in its order, blank lines and repeats
// left out (its speed is measured in bench/).
TEST_F(DataFolderTest, ClassPlacesAreReadOnceEachInTheirOrder) {
    EXPECT_EQ(ParseClassPlaces("b\r\na\n\nb\r\n/Zolvek data/é\nlast"),
              QStringList({"b", "a", "/Zolvek data/é", "last"}));
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "/home/pupil" + QByteArray::number(i) + "/Documents/Zolvek data\n";
    const QStringList places = ParseClassPlaces(many + many);
    EXPECT_EQ(places.size(), 100000);
    EXPECT_EQ(places.last(), QStringLiteral("/home/pupil99999/Documents/Zolvek data"));
}

} // namespace
