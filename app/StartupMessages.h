#pragma once

// Until the application object exists, Qt's messages are held back. If Qt cannot open a
// window it would print several lines and abort with a core dump; instead the program says
// once what is wrong and exits with status 1: for an unreachable display, how to run it
// without one; for anything else (an unknown platform plugin, say), Qt's own reason.

#include <QtGlobal>

class TStartupMessages {
public:
    explicit TStartupMessages(const char* program);
    ~TStartupMessages();
    void Done(); // the application object exists: pass held-back messages on as usual

    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;
};
