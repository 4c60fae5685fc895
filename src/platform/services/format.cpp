/*
 * Turns numbers into text and back; both parsers share one template, which trims blanks and
 * insists that the whole rest is used.
 */
#include "platform/services/format.h"

#include <fmt/core.h>

#include <charconv>

namespace tolvo {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // `from_chars` takes no plus sign. "+5" becomes "5", while "+-5" is left as it is and refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::string WithThousands(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // For 1234567 commas go in at 4 and then at 1. For -123456 only at 4, as `firstDigit` keeps
    // one from following the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string TwoDigits(int value) {
    // The width includes the sign, so -7 gives "-07".
    return value < 0 ? fmt::format("{:03}", value) : fmt::format("{:02}", value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace tolvo
