#pragma once

#include "app/AppState.h"

class QWidget;

// Writes the five status labels (LblNom, LblEssai, LblFautes, LblScore,
// LblNiveau) of any window that has them; they are found by name, so an
// answer dialog can pass its module window.
void ShowSessionStatus(QWidget& window, const AppState& state);
