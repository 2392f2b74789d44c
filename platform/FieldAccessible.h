#pragma once

// What assistive technology (a screen reader, voice control, an automation tool) sees of a
// one-line field, and the only way it can change one. A write through it obeys the rules a
// person at the keyboard meets: nothing is written into a read-only field, a text the field's
// validator refuses is refused whole (characters, length), and nothing is written while a box
// of ours waits for an answer, so a write can never start a second calculation behind it.

namespace vuzovazu {

// Puts the interface in place of Qt's own for every one-line field of the program. Called
// once, before any window is shown.
void InstallFieldAccessibility();

} // namespace vuzovazu
