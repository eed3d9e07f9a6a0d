/*
 * Builds the modal dialog that starts a test: player name, number of exercises, four level options
 * and, when offered, the practise-mistakes box. The accessors only read the widgets back.
 * ShowLevelDialog centres the dialog and runs it. On Ok it passes the chosen level and the raw
 * texts to TestCycle::AcceptLevelDialog and then stores the practice choice; on Cancel it clears
 * LevelDialogOk.
 */
#include "ui/LevelDialog.h"
#include "app/MainRows.h"
#include "app/PracticeText.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "ui/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

class PlayerNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // A single character that fails TestCycle::IsPlayerNameCharacter rejects the whole edit, so a
    // paste containing one such character is refused entirely; an empty name is acceptable.
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (!TestCycle::IsPlayerNameCharacter(c))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

LevelDialog::LevelDialog(const AppState& state, QWidget* parent, bool offerPractice)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmNiveau"));
    setWindowTitle(MainText(state, MainRow::Test));

    auto* lblNomJoueur = new QLabel(MainText(state, MainRow::NameOfPlayer), this);
    lblNomJoueur->setObjectName(QStringLiteral("LblNomJoueur"));
    txtNomJoueur_ = new QLineEdit(this);
    txtNomJoueur_->setObjectName(QStringLiteral("TxtNomJoueur"));
    txtNomJoueur_->setMaxLength(TestCycle::PlayerNameMaxLength);
    // Commas, double quotes and characters the Options file cannot store
    // would not come back as typed, so they cannot be typed or pasted.
    txtNomJoueur_->setValidator(new PlayerNameValidator(txtNomJoueur_));
    // The stored name is cut to the same maximum length that the field allows.
    txtNomJoueur_->setText(state.PlayerName.left(TestCycle::PlayerNameMaxLength));
    lblNomJoueur->setBuddy(txtNomJoueur_);
    txtNomJoueur_->setAccessibleName(MainText(state, MainRow::NameOfPlayer));

    auto* lblNbex = new QLabel(MainText(state, MainRow::NumberOfExercises), this);
    lblNbex->setObjectName(QStringLiteral("LblNbex"));
    txtNbexo_ = new QLineEdit(this);
    txtNbexo_->setObjectName(QStringLiteral("TxtNbexo"));
    txtNbexo_->setMaxLength(TestCycle::ExerciseTotalMaxLength);
    // The count is shown as text and is not checked here; AcceptLevelDialog receives exactly what
    // is typed.
    txtNbexo_->setText(QString::number(state.ExerciseTotal));
    txtNbexo_->setMaximumWidth(48);
    lblNbex->setBuddy(txtNbexo_);
    txtNbexo_->setAccessibleName(MainText(state, MainRow::NumberOfExercises));

    auto* entries = new QFormLayout;
    entries->addRow(lblNomJoueur, txtNomJoueur_);
    entries->addRow(lblNbex, txtNbexo_);

    auto* fraNiveau = new QGroupBox(MainText(state, MainRow::Level), this);
    fraNiveau->setObjectName(QStringLiteral("FraNiveau"));
    auto* group = new QButtonGroup(this);
    auto* levels = new QVBoxLayout(fraNiveau);
    const char* names[4] = {"OptFacile", "OptMoyen", "OptDur", "OptMax"};
    for (int i = 0; i < 4; ++i) {
        // The first three captions come from the application texts; the fourth level has the fixed
        // caption max!.
        const QString caption = i < 3 ? MainText(state, i) : QStringLiteral("max!");
        options_[i] = new QRadioButton(caption, fraNiveau);
        options_[i]->setObjectName(QString::fromLatin1(names[i]));
        group->addButton(options_[i], i);
        levels->addWidget(options_[i]);
    }
    // A stored LevelIndex outside 0..3 selects the first level, so one option starts checked.
    if (state.LevelIndex >= 0 && state.LevelIndex <= 3)
        options_[state.LevelIndex]->setChecked(true);
    else
        options_[0]->setChecked(true);
    // Tab reaches the chosen level only; the arrow keys choose among them,
    // as in any group of option buttons.
    const auto tabToChosen = [this] {
        for (QRadioButton* option : options_)
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    tabToChosen();
    // Runs again on every toggle, so the focus policies follow the checked option.
    connect(group, &QButtonGroup::idToggled, this, tabToChosen);

    if (offerPractice) {
        const QString caption = PracticeText::Text(state.LangIndex, PracticeText::PractiseMistakes);
        practice_ = new QCheckBox(caption, this);
        practice_->setObjectName(QStringLiteral("ChkPractice"));
        // The accessible name drops the & mnemonic marker so that it is not read aloud.
        practice_->setAccessibleName(QString(caption).remove(u'&'));
        practice_->setChecked(state.PractiseMistakes);
    }

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(MainText(state, MainRow::Cancel), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(entries);
    layout->addSpacing(6);
    layout->addWidget(fraNiveau);
    if (practice_ != nullptr)
        layout->addWidget(practice_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The layout fixes the dialog at its size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(300);

    txtNomJoueur_->setFocus();
    // Focus starts in the name field with all of it selected, so typing replaces the previous
    // player's name.
    txtNomJoueur_->selectAll();
}

int LevelDialog::selectedLevel() const {
    for (int i = 0; i < 4; ++i) {
        if (options_[i]->isChecked())
            return i;
    }
    // With no option checked, the first level is reported.
    return 0;
}

bool LevelDialog::practiseMistakes() const {
    // False when the dialog was built without the practice box.
    return practice_ != nullptr && practice_->isChecked();
}

QString LevelDialog::nameText() const {
    return txtNomJoueur_->text();
}

QString LevelDialog::exercisesText() const {
    return txtNbexo_->text();
}

void ShowLevelDialog(AppState& state, QWidget* parent, bool offerPractice) {
    LevelDialog dialog(state, parent, offerPractice);
    CentreOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted) {
        TestCycle::AcceptLevelDialog(state, dialog.selectedLevel(), dialog.nameText(),
                                     dialog.exercisesText());
        state.PractiseMistakes = dialog.practiseMistakes();
    } else
        state.LevelDialogOk = false;
}
