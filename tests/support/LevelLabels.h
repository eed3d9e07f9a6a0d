#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// The level editors' level labels (LblLevel0..) and their counts
// (LblAnzahl0..), found by name.
inline QLabel* LevelLabel(const QWidget& editor, int level) {
    return editor.findChild<QLabel*>(QStringLiteral("LblLevel%1").arg(level));
}

inline QLabel* CountLabel(const QWidget& editor, int level) {
    return editor.findChild<QLabel*>(QStringLiteral("LblAnzahl%1").arg(level));
}
