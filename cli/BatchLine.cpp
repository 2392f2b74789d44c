#include "BatchLine.h"

#include "IntegerText.h"
#include "MessageText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vuzovazu {

namespace {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits on blanks into at most N words; N one more than wanted tells "too many" from "enough".
// A carriage return before the newline (files written on Windows) is no part of the line.
template <std::size_t N>
std::size_t SplitWords(std::string_view line, std::array<std::string_view, N>& words) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::size_t count = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (count < N) {
        while (p != end && IsBlank(*p))
            ++p;
        if (p == end)
            break;
        const char* const start = p;
        while (p != end && !IsBlank(*p))
            ++p;
        words[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    return count;
}

std::string FieldCountError(std::string_view expected, std::size_t found, std::size_t most) {
    std::string error = "expected ";
    error.append(expected).append(", found ");
    if (found > most)
        return error.append("more than ")
            .append(most == 1 ? "one field" : std::to_string(most) + " fields");
    return error.append(std::to_string(found)).append(found == 1 ? " field" : " fields");
}

struct TDigitPlace {
    std::string_view name;
    std::int32_t largest;
};
constexpr std::array<TDigitPlace, 5> DigitPlaces{
    {{"baktun", 13}, {"katun", 19}, {"tun", 19}, {"uinal", 17}, {"kin", 19}}};

// The sixteen bytes from p, one bit a byte: where they are decimal digits, and where blanks.
struct TByteClasses {
    std::uint32_t digits;
    std::uint32_t blanks;
};

TByteClasses ClassifySixteen(const char* p) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // A digit is a byte whose distance above '0' is at most 9, counted without sign.
    const __m128i aboveZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(aboveZero, _mm_set1_epi8(9)), aboveZero);
    const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(digit)),
            static_cast<std::uint32_t>(_mm_movemask_epi8(blank))};
#else
    TByteClasses classes{0, 0};
    for (unsigned i = 0; i < 16; ++i) {
        classes.digits |= std::uint32_t{std::uint8_t(p[i] - '0') <= 9} << i;
        classes.blanks |= std::uint32_t{IsBlank(p[i])} << i;
    }
    return classes;
#endif
}

// The value of the one to eight digits at p. Reads the eight bytes from p, whatever the line's
// length. On a little-endian machine all are converted at once: the digits moved to the top
// bytes, most significant first, behind zeros; then each step joins neighbours with one
// multiplication, tens and units in every byte pair, then hundreds in every four, then the
// eight. No sum reaches the next field, so no field carries into another.
std::uint32_t ShortNumberValue(const char* p, int length) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        v = (v << (64 - 8 * length)) & 0x0f0f'0f0f'0f0f'0f0f; // '0' to '9' are 0x30 to 0x39
        v = (v * (10 << 8 | 1)) >> 8 & 0x00ff'00ff'00ff'00ff;
        v = (v * (100 << 16 | 1)) >> 16 & 0x0000'ffff'0000'ffff;
        return static_cast<std::uint32_t>((v * (std::uint64_t{10000} << 32 | 1)) >> 32);
    } else {
        std::uint32_t value = 0;
        for (int i = 0; i < length; ++i)
            value = value * 10 + std::uint32_t(std::uint8_t(p[i]) - 0x30u);
        return value;
    }
}

char* WriteText(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

} // namespace

std::optional<TEra> ParseEra(std::string_view text) noexcept {
    // Setting bit 5 lowers an ASCII letter and leaves "." as it is.
    const auto lowered = [&](std::size_t i) { return char(text[i] | 0x20); };
    if (text.size() == 2 || (text.size() == 4 && text[1] == '.' && text[3] == '.')) {
        const std::size_t second = text.size() == 2 ? 1 : 2;
        if (lowered(0) == 'a' && lowered(second) == 'd')
            return erAD;
        if (lowered(0) == 'b' && lowered(second) == 'c')
            return erBC;
    }
    return std::nullopt;
}

bool ParseDateWords(std::span<const std::string_view> words, TCycleInput& input,
                    std::string& error) {
    std::int32_t* numbers[] = {&input.Month, &input.Day, &input.Year};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = TryStrToInt(words[i]);
        if (!value) {
            error = Quoted(words[i]) + " is not a valid integer value";
            return false;
        }
        *numbers[i] = *value;
    }
    input.Era = erAD;
    if (words.size() < 4)
        return true;
    const auto era = ParseEra(words[3]);
    if (!era) {
        error = Quoted(words[3]) + " is not an era (A.D., AD, B.C. or BC)";
        return false;
    }
    input.Era = *era;
    return true;
}

std::optional<TLongCount> ParseLongCount(std::string_view text, std::string& error) {
    std::array<std::int32_t, 5> digits{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < DigitPlaces.size(); ++i) {
        const std::size_t dot = rest.find('.');
        if ((dot == std::string_view::npos) != (i + 1 == DigitPlaces.size())) {
            error = Quoted(text) + " is not a Long Count (BAKTUN.KATUN.TUN.UINAL.KIN)";
            return std::nullopt;
        }
        const std::string_view digit = rest.substr(0, dot);
        rest.remove_prefix(dot == std::string_view::npos ? rest.size() : dot + 1);
        const TDigitPlace& place = DigitPlaces[i];
        const std::string range = " is out of range (0 to " + std::to_string(place.largest) + ")";
        if (digit.empty() || digit.find_first_not_of("0123456789") != std::string_view::npos) {
            error = std::string(place.name) + " " + Quoted(digit) + " is not a number";
            return std::nullopt;
        }
        const std::size_t significant = std::min(digit.find_first_not_of('0'), digit.size());
        if (digit.size() - significant > 2) { // no more digits than 99 has, leading zeros aside
            error = std::string(place.name) + " " + Quoted(digit) + range;
            return std::nullopt;
        }
        digits[i] =
            *TryStrToInt(digit.substr(significant).empty() ? "0" : digit.substr(significant));
        if (digits[i] > place.largest) {
            error = std::string(place.name) + " " + std::to_string(digits[i]) + range;
            return std::nullopt;
        }
    }
    const TLongCount count{digits[0], digits[1], digits[2], digits[3], digits[4]};
    if (ElapsedOf(count) > CycleLength) {
        error = Quoted(text) + " is after 13.0.0.0.0, the last day of the Great Cycle";
        return std::nullopt;
    }
    return count;
}

std::string DateText(const TCycleInput& date) {
    return std::to_string(date.Month) + " " + std::to_string(date.Day) + " " +
           std::to_string(date.Year) + (date.Era == erBC ? " B.C." : " A.D.");
}

char* WriteDateAnswer(char* p, const TCycleResult& result, std::string_view decimalSeparator) {
    return WriteDateAnswer(p, result, LineDigitsOf(result, decimalSeparator), decimalSeparator);
}

char* WriteDateAnswer(char* p, const TCycleResult& result, const TLineDigits& digits,
                      std::string_view decimalSeparator) {
    p = WriteResultLine(p, result, digits, decimalSeparator, '\t');
    *p++ = '\n';
    return p;
}

// The batch tool's hot path: a line of three plain numbers of up to eight digits and an era
// word is read in one pass. Anything else (signs, "$", longer numbers, errors) returns false
// and is read again the general way, which gives the same answer. The line must be followed by
// LineReadAhead readable bytes; what they hold does not change the answer.
bool ReadPlainDate(std::string_view line, TCycleInput& input) {
    constexpr std::size_t shortest = std::string_view("1 1 1 A.D.").size();
    if (line.size() < shortest) // also a line with no text at all, whose pointer may be null
        return false;
    static_assert(shortest + LineReadAhead >= 16);
    const char* const p = line.data();
    // The three numbers each followed by exactly one blank, as scripts write them, all within
    // the first sixteen bytes; leading or doubled blanks and longer numbers are for the general
    // way. All three are found at once from where the blanks are, with no branch on the
    // lengths of the numbers, which in a batch vary at random.
    const auto [digits, blanks] = ClassifySixteen(p);
    const int first = std::countr_zero(blanks);
    const std::uint32_t later = blanks & (blanks - 1);
    const int second = std::countr_zero(later);
    const int third = std::countr_zero(later & (later - 1)); // 32 when there is none
    const std::uint64_t beforeThird = (std::uint64_t{1} << third) - 1;
    const int lengths[3] = {first, second - first - 1, third - second - 1};
    // Each of one to eight digits: every length less one below 8, or or-ed together, the same.
    const auto shortNumbers =
        unsigned(lengths[0] - 1) | unsigned(lengths[1] - 1) | unsigned(lengths[2] - 1);
    const bool numbers =
        third < 16 && ((digits | blanks) & beforeThird) == beforeThird && shortNumbers < 8;
    // The era as this tool writes it, "A.D." or "B.C.", and the end of the line or a carriage
    // return after it. A blank past the end is no blank of the line.
    const std::size_t era = std::size_t(third) + 1;
    const std::size_t left = line.size() - std::min(era, line.size());
    if (!numbers || (left != 4 && !(left == 5 && p[era + 4] == '\r')))
        return false;
    input.Month = static_cast<std::int32_t>(ShortNumberValue(p, lengths[0]));
    input.Day = static_cast<std::int32_t>(ShortNumberValue(p + first + 1, lengths[1]));
    input.Year = static_cast<std::int32_t>(ShortNumberValue(p + second + 1, lengths[2]));
    // Both compared and the era taken from the comparison, with no branch on which it is: the
    // eras of a batch come in any order.
    const bool ad = std::memcmp(p + era, "A.D.", 4) == 0;
    const bool bc = std::memcmp(p + era, "B.C.", 4) == 0;
    input.Era = static_cast<TEra>(bc);
    static_assert(erAD == 0 && erBC == 1);
    return ad | bc;
}

char* AnswerDateLineInPlace(char* p, std::string_view line, std::string_view decimalSeparator,
                            std::string& error) {
    TCycleInput input;
    if (ReadPlainDate(line, input)) {
        error.clear();
        return WriteDateAnswer(p, CalculateCycle(input), decimalSeparator);
    }
    return AnswerDateLineByWords(p, line, decimalSeparator, error);
}

// Never inline: lines the plain reader refused are few, and the batch tool's hot loop, which
// takes in everything else it calls, stays small without them.
[[gnu::noinline]] char* AnswerDateLineByWords(char* p, std::string_view line,
                                              std::string_view decimalSeparator,
                                              std::string& error) {
    error.clear();
    TCycleInput input;
    std::array<std::string_view, 5> words;
    const std::size_t count = SplitWords(line, words);
    if (count < 3 || count > 4) {
        if (count != 0) // a blank line is answered in kind and is no error
            error = FieldCountError("MONTH DAY YEAR [ERA]", count, 4);
    } else if (ParseDateWords(std::span(words).first(count), input, error)) {
        return WriteDateAnswer(p, CalculateCycle(input), decimalSeparator);
    }
    std::memset(p, '\t', ResultFieldCount - 1);
    p += ResultFieldCount - 1;
    *p++ = '\n';
    return p;
}

char* AnswerDateLine(char* p, std::string_view line, std::string_view decimalSeparator,
                     std::string& error) {
    // The plain reader reads the first sixteen bytes and eight from the start of each number,
    // which all start within the first sixteen: a line this long is never read past its end.
    constexpr std::size_t neverReadPast = 16 + 8;
    if (line.size() >= neverReadPast)
        return AnswerDateLineInPlace(p, line, decimalSeparator, error);
    char copy[neverReadPast + LineReadAhead] = {};
    if (!line.empty())
        std::memcpy(copy, line.data(), line.size());
    return AnswerDateLineInPlace(p, std::string_view(copy, line.size()), decimalSeparator, error);
}

char* AnswerLongCountLine(char* p, std::string_view line, std::string& error) {
    error.clear();
    std::array<std::string_view, 2> words;
    const std::size_t count = SplitWords(line, words);
    if (count > 1) {
        error = FieldCountError("one Long Count", count, 1);
    } else if (count == 1) {
        if (const auto longCount = ParseLongCount(words[0], error))
            p = WriteText(p, DateText(DateOfElapsed(ElapsedOf(*longCount))));
    }
    *p++ = '\n';
    return p;
}

bool ConvertBatchLine(std::string_view line, std::string_view decimalSeparator, std::string& out,
                      std::string& error) {
    const std::size_t at = out.size();
    out.resize(at + MaxAnswerLength + 2 * decimalSeparator.size());
    char* const end = AnswerDateLine(out.data() + at, line, decimalSeparator, error);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return error.empty();
}

} // namespace vuzovazu
