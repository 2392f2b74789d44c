#pragma once

// Until the application object exists, Qt's messages are held back. If Qt cannot open a
// window (no display), it would print several lines and abort with a core dump; instead the
// program says once what is wrong and how to run it, and exits with status 1.

#include <QtGlobal>

class TStartupMessages {
public:
    explicit TStartupMessages(const char* program);
    ~TStartupMessages();
    void Done(); // the application object exists: pass held-back messages on as usual

    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;
};
