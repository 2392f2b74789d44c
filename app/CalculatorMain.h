#pragma once

class QWidget;

// The whole program: start-up (name the application, create the calculator window, which
// fills in today's date and calculates), then run until Exit or until the calculator window
// closes. The Internet resources window is made when the user first asks for it. afterShow,
// when given, sees the calculator window once it is shown: the start-up benchmark's hook, not
// the program's.
int RunCalculator(int argc, char** argv, void (*afterShow)(QWidget* window) = nullptr);
