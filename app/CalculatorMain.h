#pragma once

class QWidget;

// The whole program: start-up (name the application, create the calculator window, which
// fills in today's date and calculates, create the hidden Internet resources window), then
// run until Exit or until the calculator window closes. afterShow, when given, sees the
// calculator window once it is shown: the start-up benchmark's hook, not the program's.
int RunCalculator(int argc, char** argv, void (*afterShow)(QWidget* window) = nullptr);
