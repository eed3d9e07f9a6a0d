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

int Px(int twips) {
    return TwipsToPixels(twips);
}

// A monospaced label font no wider than the layout's 105 form units (7
// pixels) per character.
QFont LabelFont() {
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

    const QFont labelFont = LabelFont();
    for (int i = 0; i < FormulaDialogLayout::MaxRows; ++i) {
        const auto n = static_cast<size_t>(i);
        lblE_.at(n) = new QLabel(this);
        lblE_.at(n)->setObjectName(QStringLiteral("LblE%1").arg(i));
        lblP_.at(n) = new QLabel(this);
        lblP_.at(n)->setObjectName(QStringLiteral("LblP%1").arg(i));
        rtfE_.at(n) = new RichTextBox(this);
        rtfE_.at(n)->setObjectName(QStringLiteral("RtfE%1").arg(i));
        rtfP_.at(n) = new RichTextBox(this);
        rtfP_.at(n)->setObjectName(QStringLiteral("RtfP%1").arg(i));
        for (QLabel* label : {lblE_.at(n), lblP_.at(n)}) {
            label->setFont(labelFont);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (RichTextBox* box : {rtfE_.at(n), rtfP_.at(n)}) {
            box->setRendering(RichTextBox::Rendering::Formula);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Digits become subscripts as they are typed; the caret stays at
            // the end of the formula.
            connect(box, &RichTextBox::edited, box, [box] { box->moveCursor(QTextCursor::End); });
        }
        lblE_.at(n)->setBuddy(rtfE_.at(n));
        lblP_.at(n)->setBuddy(rtfP_.at(n));
    }

    AddOkButton([this] { OkClicked(); });
}

void EquationFormulasDialog::LayoutFormulaInput(int top) {
    const FormulaDialogLayout l = exercise_.FormulaLayout();
    const QStringList reagents = exercise_.ReagentLabels();
    const QStringList products = exercise_.ProductLabels();
    const int rowHeight = Px(FormulaDialogLayout::RowHeight);
    const int boxWidth = Px(FormulaDialogLayout::FormulaBoxWidth);

    reagentsPanel_->setGeometry(Px(FormulaDialogLayout::BoxLeft), Px(FormulaDialogLayout::BoxTop),
                                Px(l.leftBoxWidth), Px(l.boxHeight));
    productsPanel_->setGeometry(Px(l.rightBoxLeft), Px(FormulaDialogLayout::BoxTop),
                                Px(l.rightBoxWidth), Px(l.boxHeight));
    reagentsShadow_->setGeometry(reagentsPanel_->geometry().translated(3, 3));
    productsShadow_->setGeometry(productsPanel_->geometry().translated(3, 3));
    reagentsHeading_->setGeometry(Px(l.label1Left), Px(FormulaDialogLayout::HeadingTop),
                                  Px(l.leftBoxWidth) - Px(210),
                                  Px(FormulaDialogLayout::HeadingHeight));
    productsHeading_->setGeometry(Px(l.label2Left), Px(FormulaDialogLayout::HeadingTop),
                                  Px(l.rightBoxWidth) - Px(210),
                                  Px(FormulaDialogLayout::HeadingHeight));

    QWidget* previous = nullptr;
    auto chain = [&](QWidget* next) {
        if (previous != nullptr)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 0; i < FormulaDialogLayout::MaxRows; ++i) {
        const auto n = static_cast<size_t>(i);
        const int y = Px(FormulaDialogLayout::RowTop(i));
        const bool reagent = i < l.reagentRows;
        lblE_.at(n)->setVisible(reagent);
        rtfE_.at(n)->setVisible(reagent);
        lblE_.at(n)->setText(reagent ? reagents.at(i) : QString());
        lblE_.at(n)->setGeometry(Px(l.reagentLabelLeft), y, Px(l.reagentLabelWidth), rowHeight);
        rtfE_.at(n)->setGeometry(Px(l.reagentBoxLeft), y, boxWidth, rowHeight);
        rtfE_.at(n)->setAccessibleName(reagent ? reagents.at(i) : QString());
        const bool product = i < l.productRows;
        lblP_.at(n)->setVisible(product);
        rtfP_.at(n)->setVisible(product);
        lblP_.at(n)->setText(product ? products.at(i) : QString());
        lblP_.at(n)->setGeometry(Px(l.productLabelLeft), y, Px(l.productLabelWidth), rowHeight);
        rtfP_.at(n)->setGeometry(Px(l.productBoxLeft), y, boxWidth, rowHeight);
        rtfP_.at(n)->setAccessibleName(product ? products.at(i) : QString());
    }
    for (int i = 0; i < l.reagentRows; ++i)
        chain(rtfE_.at(static_cast<size_t>(i)));
    for (int i = 0; i < l.productRows; ++i)
        chain(rtfP_.at(static_cast<size_t>(i)));
    chain(okButton());
    ClearFields();
    for (int k = 0; k < exercise_.equation().FormulaCount(); ++k)
        if (RichTextBox* box = BoxOf(k))
            Register(k, box);

    okButton()->setGeometry(Px(l.okLeft), Px(l.okTop), Px(FormulaDialogLayout::OkWidth),
                            Px(FormulaDialogLayout::OkHeight));
    setFixedSize(Px(l.dialogWidth), Px(l.dialogHeight));

    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int y = std::clamp(top, area.top(), std::max(area.top(), area.bottom() - height() - 30));
    move(area.left() + (area.width() - width()) / 2, y);
    if (l.reagentRows > 0)
        rtfE_.at(0)->setFocus();
}

RichTextBox* EquationFormulasDialog::BoxOf(int formula) const {
    const int reactants = exercise_.equation().ReactantCount;
    if (formula < 0 || formula >= exercise_.equation().FormulaCount())
        return nullptr;
    const int row = formula < reactants ? formula : formula - reactants;
    if (row >= FormulaDialogLayout::MaxRows)
        return nullptr;
    return formula < reactants ? rtfE_.at(static_cast<size_t>(row))
                               : rtfP_.at(static_cast<size_t>(row));
}

QStringList EquationFormulasDialog::Typed() const {
    QStringList typed;
    for (int k = 0; k < exercise_.equation().FormulaCount(); ++k) {
        const RichTextBox* box = BoxOf(k);
        typed.append(box != nullptr ? box->plainText() : QString());
    }
    return typed;
}

void EquationFormulasDialog::OkClicked() {
    JudgeAndClose(exercise_.CheckFormulas(Typed()));
}
