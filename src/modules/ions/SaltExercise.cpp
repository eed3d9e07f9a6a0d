/*
 * Judges the pupil's answer to the salt question and builds its worked solution. A SaltTask, taken
 * from the salt table or from a drawn exercise record, holds the salt's formula and name and the
 * ion-table rows of its cation and anion. Check and Solution both look those ions up and derive
 * the ionic formula and the coefficients from the ion charges through IonicFormula. The judged
 * answer and the shown solution therefore come from the same data. Messages join localized text
 * rows in the language the AppState holds.
 */
#include "modules/ions/SaltExercise.h"
#include "modules/ions/IonRows.h"

#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"
#include "modules/ions/IonicFormula.h"

#include <utility>

namespace {

const Ion& IonAt(int row) {
    const QVector<Ion>& ions = IonData::Get().ions();
    // A row outside the ion table falls back to row 0, so at() never receives an invalid index.
    return ions.at(row >= 0 && row < ions.size() ? row : 0);
}

} // namespace

SaltTask SaltTask::OfRow(int saltRow, int langIndex) {
    // saltRow must be a valid row of the salt table. The ion rows come from IonIndex, which gives
    // 0 for an ion text it does not find.
    const Salt& salt = IonData::Get().salts().at(saltRow);
    return SaltTask{salt.formula, salt.name(langIndex), IonIndex(salt.cation),
                    IonIndex(salt.anion)};
}

SaltTask SaltTaskOf(const IonExerciseRecord& record) {
    return SaltTask{record.SaltFormula, record.SaltName, record.CationRow, record.AnionRow};
}

// The state is kept by reference and must outlive the exercise; the task is moved in.
SaltExercise::SaltExercise(const AppState& state, SaltTask task)
    : state_(state), task_(std::move(task)) {}

JudgedItems SaltExercise::Check(const SaltAnswer& answer) const {
    const AppState& state = state_;
    const SaltTask& task = task_;
    const Ion& cation = IonAt(task.cationRow);
    const Ion& anion = IonAt(task.anionRow);
    // Each expected ion text joins symbol and charge, so "Al" and "3+" give "Al3+". Formula, ion
    // symbols and ionic formula are compared exactly as typed, while the two names go through
    // NameMatches with the current language.
    const QString cs = cation.text();
    const QString as = anion.text();
    const QString cn = cation.name(state.LangIndex);
    const QString an = anion.name(state.LangIndex);
    const QString f = BuildIonicFormula(cation.symbol, cation.charge, anion.symbol, anion.charge);
    const IonCounts n = IonicCounts(cation.charge, anion.charge);
    // Each item is keyed by its box's position in SaltField, which is also the order in which
    // items are pushed.
    auto field = [](SaltField s) { return static_cast<int>(s); };

    JudgedItems items;
    // The formula is judged against the task's stored formula text, not one rebuilt from the ions.
    items.push_back(JudgeItem(field(SaltField::Formula), answer[SaltField::Formula] == task.formula,
                              IonText(state, IonRow::TheChemicalFormula) +
                                  FrenchDu(state, task.name) + IonText(state, IonRow::Is) +
                                  task.formula + PunctuationMark(state, u'!'),
                              IonText(state, IonRow::ChemicalFormula), task.formula));
    // Only the two ion symbol items pass the extra argument 2.
    items.push_back(
        JudgeItem(field(SaltField::Cation), answer[SaltField::Cation] == cs,
                  IonText(state, IonRow::TheSymbolOfThe) + cs + PunctuationMark(state, u'!'),
                  IonText(state, IonRow::SymbolOfTheCation), cs, 2));
    items.push_back(
        JudgeItem(field(SaltField::CationName),
                  NameMatches(answer[SaltField::CationName], cn, state.LangIndex),
                  IonText(state, IonRow::TheNameOfTheCation) + cn + PunctuationMark(state, u'!'),
                  IonText(state, IonRow::NameOfTheCation), CapitalizeFirst(cn)));
    items.push_back(
        JudgeItem(field(SaltField::Anion), answer[SaltField::Anion] == as,
                  IonText(state, IonRow::TheSymbolOfTheAnion) + as + PunctuationMark(state, u'!'),
                  IonText(state, IonRow::SymbolOfTheAnion), as, 2));
    items.push_back(JudgeItem(
        field(SaltField::AnionName), NameMatches(answer[SaltField::AnionName], an, state.LangIndex),
        IonText(state, IonRow::TheNameOfTheAnion) + an + PunctuationMark(state, u'!'),
        IonText(state, IonRow::NameOfTheAnion), CapitalizeFirst(an)));
    items.push_back(
        JudgeItem(field(SaltField::IonicFormula), answer[SaltField::IonicFormula] == f,
                  IonText(state, IonRow::TheIonicFormula) + f + PunctuationMark(state, u'!'),
                  IonText(state, IonRow::IonicFormulaTitle), f));
    // The coefficient boxes are read with BoxValue, so a sign may stand apart from its digits. A
    // count of one is expected as the value 0, and its correction is FactorText's empty text.
    items.push_back(
        JudgeItem(field(SaltField::CationCoefficient),
                  BoxValue(answer[SaltField::CationCoefficient]) == FactorValue(n.cations),
                  IonText(state, IonRow::TheCoefficientOf) + QString::number(n.cations) +
                      PunctuationMark(state, u'!'),
                  IonText(state, IonRow::Equation), FactorText(n.cations)));
    items.push_back(
        JudgeItem(field(SaltField::AnionCoefficient),
                  BoxValue(answer[SaltField::AnionCoefficient]) == FactorValue(n.anions),
                  IonText(state, IonRow::TheCoefficientOfThe) + QString::number(n.anions) +
                      PunctuationMark(state, u'!'),
                  IonText(state, IonRow::Equation), FactorText(n.anions)));
    return items;
}

SaltSolution SaltExercise::Solution() const {
    const AppState& state = state_;
    const SaltTask& task = task_;
    const Ion& cation = IonAt(task.cationRow);
    const Ion& anion = IonAt(task.anionRow);
    // The counts are recomputed from the ion charges exactly as in Check.
    const IonCounts n = IonicCounts(cation.charge, anion.charge);
    SaltSolution s;
    s.saltName = CapitalizeFirst(task.name);
    s.formula = task.formula;
    s.cation = cation.text();
    s.cationName = CapitalizeFirst(cation.name(state.LangIndex));
    s.anion = anion.text();
    s.anionName = CapitalizeFirst(anion.name(state.LangIndex));
    s.ionicFormula = BuildIonicFormula(cation.symbol, cation.charge, anion.symbol, anion.charge);
    // A count is written before an ion only when it is above one, so Mg2+(Cl-)2 gives "Mg2+(Cl-)2
    // --> Mg2+ + 2 Cl-" and Na+Cl- gives "Na+Cl- --> Na+ + Cl-".
    QString t = s.ionicFormula + " --> ";
    if (n.cations > 1)
        t += QString::number(n.cations) + " ";
    t += s.cation + " + ";
    if (n.anions > 1)
        t += QString::number(n.anions) + " ";
    t += s.anion;
    s.dissociation = t;
    return s;
}
