/*
 * Builds the modal score dialog. It shows a list of the module's score lines under a heading, a
 * progress chart beside it, an optional table of weak spots, and Delete, Delete all and OK
 * buttons. The list starts as a copy of state.LstScoresNew. Deletions change only the list and
 * redraw the chart through refreshChart, and only keepAndClose writes the list back into the
 * state, so leaving without OK keeps the state unchanged. WeakSpotsHtml renders the weak spots as
 * an HTML table whose formulas use sub and sup tags built from the formula renderer's formats.
 */
#include "ui/ScoreTableDialog.h"
#include "app/MainRows.h"

#include "app/FormulaRichText.h"
#include "app/PracticeText.h"
#include "app/ScoreLine.h"
#include "app/TextTable.h"
#include "ui/ScoreChart.h"
#include "ui/WindowPlacement.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Fixed pitch lets the columns of each score line stay under the heading's words.
QFont ScoreFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    return font;
}

// Chemical text as the exercises show it: counts low, charges high.
QString FormulaHtml(const QString& text) {
    // Each character is escaped on its own, so no markup in an item reaches the table. The raised
    // dot shares the sup tag with charges, since HTML offers only raising and lowering.
    const FormulaRichText rich = FormulaToRtf(text);
    QString html;
    for (qsizetype i = 0; i < rich.Text().size(); ++i) {
        // A hydrate's formula stays on one line.
        const QChar ch = rich.Text().at(i);
        const QString c = ch == u' ' ? QStringLiteral("&nbsp;") : QString(ch).toHtmlEscaped();
        switch (rich.FormatAt(i)) {
        case FormulaRichText::Format::Subscript:
            html += QStringLiteral("<sub>") + c + QStringLiteral("</sub>");
            break;
        case FormulaRichText::Format::Superscript:
        case FormulaRichText::Format::RaisedDot:
            html += QStringLiteral("<sup>") + c + QStringLiteral("</sup>");
            break;
        case FormulaRichText::Format::Base:
            html += c;
            break;
        }
    }
    return html;
}
} // namespace

QString ScoreTableDialog::WeakSpotsHtml(const AppState& state,
                                        const QList<ItemHistory::WeakSpot>& spots) {
    auto text = [&state](int row) { return PracticeText::Text(state.LangIndex, row); };
    // An empty list gives a single paragraph saying there is nothing to practise instead of an
    // empty table.
    if (spots.isEmpty())
        return QStringLiteral("<p>") + text(PracticeText::NothingToPractise).toHtmlEscaped() +
               QStringLiteral("</p>");
    // One helper builds both header and data cells: 8 pixels of right padding and no wrapping keep
    // each column on one line. Example: cell("3") yields a td element with that style around 3.
    auto cell = [](const QString& html, const char* tag = "td") {
        return QStringLiteral("<%1 style=\"padding: 1px 8px 1px 0; white-space: nowrap\">")
                   .arg(QLatin1String(tag)) +
               html + QStringLiteral("</%1>").arg(QLatin1String(tag));
    };
    QString html = QStringLiteral("<table cellspacing=\"0\"><tr>");
    // The level heading reuses the main text with its colon removed; all headings are escaped.
    for (const QString& heading :
         {WithoutColon(MainText(state, MainRow::Level)), text(PracticeText::ItemColumn),
          text(PracticeText::WrongColumn), text(PracticeText::LastWrongColumn),
          text(PracticeText::DueNextColumn)})
        html += cell(heading.toHtmlEscaped(), "th");
    html += QStringLiteral("</tr>");
    for (const ItemHistory::WeakSpot& spot : spots) {
        // Levels below 3 take their name from MainText with the level as row; any higher level
        // shows "max!".
        const QString level = spot.level < 3 ? MainText(state, spot.level) : QStringLiteral("max!");
        // The due cell stays empty for items not due in the next practice test.
        html += QStringLiteral("<tr>") + cell(level.toHtmlEscaped()) +
                cell(FormulaHtml(spot.record.item)) + cell(QString::number(spot.record.wrong)) +
                cell(ScoreLine::DateText(spot.record.lastWrongDate, state.LangIndex)) +
                cell(spot.dueNext ? text(PracticeText::DueYes).toHtmlEscaped() : QString()) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// With CustomizeWindowHint, only the listed title hint is shown, so the title bar gets no close or
// minimise buttons; the fixed-size hint matches the layout's fixed size.
ScoreTableDialog::ScoreTableDialog(AppState& state, Host& host, QWidget* parent,
                                   const QList<ItemHistory::WeakSpot>* weakSpots)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state), host_(host) {
    setObjectName(QStringLiteral("FrmScores"));
    setWindowTitle(QStringLiteral("Scores"));
    const QFont font = ScoreFont();

    auto* label1 = new QLabel(MainText(state, MainRow::NameScoreExercises), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(font);
    // Plain-text format keeps a heading with angle brackets from being read as markup.
    label1->setTextFormat(Qt::PlainText);

    lstScores_ = new QListWidget(this);
    lstScores_->setObjectName(QStringLiteral("LstScores"));
    lstScores_->setFont(font);
    lstScores_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstScores_->setAccessibleName(QStringLiteral("Scores"));
    lstScores_->addItems(state.LstScoresNew);
    // The heading's mnemonic moves focus to the list.
    label1->setBuddy(lstScores_);
    // The heading's words sit over the columns of the lines below.
    label1->setContentsMargins(lstScores_->frameWidth() + 2, 0, 0, 0);

    // Wide enough for a whole score line, so the columns stay under the
    // heading.
    const QFontMetrics metrics(font);
    // Measuring 55 zeros is enough because the font is fixed pitch. Scroll bar, both frames and 8
    // pixels are added, and the height holds 16 lines.
    const int textWidth = metrics.horizontalAdvance(QString(55, QLatin1Char('0')));
    lstScores_->setFixedSize(textWidth + lstScores_->verticalScrollBar()->sizeHint().width() +
                                 2 * lstScores_->frameWidth() + 8,
                             metrics.lineSpacing() * 16);

    auto* cmdDel = new QPushButton(MainText(state, MainRow::Delete), this);
    cmdDel->setObjectName(QStringLiteral("CmdDel"));
    // Only OK is default, so Enter closes with the list kept instead of pressing a focused Delete
    // button.
    cmdDel->setAutoDefault(false);
    auto* cmdClear = new QPushButton(MainText(state, MainRow::DeleteAll), this);
    cmdClear->setObjectName(QStringLiteral("CmdClear"));
    cmdClear->setAutoDefault(false);
    auto* cmdQuit = new QPushButton(QStringLiteral("&OK"), this);
    cmdQuit->setObjectName(QStringLiteral("CmdQuit"));
    cmdQuit->setDefault(true);
    connect(cmdDel, &QPushButton::clicked, this, &ScoreTableDialog::deleteSelected);
    connect(cmdClear, &QPushButton::clicked, this, &ScoreTableDialog::deleteAll);
    connect(cmdQuit, &QPushButton::clicked, this, &ScoreTableDialog::keepAndClose);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDel);
    buttons->addWidget(cmdClear);
    buttons->addStretch(1);
    buttons->addWidget(cmdQuit);

    chart_ = new ScoreChart(this);

    auto* table = new QVBoxLayout;
    table->setSpacing(4);
    table->addWidget(label1);
    table->addWidget(lstScores_);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addLayout(table);
    row->addWidget(chart_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(4);
    layout->addLayout(row);
    // The weak-spots section appears whenever a list is passed, even an empty one, which then
    // shows the "nothing to practise" paragraph.
    if (weakSpots != nullptr) {
        const QString caption = PracticeText::Text(state.LangIndex, PracticeText::WeakSpots);
        auto* heading = new QLabel(caption, this);
        heading->setObjectName(QStringLiteral("LblWeakSpots"));
        auto* spots = new QTextBrowser(this);
        spots->setObjectName(QStringLiteral("LstWeakSpots"));
        // The accessible name drops the mnemonic ampersand and the colon from the heading.
        spots->setAccessibleName(WithoutColon(QString(caption).remove(u'&')));
        const QString html = WeakSpotsHtml(state, *weakSpots);
        spots->setHtml(html);
        // Nine lines high; the width is set below.
        spots->setFixedHeight(QFontMetrics(spots->font()).lineSpacing() * 9);
        // As wide as its widest row where the screen has the room: a long
        // equation or a column heading is not cut.
        QTextDocument natural;
        // A separate document with the same font and margin, laid out without a width limit, gives
        // the table's natural width, as wide as its widest row.
        natural.setDefaultFont(spots->font());
        natural.setDocumentMargin(spots->document()->documentMargin());
        natural.setHtml(html);
        const int needed = static_cast<int>(std::ceil(natural.size().width())) +
                           2 * spots->frameWidth() + spots->verticalScrollBar()->sizeHint().width();
        // The width is capped at the dialog's screen minus both 12-pixel margins and 40 more: a
        // table needing 900 pixels on an 800-pixel screen gets 736.
        const int room = screen()->availableGeometry().width() - 2 * 12 - 40;
        spots->setMinimumWidth(std::min(needed, room));
        heading->setBuddy(spots);
        layout->addSpacing(8);
        layout->addWidget(heading);
        layout->addWidget(spots);
    }
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The chart is filled only after the list and chart exist, so it reflects the initial lines.
    refreshChart();
}

// The chart follows the lines the dialog still holds.
void ScoreTableDialog::refreshChart() {
    // The lines are read from the list widget, not the state, so deletions not yet confirmed with
    // OK already show in the chart.
    QStringList lines;
    lines.reserve(lstScores_->count());
    for (int i = 0; i < lstScores_->count(); ++i)
        lines.append(lstScores_->item(i)->text());
    const QString name = state_.PlayerName.trimmed();
    // The French caption keeps a non-breaking space before its colon.
    chart_->SetScores(ByLanguage(state_, QStringLiteral("Verlauf: ") + name,
                                 QStringLiteral("Progression\u00a0: ") + name,
                                 QStringLiteral("Progress: ") + name),
                      ScoreLine::PlayerProgress(lines, state_.PlayerName));
}

void ScoreTableDialog::deleteSelected() {
    // Selection is single, but the loop handles any number; takeItem hands each item back, and
    // deleting it frees it.
    const QList<QListWidgetItem*> selected = lstScores_->selectedItems();
    for (QListWidgetItem* item : selected)
        delete lstScores_->takeItem(lstScores_->row(item));
    refreshChart();
}

void ScoreTableDialog::deleteAll() {
    // Cancelling the confirmation leaves the list and chart as they were.
    if (host_.askOkCancel(MainText(state_, MainRow::DoYouReallyWantTo),
                          MainText(state_, MainRow::DeleteAll), MessageIcon::Warning)) {
        lstScores_->clear();
        refreshChart();
    }
}

void ScoreTableDialog::keepAndClose() {
    QStringList lines;
    lines.reserve(lstScores_->count());
    for (int i = 0; i < lstScores_->count(); ++i)
        lines.append(lstScores_->item(i)->text());
    // The state's list is replaced here only, with whatever lines remain in the dialog.
    state_.LstScoresNew = lines;
    accept();
}

void ShowScoresDialog(AppState& state, Host& host, QWidget* parent,
                      const QList<ItemHistory::WeakSpot>* weakSpots) {
    // The dialog lives on the stack; exec blocks until it closes, and the dialog is destroyed when
    // the function returns.
    ScoreTableDialog dialog(state, host, parent, weakSpots);
    CentreOnScreen(dialog);
    dialog.exec();
}
