#pragma once

#include "cycle/Cycle.h"

namespace vuzovazu {

// The era list shows "A.D." at index 0 and "B.C." at index 1; anything else counts as A.D.,
// including -1 for "nothing selected".
constexpr TEra EraFromIndex(int itemIndex) {
    return itemIndex == 1 ? erBC : erAD;
}

} // namespace vuzovazu
