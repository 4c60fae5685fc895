// The device's local date and time, to the second.
// It can be pinned to a starting moment, from which it runs on with the frames, so that dated features can be played
// through and repeated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo::Calendar {

// Seconds from 1970-01-01T00:00:00 on the local wall clock.
std::int64_t Now();
// Nothing returns to the device's own clock.
void Pin(std::optional<std::int64_t> moment);

// Both use the form 2026-01-31T09:00:00.
std::string Format(std::int64_t moment);
std::optional<std::int64_t> Parse(std::string_view text);

}  // namespace tolvo::Calendar
