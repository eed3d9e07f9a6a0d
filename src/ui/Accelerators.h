#pragma once

class QWidget;

// Gives the accelerators ("&" letters) of a window's captions a letter each.
// Captions built from table texts often start with the same letter ("&Charge
// of the nucleus:", "&Charge of the atom:"), and a shared letter only cycles
// between them. Buttons keep theirs first (the "&Ok" of every dialog), then
// labels and frames in the order they were made: a caption whose letter is
// taken moves its "&" to its first free letter, or loses it when none is
// free. Captions without an accelerator are left alone.
void SpreadAccelerators(QWidget* window);
