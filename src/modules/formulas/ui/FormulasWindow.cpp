/*
 * Runs the formula exercise window: a problem frame holding the question and a solution panel
 * showing the six steps. Both stay hidden until an exercise runs. RunExercise draws an item, shows
 * the question, and runs a modal answer dialog bound to the same exercise. It then fills the panel
 * from the exercise's solution for the given answer. The editor memory is shared with both the
 * exercise's lists and the lazily created level editor, so what the editor changes reaches the
 * next draw.
 */
#include "modules/formulas/ui/FormulasWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"

#include "app/TextTable.h"
#include "modules/formulas/FormulaData.h"
#include "modules/formulas/ui/ForLevelEditor.h"
#include "modules/formulas/ui/FormulaAnswerDialog.h"
#include "ui/NamedWidgets.h"
#include "ui/RichTextBox.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QColor SymbolColour(150, 100, 0);
const QColor FormulaColour(0, 0, 40);
const QColor ValenceColours[3] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(128, 0, 128)};
const QColor ArrowColour(0, 204, 0);

// The second value of a step sits this far right of the first: the arrows
// of Pic1 start under both.
constexpr int SecondColumn = 56;
constexpr int ValueWidth = 50;
constexpr int RuleIndent = 22;
constexpr int RulePitch = 18;

// Gives the whole text of a box one colour, whenever its text changes.
void KeepColoured(RichTextBox* box, const QColor& colour) {
    auto recolour = [box, colour] {
        if (box->property("recolouring").toBool())
            return;
        box->setProperty("recolouring", true);
        QTextCursor cursor(box->document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(colour);
        cursor.mergeCharFormat(format);
        box->setProperty("recolouring", false);
    };
    QObject::connect(box, &QTextEdit::textChanged, box, recolour);
}

// A display-only rich box that is read-only, frameless, unfocusable, without interaction, with a
// transparent background and ignoring the mouse. Its whole text keeps the given colour.
RichTextBox* ShownFormula(const char* name, const QColor& colour, QWidget* parent) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameStyle(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->viewport()->setAutoFillBackground(false);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    KeepColoured(box, colour);
    return box;
}

} // namespace

// With no shared memory, a private one is made. memory_ is declared before exercise_, so it exists
// when exercise_ takes memory_->lists.
FormulasWindow::FormulasWindow(AppState& state, Services& services, QWidget* parent,
                               std::shared_ptr<FormulaEditorMemory> memory)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmFor"),
                    .titleRow = MainRow::SettingUpChemical,
                    .aboutHeadingRow = MainRow::FormulasAboutHeading,
                    .helpTopic = QStringLiteral("formulas"),
                    .hasLevelDef = true,
                    .practice = true},
                   parent),
      memory_(memory ? std::move(memory) : std::make_shared<FormulaEditorMemory>()),
      exercise_(state, services, memory_->lists) {
    QWidget* area = contentArea();

    fraFro_ = NamedFrame("FraFro", area);
    // The problem frame shares its caption with the periodic table module.
    fraFro_->setTitle(TextTable(QStringLiteral("FrmElmData")).text(state, ElementRow::Problem));
    lblFro_ = NamedLabel(QStringLiteral("LblFro"), fraFro_);
    lblFro_->setWordWrap(true);
    lblFro_->setMinimumHeight(44);
    lblFro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* froLayout = new QVBoxLayout(fraFro_);
    froLayout->addWidget(lblFro_);

    solutionFrame_ = NamedFrame("Frame1", area);
    solutionFrame_->setTitle(MainText(state, MainRow::Solution));
    BuildSolutionPanel();

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraFro_);
    layout->addWidget(solutionFrame_);

    // The continue button is not used, and both frames wait for the first exercise.
    cmdSuite()->hide();
    fraFro_->hide();
    solutionFrame_->hide();
}

FormulasWindow::~FormulasWindow() = default;

void FormulasWindow::BuildSolutionPanel() {
    const AppState& s = state();
    auto* panel = new QWidget(solutionFrame_);
    panel->setObjectName(QStringLiteral("SolutionPanel"));

    // The steps: caption row and the top of its values.
    struct Step {
        const char* name;
        int row;
        int top;
    };
    // Rules start at 118 + 22 = 140, just under the formula step. The name step comes after the
    // five rules at 140 + 5 × 18 + 10 = 240, so the tops are 0, 34, 62, 90, 118 and 240. The row
    // numbers passed to MainText select each caption from the main text table.
    const int ruleTop = 118 + 22;
    const int nameTop = ruleTop + 5 * RulePitch + 10;
    const Step steps[] = {{"Label1", 66, 0},  {"Label2", 67, 34},  {"Label3", 68, 62},
                          {"Label9", 74, 90}, {"Label4", 69, 118}, {"Label10", 75, nameTop}};
    QLabel* captions[6] = {};
    int captionWidth = 0;
    for (int i = 0; i < 6; ++i) {
        captions[i] = NamedLabel(QString::fromLatin1(steps[i].name), panel);
        captions[i]->setText(QString::number(i + 1) + u'.' + MainText(s, steps[i].row));
        captionWidth = std::max(captionWidth, captions[i]->sizeHint().width());
    }
    // All values share one left edge, 18 pixels past the widest numbered caption.
    const int valueLeft = captionWidth + 18;
    for (int i = 0; i < 6; ++i)
        captions[i]->setGeometry(0, steps[i].top + 2, captionWidth + 4, 20);

    // The rules a. to d., with the note on two non-metals between c. and d.
    const char* ruleNames[] = {"Label5", "Label6", "Label7", "Label18", "Label8"};
    const int ruleRows[] = {70, 71, 72, 76, 73};
    int rulesWidth = 0;
    for (int i = 0; i < 5; ++i) {
        QLabel* rule = NamedLabel(QString::fromLatin1(ruleNames[i]), panel);
        rule->setText(MainText(s, ruleRows[i]));
        // The fourth entry (the note) is indented twice as far as the rules. rulesWidth tracks the
        // rightmost rule edge for the panel width.
        const int indent = i == 3 ? 2 * RuleIndent : RuleIndent;
        rule->setGeometry(indent, ruleTop + i * RulePitch, rule->sizeHint().width() + 4, 18);
        rulesWidth = std::max(rulesWidth, indent + rule->sizeHint().width() + 4);
    }

    QFont valueFont(QStringLiteral("Courier New"));
    valueFont.setStyleHint(QFont::Monospace);
    valueFont.setPointSize(10);
    valueFont.setBold(true);
    // Texts sit 2 pixels inside a rich-text box: the box starts 2 pixels early
    // so symbols, valences and arrows line up.
    firstSymbol_ = ShownFormula("RtfS1", SymbolColour, panel);
    secondSymbol_ = ShownFormula("RtfS2", SymbolColour, panel);
    firstSymbol_->setGeometry(valueLeft - 2, steps[0].top, SecondColumn, 24);
    secondSymbol_->setGeometry(valueLeft + SecondColumn - 2, steps[0].top, 80, 24);
    // i / 2 picks the colour and the step, and i % 2 picks the column. For example, i = 3 is
    // green, at step 3's top of 62, at x = valueLeft + 56.
    for (int i = 0; i < 6; ++i) {
        lblV_[i] = NamedLabel(QStringLiteral("LblV%1").arg(i + 1), panel);
        lblV_[i]->setFont(valueFont);
        QPalette palette = lblV_[i]->palette();
        palette.setColor(QPalette::WindowText, ValenceColours[i / 2]);
        lblV_[i]->setPalette(palette);
        lblV_[i]->setGeometry(valueLeft + (i % 2) * SecondColumn, steps[1 + i / 2].top, ValueWidth,
                              22);
    }
    crossingArrows_ = NamedLabel(QStringLiteral("Pic1"), panel);
    // Top 34 − 16 = 18, so the 18-pixel-high arrows reach down to the valence row at 34.
    crossingArrows_->setGeometry(valueLeft, steps[1].top - 16, ArrowsWidth, ArrowsHeight);
    crossingArrows_->setAttribute(Qt::WA_TransparentForMouseEvents);

    rtfFormel_ = ShownFormula("RtfFormel", FormulaColour, panel);
    rtfFormel_->setGeometry(valueLeft - 2, steps[4].top, 160, 24);
    lblAusnahme_ = NamedLabel(QStringLiteral("LblAusnahme"), panel);
    QFont bold = lblAusnahme_->font();
    bold.setBold(true);
    lblAusnahme_->setFont(bold);
    QPalette red = lblAusnahme_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblAusnahme_->setPalette(red);
    // The exception note starts 8 pixels right of the formula box, which ends at valueLeft − 2 +
    // 160.
    lblAusnahme_->setGeometry(valueLeft + 166, steps[4].top + 2, 220, 20);

    lblNumm_ = NamedLabel(QStringLiteral("LbLNumm"), panel);
    lblNumm_->setFont(bold);
    // The name label is as wide as 50 bold 'n' characters.
    const int nameWidth = QFontMetrics(bold).horizontalAdvance(QString(50, u'n'));
    lblNumm_->setGeometry(valueLeft, steps[5].top + 2, nameWidth, 20);

    // The fixed width covers the name, the exception note and the rules. The height is 240 + 26 =
    // 266.
    const int width = std::max({valueLeft + nameWidth, valueLeft + 166 + 220, rulesWidth});
    panel->setFixedSize(width, steps[5].top + 26);
    auto* layout = new QVBoxLayout(solutionFrame_);
    layout->addWidget(panel);
}

QImage FormulasWindow::DrawArrows(const QString& symbolA, const QString& symbolB, qreal scale) {
    // The pixel size is scaled while the device pixel ratio is set to the same scale. As a result,
    // the painter still draws CrossingArrowLines in the 128 × 18 logical coordinates, on a
    // transparent background.
    QImage image(qRound(ArrowsWidth * scale), qRound(ArrowsHeight * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(ArrowColour, 2));
    for (const QLine& line : CrossingArrowLines(symbolA, symbolB))
        painter.drawLine(line);
    return image;
}

void FormulasWindow::RunExercise() {
    // The earlier exception note and solution are cleared before the next draw.
    lblAusnahme_->clear();
    solutionFrame_->hide();
    const FormulaDrawn& drawn = exercise_.Draw();
    // The applied set replaced whatever the editor had not applied.
    if (drawn.levelFileRead)
        memory_->unapplied = false;
    BeginPracticeItem(drawn.record.Formula);

    // The dialog lives on the stack and holds a reference to exercise_. Prepare must run before
    // exec so that it opens with fresh captions and empty boxes.
    FormulaAnswerDialog input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    input.Prepare();
    lblFro_->setText(drawn.question);
    fraFro_->show();
    ShowSessionStatus();
    input.exec();

    // Answer is read after exec returns, and the solution is built against what was entered.
    ShowSolution(exercise_.Solution(input.Answer()));
}

void FormulasWindow::ShowSolution(const FormulaSolution& solution) {
    firstSymbol_->setFormulaText(solution.symbol1);
    secondSymbol_->setFormulaText(solution.symbol2);
    const QString values[6] = {solution.valence1,   solution.valence2,    solution.exchanged1,
                               solution.exchanged2, solution.simplified1, solution.simplified2};
    for (int i = 0; i < 6; ++i)
        lblV_[i]->setText(values[i]);
    // arrows_ keeps the scale-1 picture for arrowsImage. The label gets a copy at the screen's
    // pixel ratio so it stays sharp.
    arrows_ = DrawArrows(solution.symbol1, solution.symbol2);
    const QImage shown = DrawArrows(solution.symbol1, solution.symbol2, devicePixelRatioF());
    crossingArrows_->setPixmap(QPixmap::fromImage(shown));
    rtfFormel_->setFormulaText(solution.formula);
    lblAusnahme_->setText(solution.exceptionNote);
    lblNumm_->setText(solution.name);
    solutionFrame_->show();
}

QStringList FormulasWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}

QString FormulasWindow::PracticeFieldName(int field) const {
    return FormulaExercise::FieldName(static_cast<FormulaField>(field));
}

void FormulasWindow::LevelDefClicked() {
    // Made only on the first opening, with this window as its parent, and kept afterwards. The
    // captions are refreshed on every opening before the modal run.
    if (editor_ == nullptr)
        editor_ = new ForLevelEditor(state(), services(), *memory_, this);
    editor_->ApplyTexts();
    editor_->exec();
}
