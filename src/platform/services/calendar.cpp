/*
 * Counts local wall-clock seconds as if they were UTC, so `Format` and `Parse` use the UTC
 * conversions and no zone is applied twice.
 */
#include "platform/services/calendar.h"

#include <ctime>

#include "platform/time/time.h"

namespace tolvo::Calendar {
namespace {

constexpr const char* kForm = "%Y-%m-%dT%H:%M:%S";

std::optional<std::int64_t> pinned;
double pinnedAt = 0;

}  // namespace

std::int64_t Now() {
    // The small addition keeps summed frame times from losing a second: 2.9999999 counts as 3, not
    // 2.
    if (pinned) return *pinned + static_cast<std::int64_t>(Time::UnscaledNow() - pinnedAt + 1e-6);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Two hours east of UTC this adds 7200.
    return now + local.tm_gmtoff;
}

void Pin(std::optional<std::int64_t> moment) {
    pinned = moment;
    pinnedAt = Time::UnscaledNow();
}

std::string Format(std::int64_t moment) {
    const auto time = static_cast<std::time_t>(moment);
    std::tm fields{};
    char text[64];
    return {text, gmtime_r(&time, &fields) ? std::strftime(text, sizeof text, kForm, &fields) : 0};
}

std::optional<std::int64_t> Parse(std::string_view text) {
    std::tm fields{};
    if (!strptime(std::string(text).c_str(), kForm, &fields)) return {};
    const std::int64_t moment = timegm(&fields);
    // The round trip refuses trailing text and days that the month does not have.
    if (Format(moment) != text) return {};
    return moment;
}

}  // namespace tolvo::Calendar
