/*
 * Holds the parts the atom module's answer dialogs share: the box rows, the 3-by-3 grid of
 * particle, mass and charge boxes with captions, keyboard accelerators and centring on first show.
 * ParticleBoxes is the one table that sets the order for ParticleRows, ParticleGrid and
 * ParticleCaptions, so the three stay aligned. ParticleCaptions finds captions by object name, so
 * it finds them only after ParticleGrid has created them. OK reads the boxes into an AtomAnswer
 * and passes it to the subclass's Check. The judged result goes to JudgeAndClose.
 */
#include "modules/atoms/ui/AtomAnswerDialog.h"

#include "app/TextTable.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

QStringList WithMnemonics(const QStringList& captions, const QString& reserved) {
    QString taken = reserved.toLower();
    QStringList result;
    for (const QString& caption : captions) {
        QString text = caption;
        // Literal ampersands are doubled first. They then show as text and are not read as
        // accelerator marks, and '&' is no letter, so the scan skips them.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i).toLower();
            // Letters are compared in lower case, so "P" and "p" count as one. With "o" reserved,
            // "Protons" then "Particles" give "&Protons" and "P&articles".
            if (!c.isLetter() || taken.contains(c))
                continue;
            taken.append(c);
            text.insert(i, QLatin1Char('&'));
            break;
        }
        result.append(text);
    }
    return result;
}

AtomAnswerDialog::AtomAnswerDialog(AppState& state, Services& services,
                                   const AtomExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    AddOkButton([this] { JudgeAndClose(Check(Answer())); })->setMinimumWidth(96);
}

AnswerDialog::FieldRow AtomAnswerDialog::NumberRow(AtomField field, const char* name) {
    return {static_cast<int>(field), name, BoxKind::Line, 16, 8, "-0000"};
}

AnswerDialog::FieldRow AtomAnswerDialog::SymbolRow() {
    return {static_cast<int>(AtomField::Symbol), "RtfSymb", BoxKind::Formula, 14, 40, "Mmm3+"};
}

namespace {

// caption and box are object names. textRow is the row of the module text table that supplies the
// caption's words.
struct ParticleBox {
    const char* caption;
    int textRow;
    AtomField field;
    const char* box;
};
// Rows: particles, masses, charges; columns: nucleus side to atom.
constexpr ParticleBox ParticleBoxes[3][3] = {
    {{"Label2", 3, AtomField::Protons, "TxTP"},
     {"Label3", 4, AtomField::Electrons, "TxtE"},
     {"Label4", 5, AtomField::Neutrons, "TxtN"}},
    {{"Label1", 2, AtomField::MassNucleus, "TxtMK"},
     {"Label5", 6, AtomField::MassShell, "TxTMH"},
     {"Label6", 7, AtomField::MassAtom, "TxtMA"}},
    {{"Label7", 8, AtomField::ChargeNucleus, "TxtLK"},
     {"Label8", 9, AtomField::ChargeShell, "TxtLH"},
     {"Label9", 10, AtomField::ChargeAtom, "TxtLA"}},
};

} // namespace

std::vector<AnswerDialog::FieldRow> AtomAnswerDialog::ParticleRows() {
    std::vector<FieldRow> rows;
    for (const auto& line : ParticleBoxes)
        for (const ParticleBox& e : line)
            rows.push_back(NumberRow(e.field, e.box));
    return rows;
}

QList<QLabel*> AtomAnswerDialog::ParticleCaptions() const {
    QList<QLabel*> captions;
    for (const auto& line : ParticleBoxes)
        for (const ParticleBox& e : line)
            captions.append(findChild<QLabel*>(QString::fromLatin1(e.caption)));
    return captions;
}

QLabel* AtomAnswerDialog::PromptLabel() {
    auto* prompt = new QLabel(exercise_.current().prompt, this);
    prompt->setObjectName(QStringLiteral("LblFro"));
    prompt->setFrameShape(QFrame::Box);
    prompt->setWordWrap(true);
    prompt->setMargin(4);
    // Plain text, so markup characters in the prompt are shown exactly as written.
    prompt->setTextFormat(Qt::PlainText);
    return prompt;
}

QLabel* AtomAnswerDialog::Caption(const char* name, const QString& text, QWidget* buddy,
                                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy != nullptr) {
        // The buddy lets the caption's accelerator move focus to its box. The accessible name lets
        // screen readers announce the box by the caption's text.
        label->setBuddy(buddy);
        buddy->setAccessibleName(text);
    }
    return label;
}

QWidget* AtomAnswerDialog::ParticleGrid() {
    auto* parent = new QWidget(this);
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const ParticleBox& e = ParticleBoxes[r][c];
            // Each label goes in column 2c and its box in 2c+1. The mass of the atom (row 1,
            // column 2) puts its label in grid column 4 and its box in column 5.
            QWidget* box = Box(e.field);
            QLabel* label =
                Caption(e.caption, AtomText(state(), e.textRow) + PunctuationMark(state(), u':'),
                        box, parent);
            grid->addWidget(label, r, 2 * c, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, r, 2 * c + 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return parent;
}

void AtomAnswerDialog::FinishKeyboard(const QList<QLabel*>& captions, AtomField lastField) {
    QStringList texts;
    for (const QLabel* label : captions)
        texts.append(label->text());
    // "o" is reserved because it stays with the OK button.
    const QStringList marked = WithMnemonics(texts, QStringLiteral("o"));
    for (qsizetype i = 0; i < captions.size(); ++i)
        captions[i]->setText(marked[i]);
    setTabOrder(Box(lastField), okButton());
}

AtomAnswer AtomAnswerDialog::Answer() const {
    return ReadFields<AtomAnswer>();
}

void AtomAnswerDialog::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    // Centres only on the first show; later shows keep wherever the dialog was moved.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
}
