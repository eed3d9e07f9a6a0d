/*
 * Builds and fills the interpretation panel. The constructor creates Lewis pictures, charge
 * labels, arrows, factors, comment labels, coefficients and lattice texts, and lays them out in
 * three parts: a grid with the two half-equations, a row with the global equation, then the
 * lattice comments and the ionic formula. Show copies eight pictures from the judged
 * electron-exchange dialog and hands the texts to ShowTexts, which sets every label from one
 * InterpretationSolution. Clear empties the pictures and shows a default-constructed solution.
 * OfferLongest only measures texts and never changes the panel, so a caller can gather the widest
 * text of each slot over many solutions.
 */
#include "modules/ions/ui/InterpretationPanel.h"
#include "app/MainRows.h"

#include "app/FormulaRichText.h"
#include "app/TextTable.h"
#include "modules/ions/ui/ElectronExchangeDialog.h"
#include "modules/ions/ui/IonDialogParts.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/RichTextBox.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Joins the name and the index with an underscore: Indexed("Pic1", 3) gives "Pic1_3".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// A named label that wraps, for the comment texts, whose length varies from one solution to the
// next.
QLabel* Comment(const char* name, QWidget* parent) {
    QLabel* label = IonLabel(name, parent);
    label->setWordWrap(true);
    return label;
}

// A sunken vertical rule that keeps its room when hidden, so hiding a factor together with its
// line does not shift the comment column.
QFrame* VerticalLine(const char* name, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    QSizePolicy policy = line->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
    return line;
}

} // namespace

InterpretationPanel::InterpretationPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InterpretationPanel"));
    // A bare Lewis box, stored at slot i of pictures_ and named "Pic1_i".
    auto plain = [this](int i) {
        pictures_[i] = IonPicture::LewisBox(this);
        pictures_[i]->setObjectName(Indexed("Pic1", i));
        return pictures_[i];
    };
    // The charge label is created without a name and renamed afterwards. The picture goes into
    // pictures_[i], the label into the slot passed by reference, and the container widget is
    // returned for the layout.
    auto charged = [this](int i, QLabel*& charge, const QString& chargeName) {
        const ChargedPicture p = MakeChargedPicture(Indexed("Pic1", i), "", this);
        p.charge->setObjectName(chargeName);
        pictures_[i] = p.picture;
        charge = p.charge;
        return p.widget;
    };
    // Courier New at 10 pt; the coefficient labels use it too.
    auto arrow = [this](const char* name) {
        QLabel* label = IonLabel(name, this);
        label->setFont(FixedFont(10));
        return label;
    };
    // A bold label that keeps its room when hidden, for the same reason as VerticalLine.
    auto factor = [this](const char* name) {
        QLabel* label = IonLabel(name, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        return label;
    };

    // Slots 3 to 6 hold the half-equations (3 metal atom, 4 cation, 5 non-metal atom, 6 anion) and
    // slots 7 to 10 the global equation. Slots 0 to 2 are never assigned and stay null from the
    // array's value initialisation.
    QWidget* metalAtom = plain(3);
    metalArrow_ = arrow("Lbltgl1");
    QWidget* cation = charged(4, cationCharge_[0], Indexed("LbltGl1L", 0));
    metalFactorLine_ = VerticalLine("Line1", this);
    metalFactor_ = factor("LblMfact");
    QWidget* nonMetalAtom = plain(5);
    nonMetalArrow_ = arrow("Lbltgl2");
    QWidget* anion = charged(6, anionCharge_[0], Indexed("LbltGl2L", 0));
    nonMetalFactorLine_ = VerticalLine("Line2", this);
    nonMetalFactor_ = factor("LblNMfact");
    static constexpr const char* MetalNames[3] = {"LblMCom", "LblMCom1", "LblMCom2"};
    static constexpr const char* NonMetalNames[3] = {"LBlNMCom", "LblNMCom1", "LblNMcom2"};
    for (int i = 0; i < 3; ++i) {
        metalComments_[i] = Comment(MetalNames[i], this);
        nonMetalComments_[i] = Comment(NonMetalNames[i], this);
    }

    static constexpr const char* CoefficientNames[4] = {"LblK1", "LblK2", "LblK3", "LbLk4"};
    for (int i = 0; i < 4; ++i)
        coefficients_[i] = arrow(CoefficientNames[i]);
    QWidget* atoms1 = plain(7);
    QWidget* atoms2 = plain(8);
    // The second entry of cationCharge_ and of anionCharge_ belongs to the global equation; the
    // first belongs to the half-equations.
    QWidget* cations = charged(9, cationCharge_[1], Indexed("LbltGl1L", 1));
    QWidget* anions = charged(10, anionCharge_[1], Indexed("LbltGl2L", 1));
    auto sign = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setFont(FixedFont(10));
        return label;
    };

    static constexpr const char* LatticeNames[4] = {"Lblgitter", "Lblgitter1", "Lblgitter2",
                                                    "Lblgitter3"};
    for (int i = 0; i < 4; ++i)
        lattice_[i] = Comment(LatticeNames[i], this);
    ionicFormulaCaption_ = IonLabel("Label36", this);
    ionicFormula_ = new RichTextBox(this);
    ionicFormula_->setObjectName(QStringLiteral("RtfFheitM"));
    ionicFormula_->setReadOnly(true);
    ionicFormula_->setFocusPolicy(Qt::NoFocus);
    ionicFormula_->setFixedWidth(220);

    // Half-equations on the left, what they mean on the right.
    auto* halves = new QGridLayout;
    halves->setHorizontalSpacing(8);
    halves->setVerticalSpacing(4);
    // Both halves are described by one table of references, so the loop places them alike;
    // comments refers to the member array itself, not to a copy.
    const struct {
        QWidget* atom;
        QLabel* arrow;
        QWidget* ion;
        QFrame* line;
        QLabel* factor;
        std::array<QLabel*, 3>& comments;
    } rows[2] = {{metalAtom, metalArrow_, cation, metalFactorLine_, metalFactor_, metalComments_},
                 {nonMetalAtom, nonMetalArrow_, anion, nonMetalFactorLine_, nonMetalFactor_,
                  nonMetalComments_}};
    for (int r = 0; r < 2; ++r) {
        // Each half takes three grid rows (0 to 2 metal, 3 to 5 non-metal). Atom, arrow, ion, line
        // and factor span all three rows, and each comment takes one row in column 6.
        const int row = 3 * r;
        halves->addWidget(rows[r].atom, row, 0, 3, 1, Qt::AlignVCenter);
        halves->addWidget(rows[r].arrow, row, 1, 3, 1, Qt::AlignVCenter);
        halves->addWidget(rows[r].ion, row, 2, 3, 1, Qt::AlignVCenter);
        halves->addWidget(rows[r].line, row, 3, 3, 1);
        halves->addWidget(rows[r].factor, row, 4, 3, 1, Qt::AlignVCenter);
        for (int i = 0; i < 3; ++i)
            halves->addWidget(rows[r].comments[i], row + i, 6);
    }
    // Column 5 holds no widget and serves as a 16-pixel gap between the factor and the comments;
    // column 6 takes all the extra width.
    halves->setColumnMinimumWidth(4, 28);
    halves->setColumnMinimumWidth(5, 16);
    halves->setColumnStretch(6, 1);

    auto* global = new QHBoxLayout;
    global->setSpacing(4);
    global->addWidget(coefficients_[0]);
    // The pictures align with the bottom of the row, so pictures of different heights sit on one
    // line.
    global->addWidget(atoms1, 0, Qt::AlignBottom);
    global->addWidget(sign(QStringLiteral("+")));
    global->addWidget(coefficients_[1]);
    global->addWidget(atoms2, 0, Qt::AlignBottom);
    global->addWidget(sign(QStringLiteral("-->")));
    global->addWidget(coefficients_[2]);
    global->addWidget(cations, 0, Qt::AlignBottom);
    global->addWidget(sign(QStringLiteral("+")));
    global->addWidget(coefficients_[3]);
    global->addWidget(anions, 0, Qt::AlignBottom);
    // The trailing stretch keeps the equation at the left edge.
    global->addStretch(1);

    auto* formula = new QHBoxLayout;
    formula->addWidget(ionicFormulaCaption_);
    formula->addWidget(ionicFormula_);
    formula->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(halves);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addLayout(global);
    for (QLabel* l : lattice_)
        layout->addWidget(l);
    layout->addLayout(formula);
    layout->addStretch(1);
}

// Only the ionic-formula caption depends on the state's texts; every other label is set by
// ShowTexts.
void InterpretationPanel::SetCaptions(const AppState& state) {
    ionicFormulaCaption_->setText(MainText(state, MainRow::IonicFormula));
}

// Each dialog picture appears twice, once in a half-equation and once in the global equation: 0
// goes to slots 3 and 7, 2 to 4 and 9, 1 to 5 and 8, and 3 to 6 and 10. ShowPictureOf copies kind,
// counts and symbol, so each copy redraws on its own.
void InterpretationPanel::Show(const InterpretationSolution& s,
                               const ElectronExchangeDialog& dialog) {
    // The atoms and ions as the dialog shows them once corrected.
    pictures_[3]->ShowPictureOf(dialog.Picture(0));
    pictures_[7]->ShowPictureOf(dialog.Picture(0));
    pictures_[4]->ShowPictureOf(dialog.Picture(2));
    pictures_[9]->ShowPictureOf(dialog.Picture(2));
    pictures_[5]->ShowPictureOf(dialog.Picture(1));
    pictures_[8]->ShowPictureOf(dialog.Picture(1));
    pictures_[6]->ShowPictureOf(dialog.Picture(3));
    pictures_[10]->ShowPictureOf(dialog.Picture(3));
    ShowTexts(s);
}

void InterpretationPanel::ShowTexts(const InterpretationSolution& s) {
    ionicFormula_->setRichText(FormulaToRtf(s.ionicFormula));
    metalArrow_->setText(s.metalArrow);
    nonMetalArrow_->setText(s.nonMetalArrow);
    for (int i = 0; i < 2; ++i) {
        // Both charge labels of a kind get the same text, so the half-equation and the global
        // equation always agree.
        cationCharge_[i]->setText(s.cationChargeLabel);
        anionCharge_[i]->setText(s.anionChargeLabel);
    }
    for (int i = 0; i < 4; ++i)
        coefficients_[i]->setText(s.coefficients.at(i));
    metalFactor_->setText(s.metalFactor);
    // The factor and its rule appear and disappear together; because both keep their room, the
    // layout does not move.
    metalFactor_->setVisible(s.metalFactorShown);
    metalFactorLine_->setVisible(s.metalFactorShown);
    nonMetalFactor_->setText(s.nonMetalFactor);
    nonMetalFactor_->setVisible(s.nonMetalFactorShown);
    nonMetalFactorLine_->setVisible(s.nonMetalFactorShown);
    for (int i = 0; i < 3; ++i) {
        metalComments_[i]->setText(s.metalComments.at(i));
        nonMetalComments_[i]->setText(s.nonMetalComments.at(i));
    }
    for (int i = 0; i < 4; ++i)
        lattice_[i]->setText(s.latticeComments.at(i));
}

// The null check skips slots 0 to 2. ShowTexts then writes the default-constructed solution's
// values into every label, including the factors' visibility.
void InterpretationPanel::Clear() {
    for (IonPicture* picture : pictures_)
        if (picture != nullptr)
            picture->Clear();
    ShowTexts(InterpretationSolution{});
}

// Each text is measured in the font of the label that will show it; on a tie the text already held
// stays. Example: the coefficient labels use fixed-width Courier, so "10" is twice as wide as "2"
// and replaces it.
void InterpretationPanel::OfferLongest(const InterpretationSolution& s,
                                       InterpretationSolution& widest) const {
    const auto keep = [](const QLabel* label, const QString& text, QString& kept) {
        const QFontMetrics metrics(label->font());
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(kept))
            kept = text;
    };
    // The ionic formula is measured with its caption's font, not with the rich-text box that shows
    // it.
    keep(ionicFormulaCaption_, s.ionicFormula, widest.ionicFormula);
    keep(metalArrow_, s.metalArrow, widest.metalArrow);
    keep(nonMetalArrow_, s.nonMetalArrow, widest.nonMetalArrow);
    keep(cationCharge_[0], s.cationChargeLabel, widest.cationChargeLabel);
    keep(anionCharge_[0], s.anionChargeLabel, widest.anionChargeLabel);
    for (int i = 0; i < 4; ++i)
        keep(coefficients_[i], s.coefficients.at(i), widest.coefficients.at(i));
    keep(metalFactor_, s.metalFactor, widest.metalFactor);
    keep(nonMetalFactor_, s.nonMetalFactor, widest.nonMetalFactor);
    // A factor counts as shown in widest as soon as any offered solution shows it, so the measure
    // reserves its room.
    widest.metalFactorShown = widest.metalFactorShown || s.metalFactorShown;
    widest.nonMetalFactorShown = widest.nonMetalFactorShown || s.nonMetalFactorShown;
    for (int i = 0; i < 3; ++i) {
        keep(metalComments_[i], s.metalComments.at(i), widest.metalComments.at(i));
        keep(nonMetalComments_[i], s.nonMetalComments.at(i), widest.nonMetalComments.at(i));
    }
    for (int i = 0; i < 4; ++i)
        keep(lattice_[i], s.latticeComments.at(i), widest.latticeComments.at(i));
}
