#pragma once

// Input quoted in a message: never more than a short prefix, and every byte that is not
// printable ASCII shown as an escape, so a message can neither flood a terminal, drive it
// with escape sequences, nor be cut short by a NUL.

#include <cstddef>
#include <string>
#include <string_view>

namespace vuzovazu {

inline constexpr std::size_t QuotedPrefixLength = 40; // bytes of input shown at most

// 'text' with \t, \r, \n, \\ and \xNN escapes, and "..." after the quote when cut.
std::string Quoted(std::string_view text);

} // namespace vuzovazu
