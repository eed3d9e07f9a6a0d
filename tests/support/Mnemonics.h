#pragma once

// Keyboard accelerators: the "&" letters of captions. Within one window a
// letter may open one menu of the menu bar or reach one control; within one
// menu it may choose one entry. Two captions with the same letter in one such
// scope clash: the key then only cycles between them.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <vector>

namespace mnemonics_detail {

// Hidden explicitly, or inside something hidden explicitly, below root.
inline bool HiddenBelow(const QWidget* w, const QWidget* root) {
    for (; w != nullptr && w != root; w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

// The clashes of one scope: captions grouped by their accelerator.
inline QStringList Clashes(const QString& scope, const std::vector<QString>& captions) {
    std::map<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            byKey[key.toString(QKeySequence::PortableText).toUpper()] << caption;
    }
    QStringList clashes;
    for (const auto& [key, group] : byKey)
        if (group.size() > 1)
            clashes << scope + QStringLiteral(": ") + key + QStringLiteral(" for ") +
                           group.join(QStringLiteral(", "));
    return clashes;
}

inline std::vector<QString> MenuCaptions(const QList<QAction*>& actions) {
    std::vector<QString> captions;
    for (const QAction* action : actions)
        if (!action->isSeparator() && action->isVisible())
            captions.push_back(action->text());
    return captions;
}

} // namespace mnemonics_detail

// Every clash of the window: among its menu bar's menus and the controls of
// the window itself (windows opened from it are their own scope), and among
// the entries of each of its menus. Empty when there is none.
inline QStringList MnemonicClashes(QWidget* window) {
    using namespace mnemonics_detail;
    const QString name = window->objectName();
    std::vector<QString> windowCaptions;
    QStringList clashes;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window)
            for (const QString& c : MenuCaptions(bar->actions()))
                windowCaptions.push_back(c);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window && !HiddenBelow(b, window))
            windowCaptions.push_back(b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && l->buddy() != nullptr && !HiddenBelow(l, window))
            windowCaptions.push_back(l->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->window() == window && !HiddenBelow(g, window))
            windowCaptions.push_back(g->title());
    clashes << Clashes(name, windowCaptions);
    for (QMenu* menu : window->findChildren<QMenu*>())
        clashes << Clashes(name + QStringLiteral(" menu ") + menu->title(),
                           MenuCaptions(menu->actions()));
    return clashes;
}
