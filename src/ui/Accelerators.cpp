/*
 * Collects the captions of the window's own visible buttons, of labels with a buddy and of group
 * boxes as getter and setter pairs, then walks them in that order with one shared string of taken
 * lowercase letters. MarkAt finds each caption's accelerator. The first caption to claim a letter
 * keeps it. MoveMark rewrites any later caption whose letter is taken to use its first free
 * letter, or leaves it with no accelerator.
 */
#include "ui/Accelerators.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

// The position of the accelerator's "&" in text, or -1 ("&&" is a literal &).
qsizetype MarkAt(const QString& text) {
    // Stops one short of the end, so a trailing lone & is never a mark and text.at(i + 1) stays in
    // range; for "A&&B &Cat" it skips the pair at 1 and returns 5.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// text with its "&" before the first letter not in taken, which it takes;
// without any "&" when every letter is taken.
QString MoveMark(QString text, qsizetype mark, QString& taken) {
    text.remove(mark, 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            ++i; // a literal &
            continue;
        }
        // taken holds lowercase letters, so C and c clash; with c taken, "&Charge of the atom:"
        // becomes "C&harge of the atom:" and h joins taken.
        const QChar c = text.at(i).toLower();
        if (c.isLetter() && !taken.contains(c)) {
            taken.append(c);
            text.insert(i, u'&');
            return text;
        }
    }
    return text;
}

struct Caption {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// False when w or any ancestor below window is hidden, so captions on a hidden page claim no
// letters.
bool Shown(const QWidget* w, const QWidget* window) {
    for (; w != nullptr && w != window; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

} // namespace

void SpreadAccelerators(QWidget* window) {
    std::vector<Caption> captions;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window && Shown(b, window))
            captions.push_back(
                {[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && l->buddy() != nullptr && Shown(l, window))
            captions.push_back(
                {[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->window() == window && Shown(g, window))
            captions.push_back(
                {[g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); }});

    QString taken;
    for (const Caption& caption : captions) {
        const QString text = caption.get();
        const qsizetype mark = MarkAt(text);
        if (mark < 0)
            continue;
        const QChar letter = text.at(mark + 1).toLower();
        if (!taken.contains(letter)) {
            taken.append(letter);
            continue;
        }
        caption.set(MoveMark(text, mark, taken));
    }
}
