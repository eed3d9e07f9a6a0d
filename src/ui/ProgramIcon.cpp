/*
 * Builds one icon from eight PNG resources, each registered for its own square size.
 */
#include "ui/ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 72, 128, 144})
        icon.addFile(QStringLiteral(":/pictures/icon/zolvek-%1.png").arg(size), QSize(size, size));
    return icon;
}
