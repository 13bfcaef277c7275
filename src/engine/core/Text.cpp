/*
 * Reads numbers, colours and lists out of text, and encodes text for URLs. The number parsers
 * share one template that trims first and accepts a number only if it reaches the end of the text;
 * failure is an empty optional, not an exception. Trim and Split copy no characters, so the text
 * they are given must outlive their results.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus, so "+5" needs this to read as 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops at the p and is refused; empty text and numbers out of range set the error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is npos, and the piece is all that remains. "a,,b"
        // gives "a", "" and "b"; empty text gives one empty piece.
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view SAFE_MARKS = "-._~";
    std::string encoded;
    for (const char letter : text) {
        // `isalnum` is undefined for negative values, which a plain char may hold for bytes
        // outside ASCII.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || SAFE_MARKS.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The error needs no check: eight hex digits at most always fit 32 bits, and a bad digit stops
    // short of the end.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // "#ff8000" becomes 0xff8000ff, which is opaque.
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
