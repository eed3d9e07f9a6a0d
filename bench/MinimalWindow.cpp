// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window with one label.
#include "ui/ExitWhenShown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zolvek"));
    ExitWhenShownIfAsked(label);
    label.show();
    return QApplication::exec();
}
