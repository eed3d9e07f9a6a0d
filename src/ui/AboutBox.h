#pragma once

#include "app/AppState.h"

#include <QDialog>
#include <QString>

class QWidget;

// The about box of the program or of a module.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // Title: main row 16 + rowOffset (0 "About this module", 98 "About this
    // program"); heading: the program's or module's name.
    AboutBox(const AppState& state, int rowOffset, const QString& heading,
             QWidget* parent = nullptr);
};

// Shows the about box modally, centred on the screen.
void ShowAboutBox(const AppState& state, int rowOffset, const QString& heading,
                  QWidget* parent = nullptr);
