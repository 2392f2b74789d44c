#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <system_error>

namespace {

// What this process may run on, which taskset, cgroups and containers can make fewer than
// the machine has.
int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

} // namespace

TFontWarmUp::TFontWarmUp() {
    if (UsableProcessors() < 2)
        return;
    try {
        Loader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the fonts are loaded where they are first needed, as without.
    }
}

TFontWarmUp::~TFontWarmUp() {
    Wait();
}

void TFontWarmUp::Wait() {
    if (Loader.joinable())
        Loader.join();
}
