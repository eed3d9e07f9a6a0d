/*
 * Builds the dialog of the formula step: two shaded panels with headings, and one name label with
 * a formula box for each reagent and product, at most four per side. The constructor creates the
 * widgets and declares the fields. LayoutFormulaInput must then run: it places them from the
 * exercise's FormulaDialogLayout, converting form units to pixels, and sizes and positions the
 * dialog. OK reads every box in formula order and passes the exercise's judged items to
 * JudgeAndClose.
 */
#include "modules/equations/ui/EquationFormulasDialog.h"
#include "chem/EquationRows.h"

#include "chem/EquationData.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

namespace {

// A short name for the form-unit-to-pixel conversion used by every geometry call below.
int Px(int twips) {
    return TwipsToPixels(twips);
}

// A monospaced label font no wider than the layout's 105 form units (7
// pixels) per character.
QFont LabelFont() {
    // The point size steps down by 0.5 from 10 until an 'M' fits. If none fits, the loop ends
    // having set 6 points, and that size is kept.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    const double limit = Px(FormulaDialogLayout::CharWidth);
    for (double points = 10.0; points >= 6.0; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(u'M') <= limit)
            break;
    }
    return font;
}

// A shadow is filled with the palette's dark colour and has no border; a panel uses the midlight
// colour with a plain box border.
QFrame* Shape(QWidget* parent, const QString& name, bool shadow) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, shadow ? p.color(QPalette::Dark) : p.color(QPalette::Midlight));
    shape->setPalette(p);
    if (!shadow)
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    return shape;
}

} // namespace

EquationFormulasDialog::EquationFormulasDialog(AppState& state, Services& services,
                                               const SetupExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmEqnInputFrm"));
    const TextTable& texts = EquationData::Texts();
    setWindowTitle(texts.text(state, EquationRow::FormulasOfThe));

    // Each shadow is created before its panel, so as the later sibling the panel is stacked above
    // it.
    reagentsShadow_ = Shape(this, QStringLiteral("Shape1g"), true);
    reagentsPanel_ = Shape(this, QStringLiteral("Shape1w"), false);
    productsShadow_ = Shape(this, QStringLiteral("Shape2g"), true);
    productsPanel_ = Shape(this, QStringLiteral("Shape2w"), false);

    QFont headingFont = font();
    headingFont.setBold(true);
    reagentsHeading_ = new QLabel(texts.text(state, EquationRow::Reactants), this);
    reagentsHeading_->setObjectName(QStringLiteral("Label1"));
    reagentsHeading_->setFont(headingFont);
    productsHeading_ = new QLabel(texts.text(state, EquationRow::Products), this);
    productsHeading_->setObjectName(QStringLiteral("Label2"));
    productsHeading_->setFont(headingFont);

    // One row of a name and its formula box for each reagent and product.
    const ParsedEquation& eq = exercise.equation();
    // Rows per side are capped at MaxRows, matching the clamp in the layout.
    const int reagents = std::min(eq.ReactantCount, int{FormulaDialogLayout::MaxRows});
    const int products = std::min(eq.ProductCount, int{FormulaDialogLayout::MaxRows});
    // Fields are numbered by formula index. Product rows start at ReactantCount, the index that
    // Box uses below for the first product.
    const FieldRow formula{.field = 0,
                           .objectName = "RtfE",
                           .kind = BoxKind::Formula,
                           .width = Px(FormulaDialogLayout::FormulaBoxWidth)};
    std::vector<FieldRow> rows;
    RepeatRow(rows, formula, reagents);
    FieldRow productFormula = formula;
    productFormula.field = eq.ReactantCount;
    productFormula.objectName = "RtfP";
    RepeatRow(rows, productFormula, products);
    DeclareFields(rows);

    const QFont labelFont = LabelFont();
    // Scroll bars are turned off because each box is a single row of fixed height.
    auto name = [&](const QString& objectName, RichTextBox* box) {
        auto* label = new QLabel(this);
        label->setObjectName(objectName);
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setBuddy(box);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Digits become subscripts as they are typed; the caret stays at the
        // end of the formula.
        connect(box, &RichTextBox::edited, box, [box] { box->moveCursor(QTextCursor::End); });
        return label;
    };
    for (int i = 0; i < reagents; ++i)
        reagentNames_.push_back(name(QStringLiteral("LblE%1").arg(i), Box(i)));
    for (int i = 0; i < products; ++i)
        productNames_.push_back(name(QStringLiteral("LblP%1").arg(i), Box(eq.ReactantCount + i)));

    AddOkButton([this] { OkClicked(); });
    // Tab goes from the last formula box to OK; with no rows the default tab order stays.
    if (!rows.empty())
        setTabOrder(FieldBox(rows.back().field), okButton());
}

// Label texts and all geometry are set here from the exercise's current names and layout; the
// number of rows was fixed when the dialog was constructed.
void EquationFormulasDialog::LayoutFormulaInput(int top) {
    const FormulaDialogLayout l = exercise_.FormulaLayout();
    const QStringList reagents = exercise_.ReagentLabels();
    const QStringList products = exercise_.ProductLabels();
    const int rowHeight = Px(FormulaDialogLayout::RowHeight);

    reagentsPanel_->setGeometry(Px(FormulaDialogLayout::BoxLeft), Px(FormulaDialogLayout::BoxTop),
                                Px(l.leftBoxWidth), Px(l.boxHeight));
    productsPanel_->setGeometry(Px(l.rightBoxLeft), Px(FormulaDialogLayout::BoxTop),
                                Px(l.rightBoxWidth), Px(l.boxHeight));
    // Each shadow is its panel moved 3 pixels right and down.
    reagentsShadow_->setGeometry(reagentsPanel_->geometry().translated(3, 3));
    productsShadow_->setGeometry(productsPanel_->geometry().translated(3, 3));
    // A heading starts 105 units inside its panel and is 210 units narrower than it.
    reagentsHeading_->setGeometry(Px(l.label1Left), Px(FormulaDialogLayout::HeadingTop),
                                  Px(l.leftBoxWidth) - Px(210),
                                  Px(FormulaDialogLayout::HeadingHeight));
    productsHeading_->setGeometry(Px(l.label2Left), Px(FormulaDialogLayout::HeadingTop),
                                  Px(l.rightBoxWidth) - Px(210),
                                  Px(FormulaDialogLayout::HeadingHeight));

    // Row i of a side: its name, and its box after it.
    auto placeRow = [&](QLabel* label, int field, int i, const QString& name, int labelLeft,
                        int labelWidth, int boxLeft) {
        const int y = Px(FormulaDialogLayout::RowTop(i));
        label->setText(name);
        label->setGeometry(Px(labelLeft), y, Px(labelWidth), rowHeight);
        RichTextBox* box = Box(field);
        // Only the position and height are set; the box keeps the width it already has.
        box->setGeometry(Px(boxLeft), y, box->width(), rowHeight);
        box->setAccessibleName(name);
    };
    // Product boxes are fields ReactantCount + i, while their rows on the right side count from 0.
    const int reactants = exercise_.equation().ReactantCount;
    for (int i = 0; i < static_cast<int>(reagentNames_.size()); ++i)
        placeRow(reagentNames_[static_cast<std::size_t>(i)], i, i, reagents.at(i),
                 l.reagentLabelLeft, l.reagentLabelWidth, l.reagentBoxLeft);
    for (int i = 0; i < static_cast<int>(productNames_.size()); ++i)
        placeRow(productNames_[static_cast<std::size_t>(i)], reactants + i, i, products.at(i),
                 l.productLabelLeft, l.productLabelWidth, l.productBoxLeft);

    okButton()->setGeometry(Px(l.okLeft), Px(l.okTop), Px(FormulaDialogLayout::OkWidth),
                            Px(FormulaDialogLayout::OkHeight));
    setFixedSize(Px(l.dialogWidth), Px(l.dialogHeight));

    // Falls back to the primary screen, then to a 1024x768 area, when no screen is known.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // top is clamped to keep the dialog 30 pixels above the bottom of the area, but never above
    // its top. With area 0..767 and height 300, a top of 600 becomes 437.
    const int y = std::clamp(top, area.top(), std::max(area.top(), area.bottom() - height() - 30));
    // The dialog is centred horizontally in the area.
    move(area.left() + (area.width() - width()) / 2, y);
    // Focus starts in the first reagent box when there is one.
    if (!reagentNames_.empty())
        Box(0)->setFocus();
}

// Every field of this dialog was declared as a formula box and is returned as a RichTextBox.
RichTextBox* EquationFormulasDialog::Box(int formula) const {
    return static_cast<RichTextBox*>(FieldBox(formula));
}

// One string per formula in formula order, reactants first, as CheckFormulas expects.
QStringList EquationFormulasDialog::Typed() const {
    return ReadFieldList(exercise_.equation().FormulaCount());
}

void EquationFormulasDialog::OkClicked() {
    JudgeAndClose(exercise_.CheckFormulas(Typed()));
}
