/*
 * Takes a typed equation, checks it with EquationChecker and, when the check ends Ready and the
 * equation fits the coefficient dialog, balances it with the Solver and opens a CoefficientDialog
 * below the window. During the solve a Hooks object asks for the maximum coefficient, shows
 * progress with a Stop button and keeps the window's events running in short nested loops.
 * CheckerMemory is shared with the caller and survives the window: the box text, the last checked
 * text and the parsed equation that both the checker and the coefficient dialog read. The flags
 * checking_ and searching_ block OK and closing while a check or search is under way, since nested
 * event loops can deliver those clicks.
 */
#include "chem/ui/EquationCheckerWindow.h"
#include "app/MainRows.h"
#include "chem/EquationData.h"
#include "chem/EquationRows.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/ui/CoefficientDialog.h"
#include "chem/ui/MaxCoefficientDialog.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// Falls back to the primary screen when the widget has none yet, and to a fixed 1024 by 768 area
// when there is no screen at all.
QRect ScreenArea(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The window's side of a solve that needs the exhaustive search.
class EquationCheckerWindow::Hooks : public SolverHooks {
public:
    // Lives on the stack of CheckEquation only for the one Solve call, so it can hold a plain
    // reference to the window.
    explicit Hooks(EquationCheckerWindow& window) : window_(window) {}

    // The dialog is made on first use and kept, so the number typed last time is offered again.
    // Localise runs before every exec to pick up the current language and recentre it.
    int AskMaxCoefficient() override {
        if (window_.frmIterate_.isNull())
            window_.frmIterate_ = new MaxCoefficientDialog(window_.state_, &window_);
        window_.frmIterate_->Localise();
        window_.frmIterate_->exec();
        return window_.frmIterate_->MaxCoefficient();
    }
    // Clears the previous status text and locks the window, leaving only Stop usable.
    void SearchStarted() override {
        window_.status_->clear();
        window_.SetSearching(true);
    }
    void SearchProgress(const QString& text) override { window_.status_->setText(text); }
    // Each call runs one nested loop for at most 250 ms. loop_ points at it only while it runs, so
    // a quit that comes from SearchNews ends just this loop.
    void WhileSearching() override {
        // The window stays alive and its Stop button works while the worker
        // searches; the loop ends as soon as the worker has news, so no time
        // passes idly between its progress and its end.
        QEventLoop loop;
        *loop_ = &loop;
        // The timer bounds each call even if the worker sends no news.
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        *loop_ = nullptr;
    }
    // On the worker thread: the quit is queued to the window's thread, where
    // the loop lives; it may arrive after this object is gone, so it holds
    // only the shared guard.
    void SearchNews() override {
        // The lambda copies the shared pointer, not this object. The QPointer inside turns null
        // once the loop is destroyed, so a late quit finds nothing to quit.
        QMetaObject::invokeMethod(
            &window_,
            [loop = loop_] {
                if (*loop)
                    (*loop)->quit();
            },
            Qt::QueuedConnection);
    }
    void SearchFinished() override { window_.SetSearching(false); }

private:
    EquationCheckerWindow& window_;
    // Shared by this object and every queued quit. It holds null while no loop is running.
    std::shared_ptr<QPointer<QEventLoop>> loop_ = std::make_shared<QPointer<QEventLoop>>();
};

// Builds the widgets and lays them out. The text is restored from memory, and the back button
// appears only when memory already holds a checked equation.
EquationCheckerWindow::EquationCheckerWindow(AppState& state, Services& services,
                                             CheckerMemory& memory, QWidget* parent)
    : QDialog(parent), state_(state), services_(services), memory_(memory),
      checker_(state, memory.equation), equationBox_(new RichTextBox(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)), closeButton_(new QPushButton(this)),
      cmdOld_(new QPushButton(this)), cmdBruteForce_(new QPushButton(QStringLiteral("Stop"), this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmInputEquation"));
    setModal(true);
    equationBox_->setObjectName(QStringLiteral("Text1"));
    equationBox_->setRendering(RichTextBox::Rendering::CheckerInput);
    equationBox_->setMinimumWidth(520);
    equationBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    okButton_->setObjectName(QStringLiteral("CmdOk"));
    okButton_->setDefault(true);
    closeButton_->setObjectName(QStringLiteral("Command1"));
    closeButton_->setAutoDefault(false);
    cmdOld_->setObjectName(QStringLiteral("CmdOld"));
    cmdOld_->setAutoDefault(false);
    cmdOld_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    cmdOld_->setVisible(memory_.checked);
    cmdBruteForce_->setObjectName(QStringLiteral("CmdBruteForce"));
    cmdBruteForce_->setAutoDefault(false);
    cmdBruteForce_->hide();
    status_->setObjectName(QStringLiteral("Status"));
    status_->hide();

    auto* layout = new QVBoxLayout(this);
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(equationBox_, 1);
    inputRow->addWidget(cmdOld_);
    layout->addLayout(inputRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdBruteForce_);
    buttonRow->addWidget(status_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton_);
    buttonRow->addWidget(closeButton_);
    layout->addLayout(buttonRow);
    setTabOrder(equationBox_, okButton_);
    setTabOrder(okButton_, closeButton_);
    setTabOrder(closeButton_, cmdOld_);

    // Restores the text left in memory when the window was last open.
    SetBoxText(memory_.text);
    if (memory_.checked) {
        cmdOld_->setToolTip(memory_.remembered);
        cmdOld_->setAccessibleName(memory_.remembered);
    }
    // Each edit is copied into memory at once, so closing the window keeps the typed text.
    connect(equationBox_, &RichTextBox::edited, this,
            [this] { memory_.text = equationBox_->plainText(); });
    connect(okButton_, &QPushButton::clicked, this, &EquationCheckerWindow::OkClicked);
    connect(closeButton_, &QPushButton::clicked, this, &EquationCheckerWindow::reject);
    connect(cmdOld_, &QPushButton::clicked, this, &EquationCheckerWindow::OldClicked);
    connect(cmdBruteForce_, &QPushButton::clicked, this, &EquationCheckerWindow::StopClicked);
}

// Asks a running search to stop before the solver member is destroyed with the window.
EquationCheckerWindow::~EquationCheckerWindow() {
    solver_.RequestStop();
}

void EquationCheckerWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // "Skip errors" pressed in a module must not silence the checker.
    TestCycle::ClearSkipErrors(state_);
    // The Cancel caption comes from the main text table, so it follows the current language on
    // each showing.
    closeButton_->setText(MainText(state_, MainRow::Cancel));
    equationBox_->setAccessibleName(windowTitle());
    PlaceWindow();
    equationBox_->setFocus();
}

// Worked example on a 1920 by 1040 area: a 600 by 200 frame gets left 660 and top (1040 - 200) / 2
// - 200 = 220. A frame 600 high would give -380, which is clamped to the area's top.
void EquationCheckerWindow::PlaceWindow() {
    adjustSize();
    const QRect area = ScreenArea(*this);
    const QRect frame = frameGeometry();
    const int frameHeight = frame.height();
    const int left = area.left() + (area.width() - frame.width()) / 2;
    const int top = area.top() + (area.height() - frameHeight) / 2 - frameHeight;
    move(left, std::max(area.top(), top));
}

// Both Escape and the Cancel button come here.
void EquationCheckerWindow::reject() {
    // While the search runs only Stop ends it; the window must not vanish
    // under a running search.
    if (searching_ || checking_)
        return;
    // Clearing this flag takes the coefficient dialog out of checker mode.
    state_.CheckerActive = false;
    QDialog::reject();
}

// Every change to the box made by code passes through here, so memory_.text always matches what is
// shown.
void EquationCheckerWindow::SetBoxText(const QString& text) {
    equationBox_->setFormulaText(text);
    memory_.text = text;
}

void EquationCheckerWindow::OldClicked() {
    SetBoxText(memory_.remembered);
    equationBox_->setFocus();
}

void EquationCheckerWindow::StopClicked() {
    solver_.RequestStop();
}

// The box is made read-only and OK, Cancel and back are disabled. Focus moves to Stop so Enter or
// Space ends the search.
void EquationCheckerWindow::SetSearching(bool searching) {
    searching_ = searching;
    cmdBruteForce_->setVisible(searching);
    status_->setVisible(searching);
    okButton_->setEnabled(!searching);
    closeButton_->setEnabled(!searching);
    cmdOld_->setEnabled(!searching);
    equationBox_->setReadOnly(searching);
    if (searching)
        cmdBruteForce_->setFocus();
}

// Each message gets its own box with no title, shown one after another in list order.
void EquationCheckerWindow::ShowMessages(const QStringList& messages) {
    for (const QString& message : messages)
        services_.host.showMessage(message, QString(), MessageIcon::None);
}

// checking_ turns away a second OK from the nested loops of the search, the messages or the
// coefficient dialog. If the check throws, the user sees a general error and the parsed equation
// is written back. Searching mode is reset in every case, including an exception thrown
// mid-search.
void EquationCheckerWindow::OkClicked() {
    if (checking_)
        return;
    checking_ = true;
    try {
        CheckEquation();
    } catch (const std::exception&) {
        ShowMessages({checker_.UnknownErrorsMessage()});
        SetBoxText(checker_.WriteParsedEquation());
    }
    checking_ = false;
    SetSearching(false);
}

// The raw text is remembered even when the check fails, so the back button can always restore the
// last attempt.
void EquationCheckerWindow::CheckEquation() {
    TestCycle::ClearSkipErrors(state_);
    const QString raw = equationBox_->plainText();
    const CheckerResult result = checker_.Check(raw);
    memory_.remembered = raw;
    memory_.checked = true;
    cmdOld_->setToolTip(raw);
    cmdOld_->setAccessibleName(raw);
    // Only the first check reveals the button; later checks just update its tooltip.
    if (cmdOld_->isHidden()) {
        // The window grows by the button: centred it stays.
        cmdOld_->show();
        PlaceWindow();
    }
    SetBoxText(result.boxText);
    ShowMessages(result.messages);
    // Messages have been shown already; any end other than Ready stops here.
    if (result.end != CheckerResult::End::Ready)
        return;

    // The coefficient dialog has room for four formulas on each side and
    // seven element lines; refuse a larger equation before any search starts,
    // so nobody answers the maximum question or waits for nothing.
    const ParsedEquation& eq = memory_.equation;
    // More than four products gets its own message; too many reactants or elements get the general
    // one.
    if (eq.ProductCount > 4) {
        SetBoxText(checker_.WriteParsedEquation());
        ShowMessages({EquationData::Text(state_, EquationRow::TooManyProducts)});
        return;
    }
    // ReactantElementLast above 6 means more than the seven element lines when the elements are
    // counted from 0.
    if (eq.ReactantCount > 4 || eq.ReactantElementLast > 6) {
        SetBoxText(checker_.WriteParsedEquation());
        ShowMessages({checker_.UnknownErrorsMessage()});
        return;
    }

    // solved_ is kept as a member because the dialog's Solve hook reads it later.
    Hooks hooks(*this);
    solved_ = solver_.Solve(memory_.equation, state_, services_.host, hooks);
    // The box shows the parsed equation while the dialog is open and the pupil's trial equation
    // after it closes.
    SetBoxText(checker_.WriteParsedEquation());
    ShowCoefficientDialog(solved_);
    SetBoxText(checker_.WriteTrialEquation());
}

// The dialog and its hooks are made once. The lambdas read frmErnInput_, memory_ and solved_ when
// they run, so later checks reuse them with fresh results.
void EquationCheckerWindow::ShowCoefficientDialog(const SolverResult& solved) {
    if (frmErnInput_.isNull()) {
        frmErnInput_ = new CoefficientDialog(state_, services_, this);
        CoefficientDialog::CheckerHooks hooks;
        hooks.checkForErrors = [this](int titleRow) {
            CoefficientDialog& dialog = *frmErnInput_;
            // Approving messages are centred vertically on the screen; the others appear just
            // below the coefficient boxes.
            const int middle = ScreenArea(dialog).top() + ScreenArea(dialog).height() / 2;
            for (const CheckerDiagnosis& d :
                 CheckForErrors(state_, memory_.equation, dialog.BoxTexts(), titleRow)) {
                services_.host.showRtfMessage(false, d.approving,
                                              d.approving ? middle : dialog.MessageTopBelowBoxes(),
                                              d.text, d.title);
            }
        };
        hooks.rebuildEquationText = [this] { SetBoxText(checker_.WriteTrialEquation()); };
        hooks.solve = [this] {
            // Fills every box from the solution; a coefficient of 1 leaves its box empty.
            for (int k = 0; k < memory_.equation.FormulaCount(); ++k)
                frmErnInput_->SetBoxCoefficient(k, solved_.Coefficient(k));
            if (solved_.solutionNotUnique) {
                const CheckerDiagnosis warning = NotUniqueWarning(state_);
                services_.host.showMessage(warning.text, warning.title, MessageIcon::Warning);
            }
        };
        frmErnInput_->SetCheckerHooks(std::move(hooks));
    }
    CoefficientDialog& dialog = *frmErnInput_;
    dialog.SetEquation(memory_.equation);
    dialog.SetSolveShown(solved.found);
    // The window's bottom edge is taken in pixels, turned into form units and moved 20 units down,
    // so the dialog opens just below the window.
    const int top = PixelsToTwips(frameGeometry().bottom() + 1) + 20;
    dialog.LayoutCoefficientInput(top);
    dialog.exec();
    // The window manager may leave the focus nowhere when a message and the
    // dialog close one after the other; the keyboard comes back here.
    activateWindow();
}
