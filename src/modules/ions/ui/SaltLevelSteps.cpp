/*
 * Runs the dialogs of levels middle, max and hard through the SaltStepsWindow interface, and
 * writes each step's solution into the shared SaltFrames. Each Run method builds its exercise on
 * the stack from the window's drawn exercise record and registers the dialog with FollowCounts. It
 * connects Judged to fill and show a frame and repaint the parent, then runs the dialog modally.
 * Each handler captures locals by reference; the dialog is declared after them, so it is destroyed
 * first, and its connection ends with it.
 */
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
#include "modules/ions/ui/SaltIonsDialog.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

SaltLevelSteps::SaltLevelSteps(SaltStepsWindow& window, AppState& state, Services& services,
                               const SaltFrames& frames)
    : window_(window), state_(state), services_(services), frames_(frames) {
    // The panel is parented to the interpretation frame and gets its captions once here, not for
    // each exercise.
    interpretation_ = new InterpretationPanel(frames_.interpretationFrame);
    interpretation_->SetCaptions(state_);
    auto* layout = new QVBoxLayout(frames_.interpretationFrame);
    layout->addWidget(interpretation_);
}

void SaltLevelSteps::RunSaltIonsDialog() {
    AppState& state = state_;
    const IonExercise& exercise = window_.DrawnExercise();
    const SaltExercise salt(state, SaltTaskOf(exercise.record()));
    // Level 3 shows the line about all the atoms; other levels show the line about the two ions.
    frames_.saltHint->setText(
        MainText(state, state.LevelIndex == 3 ? MainRow::AllAtomsOfThe : MainRow::TheTwoIonsHave));
    SaltIonsDialog dialog(state, services_, salt.task(), exercise.Question(),
                          &window_.DialogParent());
    window_.FollowCounts(&dialog, [](int field) { return FieldNameIn(SaltFieldNames, field); });
    // The frame is filled from the exercise's solution once the answer is judged, whatever was
    // typed.
    QObject::connect(&dialog, &AnswerDialog::Judged, &window_.DialogParent(), [this, &salt] {
        const SaltSolution s = salt.Solution();
        frames_.saltName->setText(s.saltName);
        frames_.cationName->setText(s.cationName);
        frames_.anionName->setText(s.anionName);
        frames_.cation->setFormulaText(s.cation);
        frames_.anion->setFormulaText(s.anion);
        frames_.ionicFormula->setFormulaText(s.ionicFormula);
        frames_.dissociation->setFormulaText(s.dissociation);
        frames_.saltFormula->setFormulaText(s.formula);
        frames_.ionsFrame->show();
        // repaint() draws at once, so the filled frame appears while the modal dialogs keep
        // running.
        window_.DialogParent().repaint();
    });
    window_.ShowStatus();
    window_.ShowTask();
    dialog.exec();
}

void SaltLevelSteps::RunFormationEquationDialog() {
    AppState& state = state_;
    const IonExerciseRecord& r = window_.DrawnExercise().record();
    // The formation exercise uses only the record's equation coefficients and formulas.
    const FormationExercise formation(state, FormationTerms{r.EqCoefficients, r.EqFormulas});
    FormationEquationDialog dialog(state, services_, formation.terms(), &window_.DialogParent());
    window_.FollowCounts(&dialog,
                         [](int field) { return FieldNameIn(FormationFieldNames, field); });
    QObject::connect(&dialog, &AnswerDialog::Judged, &window_.DialogParent(), [this, &formation] {
        // Written back from the table's values, whatever was typed.
        frames_.formationEquation->setFormulaText(formation.EquationText());
        frames_.formationFrame->show();
        window_.DialogParent().repaint();
    });
    window_.ShowTask();
    window_.ShowStatus();
    dialog.exec();
}

void SaltLevelSteps::RunElectronExchangeDialogs() {
    AppState& state = state_;
    const IonExercise& exercise = window_.DrawnExercise();
    const IonExerciseRecord& r = exercise.record();
    const ExchangeTask task = ExchangeTaskOf(r);
    // The question joins two text rows around one of the record's equation names, linked by
    // FrenchDe for the state's language.
    const QString question = exercise.R(IonRow::GiveAnElectronic) + FrenchDe(state, r.EqNames[6]) +
                             exercise.R(IonRow::ElectronExchange);
    // ElectronPartnersDialog prints the symbols into ElectronExchangeDialog's pictures, so both
    // exist before the first one opens.
    ElectronExchangeDialog exchange(state, services_, task, question, &window_.DialogParent());
    {
        // The partners dialog lives in this inner scope, so it is closed and destroyed before the
        // exchange dialog opens.
        ElectronPartnersDialog symbols(state, services_, task, &window_.DialogParent());
        window_.FollowCounts(&symbols,
                             [](int field) { return FieldNameIn(SymbolFieldNames, field); });
        QObject::connect(&symbols, &AnswerDialog::Judged, &window_.DialogParent(),
                         [this, &exchange] {
                             exchange.PrintSymbols();
                             window_.DialogParent().repaint();
                         });
        symbols.exec();
    }
    // The skip errors in state are cleared between the two dialogs, before the exchange dialog's
    // counting begins.
    TestCycle::ClearSkipErrors(state);
    window_.FollowCounts(&exchange,
                         [](int field) { return FieldNameIn(ExchangeFieldNames, field); });
    QObject::connect(&exchange, &AnswerDialog::Judged, &window_.DialogParent(), [this, &exchange] {
        // The panel gets the exchange's solution and the dialog itself, then its frame is shown.
        interpretation_->Show(exchange.exchange().Solution(), exchange);
        frames_.interpretationFrame->show();
        window_.DialogParent().repaint();
    });
    exchange.exec();
}
