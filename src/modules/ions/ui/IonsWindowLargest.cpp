// The largest content of the ions window: measured once before the window is
// placed, so it keeps one size through every exercise of every level.
#include "modules/ions/ui/IonsWindowLargest.h"
#include "modules/ions/ui/IonsWindow.h"

#include "app/MainRows.h"

#include "app/DataFiles.h"
#include "app/TextTable.h"
#include "modules/ions/ElectronExchange.h"
#include "modules/ions/IonData.h"
#include "modules/ions/ui/InterpretationPanel.h"
#include "modules/ions/ui/SaltLevelSteps.h"
#include "ui/RichTextBox.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>

namespace {

constexpr const char* LanguageCodes[3] = {"Ge", "Fr", "Br"};

} // namespace

void IonsWindow::showEvent(QShowEvent* event) {
    const bool first = !measured_;
    measured_ = true;
    if (first)
        FillLargestContent(true);
    ModuleWindow::showEvent(event);
    if (first)
        FillLargestContent(false);
}

void IonsWindow::FillLargestContent(bool fill) {
    QList<QLabel*> filled = {lblFro_,
                             lblS_,
                             lblA_,
                             lblZ_,
                             lblAelek_,
                             lblIonla_,
                             bohrIonCharge_,
                             lblNion_,
                             bohrHalfEquation_,
                             saltFrames_.saltHint,
                             saltFrames_.saltName};
    for (int i = 0; i < 2; ++i)
        filled << lblPlusMinus_[i] << lblAE_[i] << lblLK_[i] << lblLH_[i] << lblLA_[i];
    if (!fill) {
        for (QLabel* label : filled)
            label->clear();
        saltSteps_->interpretation()->Clear();
        HideFrames();
        ShowPageOfLevel();
        return;
    }
    // Every frame of every page takes part: a page is measured with all the
    // frames an exercise of its level shows at the end.
    for (QWidget* frame : std::initializer_list<QWidget*>{
             questionFrame_, fraSy_, fraBohr_, fraLewis_, saltFrames_.ionsFrame,
             saltFrames_.formationFrame, saltFrames_.interpretationFrame})
        frame->show();
    // The exercises of levels easy and hard in every language, drawn on a
    // copy of the state: the window is as large in each language.
    AppState probe = state();
    // Every row is drawn as aimed, whatever a practice test left due.
    probe.PracticeDue.clear();
    RowDraw draw;
    Services probeServices{draw, services().pause, services().date, services().host};
    LongestTexts longest;
    InterpretationSolution widest;
    for (int lang = 0; lang < 3; ++lang) {
        SetLanguage(probe, QString::fromLatin1(LanguageCodes[lang]));
        IonExercise exercise(probe, probeServices);
        probe.LevelIndex = 0;
        for (int row = 0; row < IonData::EasyDrawnRows; ++row) {
            draw.Aim(row, IonData::EasyDrawnRows);
            exercise.DrawIonExercise();
            const IonExerciseRecord& r = exercise.record();
            const ShellModelSolution s = exercise.ShellSolution();
            longest.Offer(lblFro_, exercise.Question());
            longest.Offer(lblS_, r.AtomSymbol);
            longest.Offer(lblA_, QString::number(r.AtomA));
            longest.Offer(lblZ_, QString::number(r.AtomZ));
            longest.Offer(lblAelek_, exercise.ElectronsToDistribute());
            longest.Offer(lblIonla_, s.ionCharge);
            longest.Offer(bohrIonCharge_, s.ionCharge);
            longest.Offer(lblNion_, s.ionLine);
            longest.Offer(bohrHalfEquation_, exercise.HalfEquation(exercise.IsMetal() ? 0 : 1));
            for (int i = 0; i < 2; ++i) {
                longest.Offer(lblPlusMinus_[i], s.sign);
                longest.Offer(lblAE_[i], s.exchanged);
                longest.Offer(lblLK_[i], s.nucleusCharge[i]);
                longest.Offer(lblLH_[i], s.shellCharge[i]);
                longest.Offer(lblLA_[i], s.particleCharge[i]);
            }
        }
        // Levels middle and max: the salt's name and the line under the ions.
        for (const Salt& salt : IonData::Get().salts())
            longest.Offer(saltFrames_.saltName, salt.name(lang));
        longest.Offer(saltFrames_.saltHint, MainText(probe, MainRow::TheTwoIonsHave));
        longest.Offer(saltFrames_.saltHint, MainText(probe, MainRow::AllAtomsOfThe));
        probe.LevelIndex = 2;
        for (int row = 0; row < IonData::DrawnEquationRows; ++row) {
            draw.Aim(row, IonData::DrawnEquationRows);
            exercise.DrawIonExercise();
            longest.Offer(lblFro_, exercise.Question());
            const ExchangeTask task = ExchangeTaskOf(exercise.record());
            ElectronExchange exchange(probe, task);
            exchange.Check(ExchangeAnswer{});
            saltSteps_->interpretation()->OfferLongest(exchange.Solution(), widest);
        }
    }
    longest.Apply();
    saltSteps_->interpretation()->ShowTexts(widest);
    ShowLargestPage();
}

// The page that needs the most room at the width of the widest one goes on
// top, so that the window is measured with it. Pages below the top are
// hidden, and their layouts still hold what they measured before the frames
// and texts above arrived.
void IonsWindow::ShowLargestPage() {
    for (QLayout* layout : pages_->findChildren<QLayout*>())
        layout->invalidate();
    const int width = pages_->sizeHint().width();
    QWidget* largest = nullptr;
    int most = -1;
    for (QWidget* page : {easyPage_, saltPage_, hardPage_}) {
        pages_->setCurrentWidget(page);
        const int height =
            page->hasHeightForWidth() ? page->heightForWidth(width) : page->sizeHint().height();
        if (height > most) {
            most = height;
            largest = page;
        }
    }
    pages_->setCurrentWidget(largest);
}
