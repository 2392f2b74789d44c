#include "cli/MessageText.h"

namespace vuzovazu {

std::string Quoted(std::string_view text) {
    const bool cut = text.size() > QuotedPrefixLength;
    text = text.substr(0, QuotedPrefixLength);
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (byte >= 0x20 && byte < 0x7f) {
                out += c;
            } else {
                constexpr char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            }
        }
    }
    out += '\'';
    if (cut)
        out += "...";
    return out;
}

} // namespace vuzovazu
