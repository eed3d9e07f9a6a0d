#pragma once

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <string>

namespace accessible_inputs {

// The visible, enabled controls that take the keyboard focus, without the
// parts of a compound control (the viewport of a text box), which the
// control itself names.
inline QList<QWidget*> TabStops(QWidget* root) {
    QList<QWidget*> stops;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (w->focusProxy() != nullptr)
            continue;
        stops << w;
    }
    return stops;
}

inline QString NameOf(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face == nullptr ? QString() : face->text(QAccessible::Name).trimmed();
}

inline QString Label(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

} // namespace accessible_inputs

// What a screen reader says on reaching each control a pupil can tab to:
// the objectNames of the visible, enabled controls that take the keyboard
// focus but whose accessible name (own, from a buddy label or from the
// caption) is empty. An empty list means every stop of the tab chain is
// announced by what it asks. Joined with ", " so a failure names them.
inline std::string UnnamedInputs(QWidget* root) {
    QStringList unnamed;
    for (QWidget* w : accessible_inputs::TabStops(root))
        if (accessible_inputs::NameOf(w).isEmpty())
            unnamed << accessible_inputs::Label(w);
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

// The tab stops whose accessible name another tab stop has as well: a
// screen reader could not tell them apart. "name: objectName objectName"
// per shared name, joined with "; "; empty when every name is its own.
inline std::string SharedNames(QWidget* root) {
    QMap<QString, QStringList> byName;
    for (QWidget* w : accessible_inputs::TabStops(root)) {
        const QString name = accessible_inputs::NameOf(w);
        if (!name.isEmpty())
            byName[name] << accessible_inputs::Label(w);
    }
    QStringList shared;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
    return shared.join(QStringLiteral("; ")).toStdString();
}

// What a screen reader can hear of a dialog besides what the screen shows:
// the accessible names and descriptions given to its controls and pictures,
// as "objectName: text". Taken before the pupil answers.
inline QStringList GivenAccessibleTexts(QWidget* root) {
    QStringList texts;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->accessibleName().isEmpty())
            texts << accessible_inputs::Label(w) + QStringLiteral(": ") + w->accessibleName();
        if (!w->accessibleDescription().isEmpty())
            texts << accessible_inputs::Label(w) + QStringLiteral(" [description]: ") +
                         w->accessibleDescription();
    }
    return texts;
}

// The answers a judged dialog shows once it has corrected every field: the
// text of each input box and what each counter reads out.
inline QStringList ShownAnswers(QWidget* root) {
    QStringList answers;
    const auto add = [&answers](const QString& text) {
        if (!text.trimmed().isEmpty())
            answers << text.trimmed();
    };
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        add(box->text());
    for (QTextEdit* box : root->findChildren<QTextEdit*>())
        if (!box->isReadOnly())
            add(box->toPlainText());
    for (QAbstractSlider* bar : root->findChildren<QAbstractSlider*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
        if (face != nullptr)
            add(face->text(QAccessible::Value));
    }
    answers.removeDuplicates();
    return answers;
}

namespace accessible_inputs {

// Whether a and b are both digits or both letters: glued into one word.
inline bool SameKind(QChar a, QChar b) {
    return (a.isDigit() && b.isDigit()) || (a.isLetter() && b.isLetter());
}

inline bool HoldsAsWord(const QString& text, const QString& answer) {
    // A bare number stands apart from letters too: the "2" of "MgCl2" is
    // part of the formula the screen shows, the "2" of "Box 2" is a number.
    const bool number =
        std::all_of(answer.begin(), answer.end(), [](QChar c) { return c.isDigit(); });
    const auto glued = [number](QChar neighbour, QChar end) {
        return number ? neighbour.isLetterOrNumber() : SameKind(neighbour, end);
    };
    for (qsizetype at = text.indexOf(answer); at >= 0; at = text.indexOf(answer, at + 1)) {
        const qsizetype end = at + answer.size();
        const bool freeBefore = at == 0 || !glued(text.at(at - 1), answer.front());
        const bool freeAfter = end == text.size() || !glued(text.at(end), answer.back());
        if (freeBefore && freeAfter)
            return true;
    }
    return false;
}

} // namespace accessible_inputs

// The given texts that hold one of the answers as a word of its own: not
// glued to more digits (a "2" in "12") or more letters (an "O" in "Ok") on
// the side where the answer itself has a digit or a letter, and a bare
// number not glued to anything alphanumeric, so "2+" is found in "Mg2+" and
// "2" in "Coefficient 2", but not in "MgCl2". "text <- answer" joined with "; ";
// empty when no answer is given away.
inline std::string GivenAwayAnswers(const QStringList& givenTexts, const QStringList& answers) {
    QStringList found;
    for (const QString& given : givenTexts) {
        // The part after "objectName: " is what a screen reader says.
        const qsizetype colon = given.indexOf(QStringLiteral(": "));
        const QString text = given.mid(colon + 2);
        // A description tells what a counter or picture shows at the moment
        // ("0", "K: 0 é"): a bare number in it is what the screen shows too.
        const bool description = given.left(colon).endsWith(QStringLiteral("[description]"));
        for (const QString& answer : answers) {
            // A sign alone ("+", "-", "/") is no word a reader could give away.
            if (!std::any_of(answer.begin(), answer.end(),
                             [](QChar c) { return c.isLetterOrNumber(); }))
                continue;
            const bool number =
                std::all_of(answer.begin(), answer.end(), [](QChar c) { return c.isDigit(); });
            if (description && number)
                continue;
            if (accessible_inputs::HoldsAsWord(text, answer))
                found << given + QStringLiteral(" <- ") + answer;
        }
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

// Presses the OK button of an answer dialog left empty, so that it corrects
// every field, and lists what its names and descriptions gave away
// beforehand (GivenAwayAnswers); empty when nothing.
inline std::string JudgeEmptyAndListGivenAway(QWidget* dialog) {
    const QStringList given = GivenAccessibleTexts(dialog);
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisibleTo(dialog))
            ok = button;
    if (ok == nullptr)
        return "no default button in " + dialog->objectName().toStdString();
    ok->click();
    return GivenAwayAnswers(given, ShownAnswers(dialog));
}
