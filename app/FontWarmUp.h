#pragma once

// The system's font configuration (fontconfig reading its XML files and font caches) is a
// third of what the program does before its window appears, and it needs nothing from the
// display. With a second processor to run it on, it is loaded there while the program
// connects to the display server, instead of after it, when the window first asks for a font.
// With one processor there is nothing to run it beside, and nothing is started.

#include <thread>

class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    // Waits for the load. Called before anything asks Qt for a font: fontconfig takes two
    // loads at once safely, but the second would be the whole work again.
    void Wait();

    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    std::thread Loader;
};
