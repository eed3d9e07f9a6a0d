#pragma once

#include <QIcon>

// The program's flask, from pictures rendered in advance from its SVG at the
// sizes windows and the table of contents ask for: showing it needs no SVG
// renderer, so the first window comes up without loading one.
QIcon ProgramIcon();
