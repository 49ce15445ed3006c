/*
 * Cuts fields out of fixed-column lines. columns turns a 1-based inclusive range into a view, and
 * field and fieldFrom trim it into table text. decimalOr parses a whole field as a signed 32-bit
 * number or returns the fallback.
 */
#include "data/fixed_columns.h"

#include <charconv>

namespace quorvin::data {

namespace {

bool isBlank(char c) {
    // The byte is taken unsigned, so GBK bytes of 0x80 and above are never blank.
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::string_view trimField(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    // For "abcde": (2,4) gives "bcd", (4,9) gives "de" because substr clamps the count, and (6,6)
    // gives nothing.
    if (first < 1 || first > line.size() || last < first) return {};
    return line.substr(first - 1, last - first + 1);
}

std::string_view fromColumn(std::string_view line, std::size_t first) {
    return columns(line, first, line.size());
}

TableText field(std::string_view line, std::size_t first, std::size_t last) {
    return TableText(trimField(columns(line, first, last)));
}

TableText fieldFrom(std::string_view line, std::size_t first) {
    return TableText(trimField(fromColumn(line, first)));
}

std::int32_t decimalOr(std::string_view text, std::int32_t fallback) {
    // from_chars takes a minus but not a plus.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty field (a lone "+" too), an out-of-range value, or trailing bytes such as "12x" all
    // give the fallback.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

}  // namespace quorvin::data
