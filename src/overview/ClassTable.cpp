#include "overview/ClassTable.h"

#include "app/ClassOverviewText.h"
#include "app/TextTable.h"

#include <QStandardItemModel>

namespace ClassTable {

namespace {

using ClassOverviewText::Text;

QString FullName(int langIndex, ModuleEntry module) {
    static const TextTable table(QStringLiteral("FrmZolvekData"));
    return table.text(langIndex, ModuleRowOf(module).captionRow);
}

QStandardItem* Cell(const QString& text, const QVariant& sortValue) {
    auto* item = new QStandardItem(text);
    item->setData(sortValue, SortRole);
    item->setEditable(false);
    return item;
}

QStandardItem* PercentCell(std::optional<int> percent) {
    auto* item = Cell(percent ? QString::number(*percent) : QString(), percent.value_or(-1));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (const auto colour = ResultColour(percent)) {
        item->setBackground(*colour);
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
    return langIndex == 0 ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy");
}

std::optional<QColor> ResultColour(std::optional<int> percent) {
    if (!percent)
        return std::nullopt;
    if (*percent >= 80)
        return QColor(0xc6, 0xef, 0xce);
    if (*percent >= 50)
        return QColor(0xff, 0xeb, 0x9c);
    return QColor(0xff, 0xc7, 0xce);
}

QStringList Headings(int langIndex, std::optional<ModuleEntry> module) {
    using namespace ClassOverviewText;
    QStringList headings = {Text(langIndex, Name)};
    if (module) {
        for (const int row :
             {Tests, Exercises, AveragePercent, BestPercent, LastPercent, Level, Date})
            headings << Text(langIndex, row);
        return headings;
    }
    for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
        const QString name = ModuleShortName(langIndex, m);
        headings << name + u'\n' + Text(langIndex, LastPercent)
                 << name + u'\n' + Text(langIndex, BestPercent);
    }
    return headings;
}

void Fill(QStandardItemModel& model, const QList<ClassScores::PupilResult>& pupils, int langIndex,
          std::optional<ModuleEntry> module) {
    model.clear();
    const QStringList headings = Headings(langIndex, module);
    model.setColumnCount(static_cast<int>(headings.size()));
    model.setHorizontalHeaderLabels(headings);
    if (!module) {
        int column = 1;
        for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
            for (int k = 0; k < 2; ++k)
                model.horizontalHeaderItem(column + k)->setToolTip(FullName(langIndex, m));
            column += 2;
        }
    }
    for (const ClassScores::PupilResult& pupil : pupils) {
        QList<QStandardItem*> row;
        QStandardItem* name = Cell(pupil.name, pupil.name.toCaseFolded());
        name->setData(ClassScores::PupilKey(pupil.name), PupilRole);
        row << name;
        if (module) {
            const ClassScores::ModuleResult* r = pupil.result(*module);
            if (r == nullptr)
                continue;
            row << NumberCell(r->tests) << NumberCell(r->exercises)
                << PercentCell(r->averagePercent) << PercentCell(r->bestPercent)
                << PercentCell(r->lastPercent)
                << Cell(LevelText(langIndex, r->lastLevel), r->lastLevel)
                << Cell(r->lastDate.toString(DateFormat(langIndex)), r->lastDate.toJulianDay());
        } else {
            for (const ModuleEntry m : ClassScores::ModulesInMenuOrder()) {
                const ClassScores::ModuleResult* r = pupil.result(m);
                row << PercentCell(r ? r->lastPercent : std::nullopt)
                    << PercentCell(r ? r->bestPercent : std::nullopt);
            }
        }
        model.appendRow(row);
    }
}

} // namespace ClassTable
