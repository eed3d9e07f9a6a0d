#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "chem/EquationChecker.h"
#include "chem/ParsedEquation.h"
#include "chem/Solver.h"
#include "chem/ui/CoefficientDialog.h"
#include "chem/ui/MaxCoefficientDialog.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class RichTextBox;

// What the equation checker keeps from one opening to the next: the text in
// its box, the text of the last check and the equation it parsed.
struct CheckerMemory {
    ParsedEquation equation;
    QString text;
    QString remembered;
    bool checked = false;
};

// The equation checker: type any equation, press Ok, and it is checked,
// balanced and handed to the coefficient dialog below the window. A long
// exhaustive search runs on a worker thread while the window shows its
// progress and a Stop button.
class EquationCheckerWindow : public QDialog {
    Q_OBJECT
public:
    EquationCheckerWindow(AppState& state, Services& services, CheckerMemory& memory,
                          QWidget* parent = nullptr);
    ~EquationCheckerWindow() override;

    bool Searching() const { return searching_; }

    // The screen position of the window: centred horizontally, its top one
    // window height above the vertical centre.
    void PlaceWindow();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Hooks;

    void OkClicked();
    void CheckEquation();
    void OldClicked();
    void StopClicked();
    void SetBoxText(const QString& text);
    void ShowCoefficientDialog(const SolverResult& solved);
    void ShowMessages(const QStringList& messages);
    void SetSearching(bool searching);

    AppState& state_;
    Services& services_;
    CheckerMemory& memory_;
    EquationChecker checker_;
    Solver solver_;
    SolverResult solved_;
    bool searching_ = false;
    bool checking_ = false;

    RichTextBox* equationBox_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    QPushButton* cmdOld_;
    QPushButton* cmdBruteForce_;
    QLabel* status_;
    QPointer<CoefficientDialog> frmErnInput_;
    QPointer<MaxCoefficientDialog> frmIterate_;
};
