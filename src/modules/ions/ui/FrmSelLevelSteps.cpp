// The steps of levels middle, max and hard: the salt dialogs and the
// electron-exchange dialogs, and the frames that show their solutions.
#include "modules/ions/ui/FrmSel.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "modules/ions/ElectronExchange.h"
#include "modules/ions/SaltExercise.h"
#include "modules/ions/ui/FrmSelIn3put1.h"
#include "modules/ions/ui/FrmSelInglch.h"
#include "modules/ions/ui/FrmSelInt.h"
#include "modules/ions/ui/FrmSelInt1.h"
#include "modules/ions/ui/InterpretationPanel.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// Valid level indices are 0 to 3 inclusive; any other value, negative ones included, gives false.
bool FrmSel::LevelAvailable(int levelIndex) {
    return levelIndex >= 0 && levelIndex <= 3;
}

// The panel receives the current state's texts before it is added to fra5_'s layout.
void FrmSel::BuildFra5() {
    interpretation_ = new InterpretationPanel(fra5_);
    interpretation_->ApplyTexts(state());
    auto* layout = new QVBoxLayout(fra5_);
    layout->addWidget(interpretation_);
}

void FrmSel::RunSaltIonsDialog() {
    const SaltTask task = SaltTaskOf(exercise_.record());
    // Level index 3 takes main-text row 98 for label30_, every other level row 97.
    label30_->setText(MainText(state(), state().LevelIndex == 3 ? 98 : 97));
    FrmSelIn3put1 dialog(state(), services(), task, exercise_.Question(), this);
    WatchAnswerDialog(&dialog);
    // The slot captures task by value and fills frame fra4_ from the solution computed when the
    // dialog emits Judged; exec blocks until the dialog closes.
    connect(&dialog, &AnswerDialog::Judged, this, [this, task] {
        const SaltSolution s = SaltIonsSolution(state(), task);
        lblnom4_->setText(s.saltName);
        lblNomkat_->setText(s.cationName);
        lblNomAn_->setText(s.anionName);
        rtfSkat_->setFormulaText(s.cation);
        rtfSion_->setFormulaText(s.anion);
        rtfFormm_->setFormulaText(s.ionicFormula);
        rtfGleichM_->setFormulaText(s.dissociation);
        rtfForm4_->setFormulaText(s.formula);
        fra4_->show();
        repaint();
    });
    // Status and question are shown before exec, because exec does not return until the dialog
    // closes.
    ShowSessionStatus();
    ShowQuestion();
    dialog.exec();
}

void FrmSel::RunFormationEquationDialog() {
    const IonExerciseRecord& r = exercise_.record();
    const FormationTerms equation{r.EqCoefficients, r.EqFormulas};
    FrmSelInglch dialog(state(), services(), equation, this);
    WatchAnswerDialog(&dialog);
    // equation is captured by value, so the slot does not depend on the record after this method
    // returns.
    connect(&dialog, &AnswerDialog::Judged, this, [this, equation] {
        // Written back from the table's values, whatever was typed.
        rtfGlM_->setFormulaText(FormationEquationText(equation));
        fraGl_->show();
        repaint();
    });
    ShowQuestion();
    ShowSessionStatus();
    dialog.exec();
}

void FrmSel::RunElectronExchangeDialogs() {
    const IonExerciseRecord& r = exercise_.record();
    const ExchangeTask task = ExchangeTaskOf(r);
    // The question is main-text row 140, then the name at EqNames[6] passed through FrenchDe, then
    // row 141.
    const QString question = exercise_.R(140) + FrenchDe(state(), r.EqNames[6]) + exercise_.R(141);
    // FrmSelInt1 prints the symbols into FrmSelInt's pictures, so both exist
    // before the first one opens.
    FrmSelInt exchange(state(), services(), task, question, this);
    {
        // The inner scope destroys the symbols dialog before the exchange dialog opens. Its slot
        // captures exchange by reference; exchange is declared outside the scope and lives until
        // this method returns.
        FrmSelInt1 symbols(state(), services(), task, this);
        WatchAnswerDialog(&symbols);
        connect(&symbols, &AnswerDialog::Judged, this, [this, &exchange] {
            exchange.PrintSymbols();
            repaint();
        });
        symbols.exec();
    }
    TestCycle::ClearSkipErrors(state());
    WatchAnswerDialog(&exchange);
    // exchange is captured by reference: the panel takes the solution built from its verdict and
    // copies its pictures.
    connect(&exchange, &AnswerDialog::Judged, this, [this, &exchange, task] {
        interpretation_->Show(ExchangeSolution(state(), task, exchange.verdict()), exchange);
        fra5_->show();
        repaint();
    });
    exchange.exec();
}
