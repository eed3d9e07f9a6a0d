#pragma once

#include "shell/ModuleCatalog.h"

// Registers the window of every entry of the module table in the catalogue:
// the one place that knows every module's window class. The program and the
// tests that walk every window take their windows from here.
void RegisterModuleWindows(ModuleCatalog& catalog);
