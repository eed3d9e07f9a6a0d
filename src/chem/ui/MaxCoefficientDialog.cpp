/*
 * Modal dialog that asks for the largest coefficient the exhaustive search may try, with "20"
 * offered at first. Its title bar carries no close button, and Escape goes through accept, so the
 * dialog always ends accepted. accept first rewrites the text within range, and MaxCoefficient
 * then turns that text into a number. Localise sets the texts in the current language and
 * recentres the dialog; the checker window calls it again before each showing.
 */
#include "chem/ui/MaxCoefficientDialog.h"

#include "app/TextTable.h"
#include "chem/EquationChecker.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

MaxCoefficientDialog::MaxCoefficientDialog(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      lblMaxCoeff_(new QLabel(this)), lblWarning_(new QLabel(this)),
      textMaxCoeff_(new QLineEdit(QStringLiteral("20"), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("FrmIterate"));
    setModal(true);
    lblMaxCoeff_->setObjectName(QStringLiteral("LblMaxCoeff"));
    lblWarning_->setObjectName(QStringLiteral("lblWarning"));
    lblWarning_->setWordWrap(true);
    textMaxCoeff_->setObjectName(QStringLiteral("TextMaxCoeff"));
    textMaxCoeff_->setAlignment(Qt::AlignRight);
    textMaxCoeff_->setMaximumWidth(60);
    lblMaxCoeff_->setBuddy(textMaxCoeff_);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblMaxCoeff_, 0, 0);
    layout->addWidget(textMaxCoeff_, 0, 1);
    layout->addWidget(okButton_, 0, 2);
    layout->addWidget(lblWarning_, 1, 0, 1, 3);
    layout->setColumnStretch(0, 1);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Sets the texts and size once, so the dialog is complete even before its first showing.
    Localise();
}

void MaxCoefficientDialog::Localise() {
    setWindowTitle(ByLanguage(state_, QStringLiteral("System nicht eindeutig lösbar"),
                              QStringLiteral("Système indéterminé"),
                              QStringLiteral("No unique solution")));
    lblMaxCoeff_->setText(ByLanguage(state_, QStringLiteral("Maximaler Koeffizient:"),
                                     QStringLiteral("Coefficient maximal\u00a0:"),
                                     QStringLiteral("Maximum coefficient:")));
    lblWarning_->setText(
        ByLanguage(state_, QStringLiteral("Die Berechnung kann sehr viel Zeit in Anspruch nehmen!"),
                   QStringLiteral("Le calcul des coefficients peut durer longtemps\u202f!"),
                   QStringLiteral("The calculation can take a long time to complete!")));
    // The field is named after its label for screen readers, in the current language.
    textMaxCoeff_->setAccessibleName(lblMaxCoeff_->text());
    setMinimumWidth(360);
    adjustSize();
    CentreOnScreen(*this);
    // Selecting all lets a typed number replace the previous one at once.
    textMaxCoeff_->setFocus();
    textMaxCoeff_->selectAll();
}

int MaxCoefficientDialog::MaxCoefficient() const {
    return MaxCoefficientValue(textMaxCoeff_->text());
}

void MaxCoefficientDialog::accept() {
    LimitValue();
    QDialog::accept();
}

// The text is rewritten only when LimitMaxCoefficientText changes it. The signal blocker keeps
// textChanged from firing for that change.
void MaxCoefficientDialog::LimitValue() {
    const QString limited = LimitMaxCoefficientText(textMaxCoeff_->text());
    if (limited != textMaxCoeff_->text()) {
        const QSignalBlocker block(textMaxCoeff_);
        textMaxCoeff_->setText(limited);
    }
}
