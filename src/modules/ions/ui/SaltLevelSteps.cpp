#include "modules/ions/ui/SaltLevelSteps.h"
#include "app/MainRows.h"
#include "modules/ions/IonRows.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "modules/ions/ElectronExchange.h"
#include "modules/ions/FormationExercise.h"
#include "modules/ions/SaltExercise.h"
#include "modules/ions/ui/ElectronExchangeDialog.h"
#include "modules/ions/ui/ElectronPartnersDialog.h"
#include "modules/ions/ui/FormationEquationDialog.h"
#include "modules/ions/ui/InterpretationPanel.h"
#include "modules/ions/ui/IonsWindow.h"
#include "modules/ions/ui/SaltIonsDialog.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

SaltLevelSteps::SaltLevelSteps(IonsWindow& window, const SaltFrames& frames)
    : window_(window), frames_(frames) {
    interpretation_ = new InterpretationPanel(frames_.fra5);
    interpretation_->ApplyTexts(window_.state());
    auto* layout = new QVBoxLayout(frames_.fra5);
    layout->addWidget(interpretation_);
}

void SaltLevelSteps::RunSaltIonsDialog() {
    AppState& state = window_.state();
    const IonExercise& exercise = window_.exercise();
    const SaltExercise salt(state, SaltTaskOf(exercise.record()));
    frames_.saltHint->setText(
        MainText(state, state.LevelIndex == 3 ? MainRow::AllAtomsOfThe : MainRow::TheTwoIonsHave));
    SaltIonsDialog dialog(state, window_.services(), salt.task(), exercise.Question(), &window_);
    window_.WatchAnswerDialog(&dialog);
    QObject::connect(&dialog, &AnswerDialog::Judged, &window_, [this, &salt] {
        const SaltSolution s = salt.Solution();
        frames_.saltName->setText(s.saltName);
        frames_.cationName->setText(s.cationName);
        frames_.anionName->setText(s.anionName);
        frames_.cation->setFormulaText(s.cation);
        frames_.anion->setFormulaText(s.anion);
        frames_.ionicFormula->setFormulaText(s.ionicFormula);
        frames_.dissociation->setFormulaText(s.dissociation);
        frames_.saltFormula->setFormulaText(s.formula);
        frames_.fra4->show();
        window_.repaint();
    });
    window_.ShowSessionStatus();
    window_.ShowQuestion();
    dialog.exec();
}

void SaltLevelSteps::RunFormationEquationDialog() {
    AppState& state = window_.state();
    const IonExerciseRecord& r = window_.exercise().record();
    const FormationExercise formation(state, FormationTerms{r.EqCoefficients, r.EqFormulas});
    FormationEquationDialog dialog(state, window_.services(), formation.terms(), &window_);
    window_.WatchAnswerDialog(&dialog);
    QObject::connect(&dialog, &AnswerDialog::Judged, &window_, [this, &formation] {
        // Written back from the table's values, whatever was typed.
        frames_.formationEquation->setFormulaText(formation.EquationText());
        frames_.fraGl->show();
        window_.repaint();
    });
    window_.ShowQuestion();
    window_.ShowSessionStatus();
    dialog.exec();
}

void SaltLevelSteps::RunElectronExchangeDialogs() {
    AppState& state = window_.state();
    const IonExercise& exercise = window_.exercise();
    const IonExerciseRecord& r = exercise.record();
    const ExchangeTask task = ExchangeTaskOf(r);
    const QString question = exercise.R(IonRow::GiveAnElectronic) + FrenchDe(state, r.EqNames[6]) +
                             exercise.R(IonRow::ElectronExchange);
    // ElectronPartnersDialog prints the symbols into ElectronExchangeDialog's pictures, so both
    // exist before the first one opens.
    ElectronExchangeDialog exchange(state, window_.services(), task, question, &window_);
    {
        ElectronPartnersDialog symbols(state, window_.services(), task, &window_);
        window_.WatchAnswerDialog(&symbols);
        QObject::connect(&symbols, &AnswerDialog::Judged, &window_, [this, &exchange] {
            exchange.PrintSymbols();
            window_.repaint();
        });
        symbols.exec();
    }
    TestCycle::ClearSkipErrors(state);
    window_.WatchAnswerDialog(&exchange);
    QObject::connect(&exchange, &AnswerDialog::Judged, &window_, [this, &exchange] {
        interpretation_->Show(exchange.exchange().Solution(), exchange);
        frames_.fra5->show();
        window_.repaint();
    });
    exchange.exec();
}
