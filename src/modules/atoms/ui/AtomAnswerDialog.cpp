#include "modules/atoms/ui/AtomAnswerDialog.h"

#include "app/TextTable.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QStringList WithMnemonics(const QStringList& captions, const QString& reserved) {
    QString taken = reserved.toLower();
    QStringList result;
    for (const QString& caption : captions) {
        QString text = caption;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i).toLower();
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

QLineEdit* AtomAnswerDialog::NumberBox(AtomField field, const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(8);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("-0000")) + 16);
    Register(field, box);
    return box;
}

void AtomAnswerDialog::Register(AtomField field, QWidget* box) {
    AnswerDialog::Register(static_cast<int>(field), box);
}

RichTextBox* AtomAnswerDialog::RichBox(AtomField field, const char* name, QWidget* parent) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    Register(field, box);
    return box;
}

QLabel* AtomAnswerDialog::Caption(const char* name, const QString& text, QWidget* buddy,
                                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy != nullptr) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(text);
    }
    return label;
}

void AtomAnswerDialog::AddParticleBoxes(QGridLayout* grid, int row, QWidget* parent) {
    struct Entry {
        const char* label;
        int textRow;
        AtomField field;
        const char* box;
    };
    // Rows: particles, masses, charges; columns: nucleus side to atom.
    static constexpr Entry entries[3][3] = {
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
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Entry& e = entries[r][c];
            QLineEdit* box = NumberBox(e.field, e.box, parent);
            QLabel* label =
                Caption(e.label, AtomText(state(), e.textRow) + PunctuationMark(state(), u':'), box,
                        parent);
            grid->addWidget(label, row + r, 2 * c, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, row + r, 2 * c + 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void AtomAnswerDialog::FinishKeyboard(const QList<QLabel*>& captions,
                                      const QList<QWidget*>& tabOrder) {
    QStringList texts;
    for (const QLabel* label : captions)
        texts.append(label->text());
    const QStringList marked = WithMnemonics(texts, QStringLiteral("o"));
    for (qsizetype i = 0; i < captions.size(); ++i)
        captions[i]->setText(marked[i]);
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    if (!tabOrder.isEmpty())
        setTabOrder(tabOrder.back(), okButton());
}

AtomAnswer AtomAnswerDialog::Answer() const {
    AtomAnswer answer;
    for (int f = 0; f < AtomFieldCount; ++f) {
        const QWidget* box = FieldBox(f);
        if (const auto* line = qobject_cast<const QLineEdit*>(box))
            answer.boxes[static_cast<std::size_t>(f)] = line->text();
        else if (const auto* rich = qobject_cast<const RichTextBox*>(box))
            answer.boxes[static_cast<std::size_t>(f)] = rich->plainText();
    }
    return answer;
}

void AtomAnswerDialog::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
}
