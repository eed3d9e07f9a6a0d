/*
 * Fills the overview's QStandardItemModel: the headings, one row per pupil and, when there are
 * pupils, the class's average row. Each cell carries its text plus a SortRole value and a
 * PlaceRole value; ClassTableSort reads the latter so that rows without a result and the average
 * row keep their places under any sort. Percent cells get the background that ResultColour picks.
 * Texts come from ClassOverviewText and a TextTable, chosen by language index.
 */
#include "overview/ClassTable.h"

#include "app/ClassOverviewText.h"
#include "app/ScoreLine.h"
#include "app/TextTable.h"

#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStandardItemModel>

#include <algorithm>

namespace ClassTable {

namespace {

using ClassOverviewText::Text;

// A module's full caption, used as the tooltip of its column headings.
QString FullName(int langIndex, ModuleEntry module) {
    // Static: the table is built on the first call and shared by every later one.
    static const TextTable table(QStringLiteral("FrmZolvekData"));
    return table.text(langIndex, ModuleRowOf(module).captionRow);
}

// The sort value goes into SortRole, apart from the text shown; cells cannot be edited.
QStandardItem* Cell(const QString& text, const QVariant& sortValue) {
    auto* item = new QStandardItem(text);
    item->setData(sortValue, SortRole);
    item->setEditable(false);
    return item;
}

// No result gives an empty cell whose sort value is -1, below any percent from 0 up.
QStandardItem* PercentCell(std::optional<int> percent) {
    auto* item = Cell(percent ? QString::number(*percent) : QString(), percent.value_or(-1));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (const auto colour = ResultColour(percent)) {
        item->setBackground(*colour);
        // Black text on the light result colours whatever the palette's text colour.
        item->setForeground(QColor(Qt::black));
    }
    return item;
}

QStandardItem* NumberCell(int n) {
    auto* item = Cell(QString::number(n), n);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

QString ModuleShortName(int langIndex, ModuleEntry module) {
    return Text(langIndex, ModuleRowOf(module).shortNameRow);
}

QString LevelText(int langIndex, int level) {
    static const TextTable table(QStringLiteral("FrmZolvekData"));
    return table.text(langIndex, level);
}

QString DateFormat(int langIndex) {
    return ScoreLine::DateFormat(langIndex);
}

// Thresholds: 80 is green, 79 and 50 are yellow, 49 and 0 are red.
std::optional<QColor> ResultColour(std::optional<int> percent) {
    if (!percent)
        return std::nullopt;
    if (*percent >= 80)
        return QColor(0xc6, 0xef, 0xce);
    if (*percent >= 50)
        return QColor(0xff, 0xeb, 0x9c);
    return QColor(0xff, 0xc7, 0xce);
}

QStringList Headings(int langIndex, std::optional<ModuleEntry> module, bool withBest) {
    using namespace ClassOverviewText;
    // With a module, 8 headings; without one, the name plus one or two per module, in menu order.
    QStringList headings = {Text(langIndex, Name)};
    if (module) {
        for (const int row :
             {Tests, Exercises, AveragePercent, BestPercent, LastPercent, Level, Date})
            headings << Text(langIndex, row);
        return headings;
    }
    for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
        const QString name = ModuleShortName(langIndex, m);
        // The line break puts the module's name above the figure's name in one heading cell.
        headings << name + u'\n' + Text(langIndex, LastPercent);
        if (withBest)
            headings << name + u'\n' + Text(langIndex, BestPercent);
    }
    return headings;
}

namespace {

// Index 0 is German, 1 French, 2 English; an index outside 0 to 2 is clamped to the nearest of
// these.
QLocale Locale(int langIndex) {
    static const std::array<QLocale, 3> locales = {
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::English, QLocale::UnitedKingdom)};
    return locales.at(static_cast<std::size_t>(std::clamp(langIndex, 0, 2)));
}

QStandardItem* MeanCell(int langIndex, double mean) {
    // The mean with one decimal in the language's notation (2.5 shows as "2,5" in German), sorted
    // by the number itself.
    auto* item = Cell(Locale(langIndex).toString(mean, 'f', 1), mean);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The class's average row: the figures of the columns as ClassAverages
// gives them, each cell explaining what it is.
QList<QStandardItem*> ClassRow(const QList<ClassScores::PupilResult>& pupils, int langIndex,
                               std::optional<ModuleEntry> module, bool withBest) {
    const QList<ClassScores::ClassAverage> averages = ClassScores::ClassAverages(pupils);
    // A linear search of the averages; nullptr when the class has no average for that module.
    const auto averageOf = [&averages](ModuleEntry m) -> const ClassScores::ClassAverage* {
        for (const ClassScores::ClassAverage& a : averages)
            if (a.module == m)
                return &a;
        return nullptr;
    };
    QList<QStandardItem*> row;
    QStandardItem* name = Cell(Text(langIndex, ClassOverviewText::ClassAverage), 0);
    QFont bold;
    bold.setBold(true);
    name->setFont(bold);
    row << name;
    if (module) {
        const ClassScores::ClassAverage* a = averageOf(*module);
        if (a != nullptr)
            row << MeanCell(langIndex, a->tests) << MeanCell(langIndex, a->exercises)
                << PercentCell(a->pooledPercent) << PercentCell(a->meanBestPercent)
                << PercentCell(a->meanLastPercent);
        else
            row << NumberCell(0) << NumberCell(0) << PercentCell({}) << PercentCell({})
                << PercentCell({});
        // Level and date stay empty in the average row, with the same sort values as a pupil
        // without a result.
        row << Cell(QString(), -1) << Cell(QString(), 0);
    } else {
        for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
            const ClassScores::ClassAverage* a = averageOf(m);
            row << PercentCell(a ? a->meanLastPercent : std::nullopt);
            if (withBest)
                row << PercentCell(a ? a->meanBestPercent : std::nullopt);
        }
    }
    const QString note = Text(langIndex, ClassOverviewText::ClassAverageNote);
    // AverageRow goes on every cell, as sorting compares whichever column is chosen.
    for (QStandardItem* item : row) {
        item->setData(AverageRow, PlaceRole);
        item->setToolTip(note);
    }
    return row;
}

} // namespace

void Fill(QStandardItemModel& model, const QList<ClassScores::PupilResult>& pupils, int langIndex,
          std::optional<ModuleEntry> module, bool withBest) {
    // clear also removes the headings, so the column count can change between views.
    model.clear();
    const QStringList headings = Headings(langIndex, module, withBest);
    model.setColumnCount(static_cast<int>(headings.size()));
    model.setHorizontalHeaderLabels(headings);
    if (!module) {
        // Column 1 follows the names; each module takes one or two columns in the order Headings
        // gives them, so both loops must stay in step.
        int column = 1;
        for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
            for (int k = 0; k < (withBest ? 2 : 1); ++k)
                model.horizontalHeaderItem(column++)->setToolTip(FullName(langIndex, m));
        }
    }
    const QBrush grey = QPalette().brush(QPalette::Disabled, QPalette::Text);
    int rank = 0;
    for (const ClassScores::PupilResult& pupil : pupils) {
        QList<QStandardItem*> row;
        // The pupils come in the order of names; the name column keeps it.
        QStandardItem* name = Cell(pupil.name, rank++);
        name->setData(ClassScores::PupilKey(pupil.name), PupilRole);
        row << name;
        const ClassScores::ModuleResult* r = module ? pupil.result(*module) : nullptr;
        // With a module, a result means one in that module; for every module, a result in any
        // module.
        const bool withResult = module ? r != nullptr : !pupil.modules.isEmpty();
        if (module) {
            if (r != nullptr)
                row << NumberCell(r->tests) << NumberCell(r->exercises)
                    << PercentCell(r->averagePercent) << PercentCell(r->bestPercent)
                    << PercentCell(r->lastPercent)
                    << Cell(LevelText(langIndex, r->lastLevel), r->lastLevel)
                    << Cell(r->lastDate.toString(DateFormat(langIndex)), r->lastDate.toJulianDay());
            else
                row << NumberCell(0) << NumberCell(0) << PercentCell({}) << PercentCell({})
                    << PercentCell({}) << Cell(QString(), -1) << Cell(QString(), 0);
        } else {
            for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
                const ClassScores::ModuleResult* mr = pupil.result(m);
                row << PercentCell(mr ? mr->lastPercent : std::nullopt);
                if (withBest)
                    row << PercentCell(mr ? mr->bestPercent : std::nullopt);
            }
        }
        if (!pupil.anyTest) {
            // The first cell after the name says the pupil has no test yet; its sort value stays
            // as it was.
            row.at(1)->setText(Text(langIndex, ClassOverviewText::NoTestYet));
            row.at(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (QStandardItem* item : row) {
            // Every cell carries the row's place, and rows without a result are greyed.
            item->setData(withResult ? WithResult : WithoutResult, PlaceRole);
            if (!withResult)
                item->setForeground(grey);
        }
        model.appendRow(row);
    }
    // An empty list gives a table with headings only, without an average row.
    if (!pupils.isEmpty())
        model.appendRow(ClassRow(pupils, langIndex, module, withBest));
}

} // namespace ClassTable
