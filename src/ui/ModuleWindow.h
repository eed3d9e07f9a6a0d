#pragma once

// ModuleWindow: the part every exercise module window shares.
//
// How to add a module <m> (see modules/elements for a whole example):
//   1. Its exercise class, core (modules/<m>/<M>Exercise.{h,cpp}, no widgets):
//      Draw() the exercise with the scripted random source, and Check(answer)
//      returning JudgedItems (app/JudgedItem.h) in the order they are judged
//      (ElementExercise, BalancingExercise).
//   2. Its module window (modules/<m>/ui/<Role>Window.{h,cpp}) derived from
//      ModuleWindow: its own controls in contentArea(), RunExercise() to
//      draw, open the answer dialogs and show the solution. The Setup names
//      the window, its title and about rows and its help topic
//      (ModuleHelpTopic(ModuleEntry::...)).
//   3. Its answer dialogs (modules/<m>/ui/<Role>Dialog.{h,cpp}) derived from
//      AnswerDialog (ui/AnswerDialog.h): collect the entries, hand them to
//      Check and give the items to JudgeAndClose(); each field is registered
//      once (Register) and OK made by AddOkButton, and the base counts,
//      frames, explains and corrects by the kind of box. The window calls
//      WatchAnswerDialog(dialog) so its status labels follow the counting.
//   4. Its folder's CMakeLists.txt lists every file by name (zolvek_subsystem)
//      and the module's own tables and help pages (zolvek_module_files); its
//      tests go to tests/modules/<m>/. A module includes from app/, ui/ and
//      chem/ only: never from shell/ or another module.
// The places outside its folder, and nothing else:
//   - CMakeLists.txt: the folder in ZOLVEK_MODULES (tests/modules/<m> is
//     built from the same list);
//   - app/ModuleEntry.h: its ModuleEntry value and its row of ModuleTable
//     (key, help topic, report name, caption and short-name rows, place in
//     the table of contents, chart colour); every list of modules, the
//     class overview and the score files read that row;
//   - data/FrmZolvekData.json: its caption in the table of contents;
//     data/FrmClassOverviewData.json and app/ClassOverviewText.h: its short
//     name for the class overview;
//   - src/ModuleWindows.cpp: its window registered in the catalogue, from
//     which the table of contents and the window-wide tests take it;
//   - resources/help/*/index.html: a link to its help page.
//
// The base builds and names the rest:
//   - menus mnuOptions (mnuExercice, mnuLevelDef when Setup::hasLevelDef,
//     mnuScores, mnuQuit) and the help menu (mnuHelpfiles, mnuAbout);
//   - the frame FraResult with LblNom, LblEssai, LblFautes, LblScore,
//     LblNiveau and their title labels (LblNomTitle, ...);
//   - the Next button CmdSuite: Enter clicks it only while it has the focus,
//     Enter elsewhere in the window does nothing;
//   - the first activation: the level dialog once, then StartTest() on OK;
//     mnuExercice does the same at any time;
//   - mnuScores, mnuHelpfiles (F1 opens Setup::helpTopic), mnuAbout;
//   - closing by mnuQuit, the close box or the window system: SaveScores,
//     then SaveOptions, then the first-activation flag is cleared;
//   - the window's size: measured with the content the module shows only
//     during an exercise, centred once, then grown when needed, never shrunk.
//
// The default test cycle, for exercises of one step (StepCycle):
//   StartTest():   CmdSuite visible unless ExerciseTotal is 1; ExerciseNo 1,
//                  counters 0, SkipErrors cleared; status labels;
//                  RunExercise(); a one-exercise test then gets its score line.
//   NextClicked(): (CmdSuite) SkipErrors cleared; at the last exercise
//                  nothing happens; else ExerciseNo + 1, RunExercise(), and
//                  after the last one CmdSuite hides and the score line is
//                  added.
// Modules whose exercises take several steps keep a StepCycle in their
// exercise class, override StartTest() and NextClicked(), switch on the
// NextStep that Next returns and end the test with EndTestIfDue().

// Layout: contentArea() on top; below it FraResult with CmdSuite at its
// right. A module that wants CmdSuite or FraResult elsewhere calls
// ReleaseCmdSuite() / ReleaseFraResult() and adds the widget to its own
// layout. Setup::helpMenuName names the help menu ("MnuHelp" where a module
// calls it so). Tests replace what closing saves with setStore().

#include "app/AppState.h"
#include "app/PracticeRun.h"
#include "app/Services.h"
#include "app/StepCycle.h"

#include <QDialog>
#include <QString>

#include <functional>

class AnswerDialog;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

class ModuleWindow : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString objectName;       // "FrmErn"
        int titleRow = 0;         // main row of the window title
        int aboutHeadingRow = 0;  // main row of the about box heading
        QString helpTopic;        // help page of the module ("balancing")
        bool hasLevelDef = false; // the module has a level editor (mnuLevelDef)
        // The module names the item of each exercise (BeginPracticeItem) and
        // takes the due items first in its draw (TakeDueItem): its tests go
        // into the item history and the level dialog offers "Practise my
        // mistakes".
        bool practice = false;
        QString helpMenuName = QStringLiteral("mnuHelp");
    };

    // What closing the window saves; by default the data-folder files.
    struct Store {
        std::function<void(AppState&)> saveScores;
        std::function<void(AppState&)> saveOptions;
        std::function<void(AppState&)> saveHistory;
    };

    ModuleWindow(AppState& state, Services& services, Setup setup, QWidget* parent = nullptr);
    ~ModuleWindow() override;

    void setStore(Store store);

    // Menu entry "&Test": the level dialog, then a new test on OK. A test
    // under way is abandoned without a score line.
    void NewTest();

    bool firstActivationDone() const { return activated_; }

    void ShowSessionStatus();
    void AddScoreLine();

    // The status labels follow every item the dialog counts, the window
    // redraws once the dialog has judged, and the item history takes each
    // verdict under its field's name (PracticeFieldName).
    void WatchAnswerDialog(AnswerDialog* dialog);
    // The same for a dialog whose fields are numbered on their own (another
    // field enum than the module's first dialog): fieldName names them.
    using FieldNamer = std::function<QString(int field)>;
    void WatchAnswerDialog(AnswerDialog* dialog, FieldNamer fieldName);

    AppState& state() const { return state_; }
    Services& services() const { return services_; }

protected:
    // The module's own controls go into this widget.
    QWidget* contentArea() const { return content_; }
    QPushButton* cmdSuite() const { return cmdSuite_; }
    QGroupBox* fraResult() const { return fraResult_; }
    QMenuBar* menuBar() const { return menuBar_; }

    // Removes the widget from the base's layout so the module can place it.
    QPushButton* ReleaseCmdSuite();
    QGroupBox* ReleaseFraResult();

    // One exercise of the test (number ExerciseNo): draw, ask, judge, show
    // the solution.
    virtual void RunExercise() = 0;
    virtual void StartTest();
    virtual void NextClicked();
    // ---- The item history (Setup::practice) ----------------------------------
    // The exercise just drawn asks this item (its key in the module's tables,
    // the same in every language).
    void BeginPracticeItem(const QString& item);
    // The pupil had the solution of the current exercise shown.
    void PracticeSolutionShown();
    // The keys of the items the current level draws from; the due items of
    // other levels' sets (a level file changed since) are left out. Empty:
    // every due item.
    virtual QStringList PracticeLevelItems() const { return {}; }
    // The name a field of the answer dialogs has in the history.
    virtual QString PracticeFieldName(int field) const { return QString::number(field); }

    // mnuLevelDef (modules with a level editor).
    virtual void LevelDefClicked() {}
    // Called before the scores and options are saved on closing.
    virtual void Closing() {}

    // When the score line is due (the exercise's StepCycle says so): hide
    // CmdSuite and add the score line.
    void EndTestIfDue(bool scoreLineDue);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void done(int result) override;

private:
    void GrowToContent();
    void SizeForFullContent();
    void FirstActivation();
    void ApplyTexts();
    // After the level dialog: the history read, the due items queued and the
    // pupil told what there is to tell.
    void BeginPracticeTest();

    AppState& state_;
    Services& services_;
    // The default cycle of one-step exercises.
    StepCycle steps_;
    Setup setup_;
    Store store_;
    PracticeRun practice_;
    bool activated_ = false;
    bool activationQueued_ = false;
    bool placed_ = false;

    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
    QAction* mnuExercice_ = nullptr;
    QAction* mnuLevelDef_ = nullptr;
    QAction* mnuScores_ = nullptr;
    QAction* mnuQuit_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuHelpfiles_ = nullptr;
    QAction* mnuAbout_ = nullptr;

    QWidget* content_ = nullptr;
    QGroupBox* fraResult_ = nullptr;
    QPushButton* cmdSuite_ = nullptr;
    QVBoxLayout* mainLayout_ = nullptr;
    QHBoxLayout* bottomRow_ = nullptr;
    QLabel* titles_[5] = {};
};
