// Any byte string: the conversion either refuses it or gives the value the digits spell.

#include "IntegerText.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = vuzovazu::TryStrToInt(text);
    if (!value)
        return 0;
    // A decimal value must come back from its own canonical text; strtoll is the referee.
    const std::size_t start = text.find_first_not_of(' ');
    if (text[start] != '$') {
        const std::string copy(text.substr(start));
        char* end = nullptr;
        if (std::strtoll(copy.c_str(), &end, 10) != *value || *end != '\0')
            std::abort();
    }
    return 0;
}
