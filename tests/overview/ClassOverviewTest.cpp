/*
 * Drives the class overview window over score files that the fixture writes into a temporary
 * folder. SetUp writes two machines' Scores files and remembers the class folder with
 * SaveClassPlaces. Open shows the window and waits until the PrgReading bar is hidden, which marks
 * the end of reading. Data a test adds goes in before Open, since the window reads its places when
 * it opens; later reads follow CmdAddFile, CmdRemove or CmdReadAgain and wait for the bar again.
 * The tests then check the table model, the pupil chart, exports, printouts, item histories
 * against the command-line tool, typed dates, screen fit and accelerators.
 */
#include "overview/ClassOverviewWindow.h"

#include "app/ClassOverviewText.h"
#include "app/ClassPlaces.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"
#include "overview/ClassPrintout.h"
#include "shell/ContentsWindow.h"
#include "shell/ModuleCatalog.h"
#include "ui/ScoreChart.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A class of two pupils on two machines, one data folder with a damaged line.
class ClassOverviewTest : public testing::Test {
protected:
    void SetUp() override {
        state = StateIn(2);
        state.DataFolder = dir.filePath(QStringLiteral("teacher"));
        QDir().mkpath(state.DataFolder);
        // Elements holds Anna twice (9 of 10 on the 14th, 4 of 10 on the 12th) and Bert once (2 of
        // 10). The Iso block writes anna in small letters, and its "kaputt" line is not a score
        // line. The dates come in several languages' forms.
        Write("class/pc1/Zolvek data/Scores",
              {"ScoreElmBr", ScoreLine::Build("Anna", 9, 1, 10, "easy", "14/05/2004"),
               ScoreLine::Build("Anna", 4, 6, 10, "easy", "12/05/2004"),
               ScoreLine::Build("Bert", 2, 8, 10, "hard", "13/05/2004"), "ScoreElmBrEnd",
               "ScoreIsoGe", ScoreLine::Build("anna", 6, 4, 5, "mittel", "11.05.2004"), "kaputt",
               "ScoreIsoGeEnd"});
        // Bert's only test on the second machine: 7 right and 3 wrong, so 70.
        Write("class/pc2/Zolvek data/Scores",
              {"ScoreTipFr", ScoreLine::Build("Bert", 7, 3, 4, "dur", "15/05/2004"),
               "ScoreTipFrEnd"});
        // Only the class folder is remembered, and the machines' data folders are found under it.
        ASSERT_TRUE(SaveClassPlaces(state, {dir.filePath(QStringLiteral("class"))}));
    }

    void Write(const QString& relative, const QStringList& lines) {
        const QString path = dir.filePath(relative);
        // The parent folders are made first, because WriteLines is given the full path.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(LineFile::WriteLines(path, lines));
    }

    std::unique_ptr<ClassOverviewWindow> Open() {
        auto window = std::make_unique<ClassOverviewWindow>(state, t.services);
        window->show();
        auto* progress = Child<QProgressBar>(window, QStringLiteral("PrgReading"));
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; on a timeout the window is still returned.
        EXPECT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
        return window;
    }

    static QString Cell(QTableView* table, int row, int column) {
        // The display text of a cell, or an empty string where the model holds none.
        return table->model()->index(row, column).data().toString();
    }

    QTemporaryDir dir;
    AppState state;
    TestServices t;
};

TEST_F(ClassOverviewTest, ShowsEachPupilsLastAndBestPerModuleColoured) {
    auto window = Open();
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    ASSERT_EQ(table->model()->rowCount(), 3); // two pupils, the class average
    // Every module's last result; the best ones a click away.
    ASSERT_EQ(table->model()->columnCount(), 8);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Elements\nlast %");
    // Anna: elements last 90; atoms (sixth module of the menu) 60.
    EXPECT_EQ(Cell(table, 0, 0), "Anna");
    // Anna's newest Elements test, 9 right and 1 wrong on the 14th, gives 90; the 40 from the 12th
    // is older.
    EXPECT_EQ(Cell(table, 0, 1), "90");
    // anna's Iso result, 6 of 10, counts for Anna.
    EXPECT_EQ(Cell(table, 0, 6), "60");
    // Empty where the pupil has no test in that module.
    EXPECT_EQ(Cell(table, 0, 2), "");
    EXPECT_EQ(Cell(table, 1, 0), "Bert");
    EXPECT_EQ(Cell(table, 1, 5), "70"); // reactions, fifth in the menu
    // The class: the mean of the pupils' last results, (90 + 20) / 2.
    EXPECT_EQ(Cell(table, 2, 0), "Class average");
    EXPECT_EQ(Cell(table, 2, 1), "55");
    EXPECT_FALSE(table->selectionModel()->hasSelection()); // no pupil chosen yet
    // Bert alone has a reactions result, so the class mean is his 70.
    EXPECT_EQ(Cell(table, 2, 5), "70");
    const auto colour = [table](int row, int column) {
        return table->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // Background colours by band: 90 good, 60 middling, 20 weak.
    EXPECT_EQ(colour(0, 1), QColor(0xc6, 0xef, 0xce)); // 90: good
    EXPECT_EQ(colour(0, 6), QColor(0xff, 0xeb, 0x9c)); // 60: middling
    EXPECT_EQ(colour(1, 1), QColor(0xff, 0xc7, 0xce)); // 20: weak

    // Sorting by a column puts the weakest first, the class's row stays last.
    table->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Cell(table, 0, 0), "Bert");
    table->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(Cell(table, 0, 0), "Anna");
    EXPECT_EQ(Cell(table, 2, 0), "Class average");

    QTest::mouseClick(Child<QCheckBox>(window, QStringLiteral("ChkBest")), Qt::LeftButton);
    // With best shown, each module has a last and a best column: 1 + 7 × 2 = 15.
    ASSERT_EQ(table->model()->columnCount(), 15);
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "Elements\nbest %");

    auto* skipped = Child<QListWidget>(window, QStringLiteral("LstSkipped"));
    ASSERT_EQ(skipped->count(), 1);
    EXPECT_TRUE(skipped->item(0)->text().endsWith(", line 8: is not a score line"));
    // Two files read; anna and Anna count as one pupil, so there are two pupils, and one line is
    // skipped.
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblStatus"))->text(),
              "Files read: 2   Pupils: 2   Skipped: 1");
}

TEST_F(ClassOverviewTest, ChoosingAPupilShowsTheirTestsPerModule) {
    auto window = Open();
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    auto* chart = Child<ScoreChart>(window, QStringLiteral("PupilChart"));
    // Hidden until a pupil's row is chosen.
    EXPECT_FALSE(chart->isVisible());
    table->setFocus();
    table->selectRow(0);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->accessibleName(), "Progress of Anna");
    // Anna's two modules with tests: Elements and Atoms, which is the Iso block.
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_EQ(chart->series().at(0).name, "Elements");
    EXPECT_EQ(chart->series().at(0).points,
              (QList<QPair<QDate, double>>{{QDate(2004, 5, 12), 40}, {QDate(2004, 5, 14), 90}}));
    EXPECT_EQ(chart->series().at(1).name, "Atoms");

    // A narrower period leaves the pupil chosen and the chart follows.
    Child<QDateEdit>(window, QStringLiteral("DatFrom"))->setDate(QDate(2004, 5, 13));
    // From the 13th on, the Atoms test of the 11th and the Elements test of the 12th drop out.
    ASSERT_EQ(chart->series().size(), 1);
    EXPECT_EQ(chart->series().at(0).points.size(), 1);
    EXPECT_EQ(Cell(table, 0, 0), "Anna");
}

TEST_F(ClassOverviewTest, OneModuleShowsAllItsFiguresAndExportsThem) {
    auto window = Open();
    auto* module = Child<QComboBox>(window, QStringLiteral("CboModule"));
    module->setCurrentIndex(1); // elements
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    ASSERT_EQ(table->model()->columnCount(), 8);
    ASSERT_EQ(table->model()->rowCount(), 3);
    const QStringList anna = {Cell(table, 0, 0), Cell(table, 0, 1), Cell(table, 0, 2),
                              Cell(table, 0, 3), Cell(table, 0, 4), Cell(table, 0, 5),
                              Cell(table, 0, 6), Cell(table, 0, 7)};
    // Module-view columns are name, tests, exercises, average, best, last, last level and last
    // date. Anna's 65 is the mean of 90 and 40, and her date shows in ISO form.
    EXPECT_EQ(anna, (QStringList{"Anna", "2", "20", "65", "90", "90", "easy", "2004-05-14"}));

    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    // The answer to the save dialog is queued before the click that asks for it.
    t.host.fileNames.push_back(csv);
    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdExport")), Qt::LeftButton);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // CRLF line ends. The class row has no name, level or date. Its 1.5 tests and 15.0 exercises
    // are the pupils' means, its 55 is the mean of 90 and 20, and its 50 fits 15 right answers out
    // of 30 in all.
    EXPECT_EQ(file.readAll(), QByteArray("pupil,module,tests,exercises,average_percent,"
                                         "best_percent,last_percent,last_level,last_date\r\n"
                                         "Anna,elements,2,20,65,90,90,easy,2004-05-14\r\n"
                                         "Bert,elements,1,10,20,20,20,hard,2004-05-13\r\n"
                                         ",elements,1.5,15.0,50,55,55,,\r\n"));
    // A successful export shows the user no message.
    EXPECT_TRUE(t.host.messages.empty());

    // For Excel: the same after a byte-order mark.
    t.host.fileNames.push_back(csv);
    // The second filter is the Excel one; its file begins with the UTF-8 byte-order mark, EF BB
    // BF.
    t.host.filterChoices.push_back(1);
    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdExport")), Qt::LeftButton);
    // Reopened so the rewritten file is read from its start.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xef\xbb\xbfpupil,module,"));
}

TEST_F(ClassOverviewTest, PlacesAreRememberedAndPrintedTableFollowsTheView) {
    auto window = Open();
    const QString usb = dir.filePath(QStringLiteral("usb/Scores"));
    // Written after the window has opened, so Cleo is read only through CmdAddFile.
    Write("usb/Scores",
          {"ScoreForBr", ScoreLine::Build("Cleo", 1, 0, 1, "max!", "2004-05-20"), "ScoreForBrEnd"});
    t.host.fileNames.push_back(usb);
    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdAddFile")), Qt::LeftButton);
    auto* progress = Child<QProgressBar>(window, QStringLiteral("PrgReading"));
    ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    // Cleo makes three pupils, plus the class row.
    EXPECT_EQ(table->model()->rowCount(), 4);
    // The added file is remembered after the class folder.
    EXPECT_EQ(LoadClassPlaces(state), (QStringList{dir.filePath(QStringLiteral("class")), usb}));

    // The printout reads the same model that the table shows.
    const ClassPrintout::Printout printout{table->model(), "Class overview", "", ""};
    const QString html = ClassPrintout::Html(printout);
    EXPECT_TRUE(html.contains(">Cleo</td>"));
    EXPECT_TRUE(html.contains("Elements<br>last %"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("class.pdf")));
    ClassPrintout::Print(printout, printer);
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The preview is rejected as soon as it opens; the flag records that it did open.
    auto previewed = AnswerModal<QPrintPreviewDialog>([](QPrintPreviewDialog& d) { d.reject(); });
    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdPrint")), Qt::LeftButton);
    EXPECT_TRUE(*previewed);

    auto* places = Child<QListWidget>(window, QStringLiteral("LstPlaces"));
    // Removing the class folder triggers a new read, which leaves only Cleo and the class row.
    places->setCurrentRow(0);
    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdRemove")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
    EXPECT_EQ(LoadClassPlaces(state), QStringList{usb});
    EXPECT_EQ(table->model()->rowCount(), 2);
}

// A name is text, whatever it looks like: the table, the chart and the
// printout show its angle brackets.
TEST_F(ClassOverviewTest, NamesAreShownAsWritten) {
    // Written before Open, so this name, which looks like markup, is read as part of the class.
    Write("class/pc3/Zolvek data/Scores",
          {"ScoreElmBr", ScoreLine::Build("<b>Ann</b>", 1, 0, 1, "easy", "2004-05-16"),
           "ScoreElmBrEnd"});
    auto window = Open();
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    int row = 0;
    while (row < table->model()->rowCount() && Cell(table, row, 0) != "<b>Ann</b>")
        ++row;
    ASSERT_LT(row, table->model()->rowCount());
    table->selectRow(row);
    EXPECT_EQ(Child<ScoreChart>(window, QStringLiteral("PupilChart"))->accessibleName(),
              "Progress of <b>Ann</b>");
    EXPECT_TRUE(ClassPrintout::Html({table->model(), "Class", "", ""})
                    .contains(">&lt;b&gt;Ann&lt;/b&gt;</td>"));
}

// Printing into a PDF file goes through the checked save: the file is whole,
// and a file that cannot be written is told and left as it was.
TEST_F(ClassOverviewTest, APrintoutIntoAFileIsSavedWhole) {
    // A one-cell model is enough: the printout needs no window.
    QStandardItemModel table(1, 1);
    table.setItem(0, 0, new QStandardItem(QStringLiteral("Anna")));
    const ClassPrintout::Printout html{&table, "Class overview", "", ""};
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("class.pdf")));
    ASSERT_TRUE(ClassPrintout::PrintOrSave(html, printer));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // A complete PDF ends with the %%EOF marker.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
    // A folder in the file's place cannot be written as a file.
    ASSERT_TRUE(QDir().mkdir(blocked));
    printer.setOutputFileName(blocked);
    EXPECT_FALSE(ClassPrintout::PrintOrSave(html, printer));
    // The failed save leaves the folder there, unchanged.
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

// A FIFO in the place of the remembered places is named and never opened
// (opening it would wait for ever): the window opens with no place.
TEST_F(ClassOverviewTest, AFifoOfPlacesIsNamedAndTheWindowOpens) {
    const QString places = state.DataFolder + QStringLiteral("/ClassPlaces");
    // SaveClassPlaces in SetUp wrote this file, so it is removed before the FIFO takes its name.
    ASSERT_TRUE(QFile::remove(places));
    // A FIFO readable and writable by its owner; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(places).constData(), 0600), 0);
    auto window = Open();
    EXPECT_EQ(Child<QListWidget>(window, QStringLiteral("LstPlaces"))->count(), 0);
    ASSERT_EQ(t.host.messages.size(), 1u);
    // A single message, naming the path.
    EXPECT_EQ(t.host.messages[0].text, "The file could not be read:\n" + places);
}

TEST_F(ClassOverviewTest, EveryControlIsNamedInEachLanguage) {
    for (int lang : {0, 1, 2}) {
        SetLanguage(state, lang);
        auto window = Open();
        // Every Tab stop has a non-empty accessible name.
        for (QWidget* stop : accessible_inputs::TabStops(window.get()))
            EXPECT_FALSE(accessible_inputs::NameOf(stop).isEmpty())
                << lang << ' ' << accessible_inputs::Label(stop).toStdString();
        // Each accelerator of the window is used once.
        QStringList keys;
        for (const QObject* o : window->findChildren<QObject*>()) {
            QString text;
            if (const auto* b = qobject_cast<const QPushButton*>(o))
                text = b->text();
            else if (const auto* l = qobject_cast<const QLabel*>(o))
                text = l->text();
            else if (const auto* bar = qobject_cast<const QTabBar*>(o))
                for (int i = 0; i < bar->count(); ++i)
                    text += bar->tabText(i) + u' ';
            // Each & that has a character after it marks that character. The bound check skips a
            // trailing &, and a tab bar's texts are joined so all of its tabs count.
            for (qsizetype amp = text.indexOf(u'&'); amp >= 0 && amp + 1 < text.size();
                 amp = text.indexOf(u'&', amp + 1))
                keys << text.at(amp + 1).toUpper();
        }
        // A letter used twice makes the set smaller than the list.
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
            << lang << ' ' << keys.join(' ').toStdString();
    }
}

// The hardest items of the class, from the item histories beside the Scores
// files: ranked by the share of wrong answers, a pupil's records merged
// across machines by name, narrowed by the module chosen; choosing an item
// lists who got it wrong.
TEST_F(ClassOverviewTest, RanksTheClassesHardestItemsAndNamesWhoGotThemWrong) {
    // Each history file starts with its header line. The tab-separated records put Anna's and
    // Bert's items on two machines, with anna in small letters on the second.
    Write("class/pc1/Zolvek data/History",
          {"ZolvekHistory 1", "I\tAnna\tFor\t0\tH2O\t1\t0\t2\t2\t2004-05-14\t2004-05-14\t",
           "I\tAnna\tFor\t0\tNaCl\t2\t0\t2\t0\t2004-05-14\t\t",
           "I\tBert\tElm\t1\tFe\t1\t0\t1\t1\t2004-05-13\t2004-05-13\t"});
    Write("class/pc2/Zolvek data/History",
          {"ZolvekHistory 1", "I\tBert\tFor\t0\tH2O\t2\t0\t1\t0\t2004-05-15\t\t",
           "I\tanna\tFor\t0\tNaCl\t1\t0\t1\t1\t2004-05-15\t2004-05-15\t"});
    auto window = Open();
    Child<QTabWidget>(window, QStringLiteral("TabViews"))->setCurrentIndex(1);
    auto* table = Child<QTableView>(window, QStringLiteral("TblItems"));
    // The items are read in the background, so the test waits until all three rows are there.
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 3; }, 20000));
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << Cell(table, r, c);
        rows << cells.join(u',');
    }
    // Ranked by the last column, the share wrong: Fe 100, H2O 67 (2 of 3), NaCl 33 (1 of 3).
    EXPECT_EQ(rows, (QStringList{"Elements,medium,Fe,1,1,1,100", "Formulas,easy,H2O,2,3,2,67",
                                 "Formulas,easy,NaCl,1,3,1,33"}));

    auto* wrong = Child<QListWidget>(window, QStringLiteral("LstWrongPupils"));
    // Row 1 is H2O, which only Anna got wrong.
    table->selectRow(1);
    ASSERT_EQ(wrong->count(), 1);
    EXPECT_EQ(wrong->item(0)->text(), QStringLiteral("Anna"));

    Child<QComboBox>(window, QStringLiteral("CboModule"))->setCurrentIndex(2); // formulas
    // In the formulas view, Fe, an Elements item, drops out.
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 2; }, 20000));
    EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("H2O"));
    // The item chosen stays chosen.
    EXPECT_EQ(table->currentIndex().row(), 0);
    EXPECT_EQ(wrong->item(0)->text(), QStringLiteral("Anna"));
}

// The window and zolvek-scores --items read a class the same way: 25 pupils
// across 30 data folders (each pupil on two machines, the second time
// written in small letters), three modules, four levels; every cell agrees.
TEST_F(ClassOverviewTest, HardestItemsAgreeWithTheCommandLineCellForCell) {
    QTemporaryDir school;
    const QStringList items = {"NaCl", "Fe2O3", "H2O", "Fe", "Mg", "Al2(SO4)3"};
    const char* modules[] = {"For", "Elm", "Sel"};
    // Pupil p is written on pc p, and again in small letters on pc (p + 7) mod 30. Since p stays
    // below 25, pupil 3 goes to pc3 and pc10, and pupil 24 to pc24 and pc1.
    for (int pc = 0; pc < 30; ++pc) {
        AppState folder;
        folder.DataFolder = school.filePath(QStringLiteral("pc%1/Zolvek data").arg(pc));
        ASSERT_TRUE(QDir().mkpath(folder.DataFolder));
        // Each data folder gets an empty Scores file.
        ASSERT_TRUE(LineFile::WriteLines(folder.DataFolder + QStringLiteral("/Scores"), {}));
        for (int pupil = 0; pupil < 25; ++pupil) {
            const bool first = pupil % 30 == pc;
            if (!first && (pupil + 7) % 30 != pc)
                continue;
            const QString name = QStringLiteral("Pupil %1").arg(pupil);
            // Twelve events per pupil and machine, on twelve days; the formulas spread modules,
            // levels and items across the pupils.
            for (int n = 0; n < 12; ++n) {
                HistoryEvent e;
                e.pupil = first ? name : name.toLower();
                e.module = QLatin1StringView(modules[(pupil + n) % 3]);
                e.level = (pupil * 3 + n) % 4;
                e.item = items.at((pupil * 5 + n * 7 + pc) % items.size());
                e.outcome.date = QDate(2026, 12, 1 + n);
                // Residues 0 and 1 of 5 make an answer wrong, about two events in five.
                if ((pupil * 13 + n * 11 + pc) % 5 < 2)
                    e.outcome.wrongFields << QStringLiteral("Formula");
                folder.Unsaved.history << e;
            }
        }
        ASSERT_TRUE(ItemHistory::SaveHistory(folder));
    }
    QProcess tool;
    // ZOLVEK_SCORES_PATH is defined for the build. The tool prints CRLF lines, a header first.
    tool.start(QStringLiteral(ZOLVEK_SCORES_PATH), {QStringLiteral("--items"), school.path()});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0);
    QStringList expected = QString::fromUtf8(tool.readAllStandardOutput())
                               .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    expected.removeFirst(); // the header
    // More than 30 rows, so the comparison covers many module, level and item combinations.
    ASSERT_GT(expected.size(), 30);

    ASSERT_TRUE(SaveClassPlaces(state, {school.path()}));
    auto window = Open();
    Child<QTabWidget>(window, QStringLiteral("TabViews"))->setCurrentIndex(1);
    auto* table = Child<QTableView>(window, QStringLiteral("TblItems"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return table->model()->rowCount() == expected.size(); }, 20000));
    // The window shows module and level names; these tables turn them into the tool's words so
    // that each row compares as one CSV line.
    const QHash<QString, QString> module = {
        {"Formulas", "formulas"}, {"Elements", "elements"}, {"Ions", "ions"}};
    const QHash<QString, QString> level = {
        {"easy", "easy"}, {"medium", "middle"}, {"hard", "hard"}, {"max!", "max"}};
    QStringList shown;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        QStringList cells{module.value(Cell(table, r, 0)), level.value(Cell(table, r, 1))};
        for (int c = 2; c < 7; ++c)
            cells << Cell(table, r, c);
        shown << cells.join(u',');
    }
    // Order and every cell must match.
    EXPECT_EQ(shown, expected);
}

// The table of contents opens the overview from its File menu, whose
// accelerators stay distinct in every language.
TEST_F(ClassOverviewTest, OpensFromTheFileMenuOfTheTableOfContents) {
    ModuleCatalog catalog;
    for (int lang : {0, 1, 2}) {
        SetLanguage(state, lang);
        ContentsWindow contents(state, t.services, catalog);
        auto* menu = Child<QMenu>(contents, QStringLiteral("mnuFile"));
        QStringList keys;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                keys << action->text().mid(action->text().indexOf(u'&') + 1, 1).toUpper();
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
            << keys.join(' ').toStdString();
        auto* entry = Child<QAction>(contents, QStringLiteral("mnuClassOverview"));
        EXPECT_EQ(
            entry->text(),
            (QStringList{"&Klassenübersicht…", "Vue de la &classe…", "&Class overview…"}.at(lang)));
        // Only in English is the window actually opened; it runs modal, and CmdClose shuts it once
        // reading has ended.
        if (lang == 2) {
            auto closed = AnswerModal(QStringLiteral("FrmClassOverview"), [](QWidget* w) {
                auto* progress = Child<QProgressBar>(w, QStringLiteral("PrgReading"));
                EXPECT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
                QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("CmdClose")),
                                  Qt::LeftButton);
            });
            entry->trigger();
            EXPECT_TRUE(*closed);
        }
    }
}

// Everyone of the class is listed: a pupil with a data folder and no test
// says so; in a module view the pupils without a test there stand at the
// end, greyed, whichever way the table is sorted.
TEST_F(ClassOverviewTest, EveryPupilIsListedWithTheClassAverage) {
    // An Options file with Dana's name and no Scores file makes her a pupil without a test.
    Write("class/pc3/Zolvek data/Options", {"OptElmBr", "Dana", " 0", " 10"});
    auto window = Open();
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    // Three pupils and the class row, with Dana after the two pupils who have tests.
    ASSERT_EQ(table->model()->rowCount(), 4);
    EXPECT_EQ(Cell(table, 2, 0), "Dana");
    EXPECT_EQ(Cell(table, 2, 1), "no test yet");
    // A foreground role is set, which greys the row.
    EXPECT_TRUE(table->model()->index(2, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblStatus"))->text(),
              "Files read: 2   Pupils: 3   Skipped: 1");

    Child<QComboBox>(window, QStringLiteral("CboModule"))->setCurrentIndex(6); // atoms
    const auto names = [table] {
        QStringList n;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            n << Cell(table, r, 0) + u' ' + Cell(table, r, 1);
        return n;
    };
    // The spelling of the newest test of the view.
    EXPECT_EQ(names(), (QStringList{"anna 1", "Bert 0", "Dana no test yet", "Class average 1.0"}));
    EXPECT_FALSE(table->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(table->model()->index(1, 0).data(Qt::ForegroundRole).isValid());
    // anna, the only pupil with an Atoms test, stays first in both orders, and the class row stays
    // last.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table->sortByColumn(0, order);
        EXPECT_EQ(Cell(table, 0, 0), "anna");
        EXPECT_EQ(Cell(table, 3, 0), "Class average");
    }
    const QString html = ClassPrintout::Html({table->model(), "Class overview", "", ""});
    EXPECT_TRUE(html.contains(">no test yet</td>"));
    EXPECT_TRUE(html.contains(">Class average</td>"));
}

// The period: a date typed with or without its separators, in the form of
// the language's score lines, is the date typed.
struct TypedDateRow {
    // The name RowName gives the instance.
    const char* name;
    // The language index passed to SetLanguage.
    int lang;
    // The keys typed into DatTo.
    const char* typed;
};

class TypedDateTest : public ClassOverviewTest, public testing::WithParamInterface<TypedDateRow> {};

TEST_P(TypedDateTest, GivesTheDateTyped) {
    SetLanguage(state, GetParam().lang);
    auto window = Open();
    auto* to = Child<QDateEdit>(window, QStringLiteral("DatTo"));
    // As Tab leaves it: the first part chosen.
    to->setFocus();
    to->setSelectedSection(to->sectionAt(0));
    QTest::keyClicks(to, QString::fromUtf8(GetParam().typed));
    QTest::keyClick(to, Qt::Key_Return);
    // Every row types 13 November 2026.
    EXPECT_EQ(to->date(), QDate(2026, 11, 13));
    EXPECT_EQ(to->text(), ScoreLine::DateText(QDate(2026, 11, 13), GetParam().lang));
    // A valid period shows no hint.
    EXPECT_FALSE(Child<QLabel>(window, QStringLiteral("LblPeriodHint"))->isVisibleTo(window.get()));
}

// German dots, French slashes and English ISO order, each also typed as digits alone.
INSTANTIATE_TEST_SUITE_P(ClassOverview, TypedDateTest,
                         testing::Values(TypedDateRow{"German", 0, "13.11.2026"},
                                         TypedDateRow{"GermanDigitsOnly", 0, "13112026"},
                                         TypedDateRow{"French", 1, "13/11/2026"},
                                         TypedDateRow{"FrenchDigitsOnly", 1, "13112026"},
                                         TypedDateRow{"English", 2, "2026-11-13"},
                                         TypedDateRow{"EnglishDigitsOnly", 2, "20261113"}),
                         RowName());

// A period that holds no day is refused with a hint; the period chosen stays
// when the places are read again.
TEST_F(ClassOverviewTest, AReversedPeriodIsRefusedAndThePeriodStaysOnReadingAgain) {
    auto window = Open();
    auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
    auto* from = Child<QDateEdit>(window, QStringLiteral("DatFrom"));
    auto* hint = Child<QLabel>(window, QStringLiteral("LblPeriodHint"));
    from->setDate(QDate(2004, 5, 13));
    ASSERT_EQ(Cell(table, 0, 1), "90"); // Anna's test of the 14th
    // June 1st lies after the To date, so it is refused.
    from->setDate(QDate(2004, 6, 1));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "“From” is after “To”: the table still shows the period before.");
    // The hint also reaches screen readers as the field's description.
    EXPECT_EQ(from->accessibleDescription(), hint->text());
    // The table still shows the period from the 13th.
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(Cell(table, 0, 1), "90");
    from->setDate(QDate(2004, 5, 14));
    EXPECT_FALSE(hint->isVisible());

    QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdReadAgain")), Qt::LeftButton);
    auto* progress = Child<QProgressBar>(window, QStringLiteral("PrgReading"));
    ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000));
    // Reading again keeps From at the 14th.
    EXPECT_EQ(from->date(), QDate(2004, 5, 14));
    EXPECT_EQ(Cell(table, 1, 1), ""); // Bert's test of the 13th is outside
}

// The window opens within the screen's free area, every button on it, and
// at the size it was left at.
TEST_F(ClassOverviewTest, OpensWithinTheScreenAtTheSizeItWasLeft) {
    QSize left;
    {
        auto window = Open();
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().width() << 'x' << window->frameGeometry().height();
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            // The button's rectangle in global coordinates, compared with the free area.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(onScreen)) << button->objectName().toStdString();
        }
        // At least 700 × 480 and never below what the layout asks for; this is the size the next
        // window must come back at.
        window->resize(window->minimumSizeHint().expandedTo(QSize(700, 480)));
        left = window->size();
        QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("CmdClose")), Qt::LeftButton);
    }
    auto window = Open();
    EXPECT_EQ(window->size(), left);
}

// Whole words of text.
QStringList Words(const QString& text) {
    // Splits on any run of whitespace and drops empty pieces, so leading blanks give no empty
    // word.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A class of 25 pupils in every module, printed with every module's last and
// best result in each language: every column is on paper (read back from the
// PDF), and two names that differ in their blanks stay apart.
TEST_F(ClassOverviewTest, APrintoutOfTheWholeClassHoldsEveryColumn) {
    // pdftotext turns the PDF back into text; without it the test cannot run.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Two names that differ only by a double blank.
    QStringList pupils = {QStringLiteral("Lea  Schulz"), QStringLiteral("Lea Schulz")};
    for (int i = 1; pupils.size() < 25; ++i)
        pupils << QStringLiteral("Kind %1 Müller").arg(i, 2, 10, QLatin1Char('0'));
    QStringList lines;
    for (const char* k : {"Elm", "For", "Ern", "Eqn", "Tip", "Iso", "Sel"}) {
        const QString key = QString::fromLatin1(k);
        lines << QStringLiteral("Score") + key + QStringLiteral("Ge");
        // For ions, 71 + i right and 29 − i wrong always make 100 answers, so pupil i scores 71 +
        // i, from 71 to 95.
        for (int i = 0; i < pupils.size(); ++i)
            // Ions: each pupil a result of their own, 71 to 95; elsewhere 50.
            lines << (key == QStringLiteral("Sel")
                          ? ScoreLine::Build(pupils.at(i), 71 + i, 29 - i, 5, "leicht",
                                             "13.12.2026")
                          : ScoreLine::Build(pupils.at(i), 1, 1, 5, "leicht", "12.12.2026"));
        lines << QStringLiteral("Score") + key + QStringLiteral("GeEnd");
    }
    Write("class25/Zolvek data/Scores", lines);
    ASSERT_TRUE(SaveClassPlaces(state, {dir.filePath(QStringLiteral("class25"))}));

    for (const int lang : {0, 1, 2}) {
        SetLanguage(state, lang);
        auto window = Open();
        QTest::mouseClick(Child<QCheckBox>(window, QStringLiteral("ChkBest")), Qt::LeftButton);
        auto* table = Child<QTableView>(window, QStringLiteral("TblClass"));
        ASSERT_EQ(table->model()->columnCount(), 15);
        // 25 pupils plus the class row.
        ASSERT_EQ(table->model()->rowCount(), 26);
        const ClassPrintout::Printout printout{table->model(), "Zolvek", "", ""};

        // Landscape A4 as the window prints; in English also portrait A5,
        // where the columns go over several pages.
        for (const bool small : {false, true}) {
            if (small && lang != 2)
                continue;
            // HighResolution, so the printed layout uses the printer's full resolution.
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageSize(small ? QPageSize(QPageSize::A5) : QPageSize(QPageSize::A4));
            printer.setPageOrientation(small ? QPageLayout::Portrait : QPageLayout::Landscape);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("class%1.pdf").arg(lang)));
            double size = 0;
            // FitColumns splits the columns into page groups; more than one group appears only on
            // portrait A5.
            EXPECT_EQ(ClassPrintout::FitColumns(printout, printer, size).size() > 1, small);
            ASSERT_TRUE(ClassPrintout::PrintOrSave(printout, printer));
            QProcess process;
            // "-" as the output file makes pdftotext write to standard output.
            process.start(pdftotext, {printer.outputFileName(), QStringLiteral("-")});
            ASSERT_TRUE(process.waitForFinished(30000));
            const QString text = QString::fromUtf8(process.readAllStandardOutput());
            const QStringList words = Words(text);

            // Every heading: the seven modules' names, last and best.
            for (int c = 1; c < 15; ++c)
                for (const QString& word :
                     Words(table->model()->headerData(c, Qt::Horizontal).toString()))
                    EXPECT_TRUE(words.contains(word)) << lang << ' ' << word.toStdString();
            const QString best = ClassOverviewText::Text(lang, ClassOverviewText::BestPercent);
            // The first word of the best-percent heading, followed by " %", appears once for each
            // of the seven modules.
            EXPECT_EQ(text.count(best.section(u' ', 0, 0) + QStringLiteral(" %")), 7)
                << lang << '\n'
                << text.toStdString();
            // Every figure of the last column, the ions' best results.
            for (int percent = 71; percent <= 95; ++percent)
                EXPECT_TRUE(words.contains(QString::number(percent))) << lang << ' ' << percent;
            // From the third pupil on; the two Lea names are checked below on the HTML laid out as
            // a document.
            for (int i = 2; i < pupils.size(); ++i)
                EXPECT_TRUE(text.contains(pupils.at(i))) << pupils.at(i).toStdString();
        }

        // The names as they are written, blanks and all.
        QTextDocument laidOut;
        laidOut.setHtml(ClassPrintout::Html(printout));
        EXPECT_TRUE(laidOut.toPlainText().contains("Lea  Schulz"));
        EXPECT_TRUE(laidOut.toPlainText().contains("Lea Schulz"));
    }
}

} // namespace
