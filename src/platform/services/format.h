// Numbers as the screens show them. The forms are fixed and do not follow the system's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

// The "n0" form: 1234567 gives "1,234,567".
std::string WithThousands(std::int64_t value);
// The "00" form: 7 gives "07".
std::string TwoDigits(int value);
// Nothing unless the whole text, less blanks around it, is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace tolvo
