/*
 * Passes log lines to the listener and to standard error, and keeps the failures for `Failures` to
 * hand out.
 */
#include "platform/services/log.h"

#include <cstdio>

namespace tolvo {
namespace {

// A callback that fails in every frame must not fill the terminal or the memory.
constexpr std::size_t kMostFailuresKept = 1000;

bool showTrace = false;
std::function<void(LogLevel, std::string_view)> logListener;
std::vector<std::string> failures;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (logListener) logListener(level, line);
    // Without verbose even errors stop here; only notices go on. The listener has already had the
    // line.
    if (level != LogLevel::Notice && !showTrace) return;
    constexpr const char* kPrefixes[] = {"info", "warning", "error", "tolvo"};
    std::fprintf(stderr, "%s: %.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

void SetVerbose(bool verbose) {
    showTrace = verbose;
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    logListener = std::move(listener);
}

void ReportFailure(std::string message) {
    // Once 1000 are kept, further failures are neither stored nor announced.
    if (failures.size() == kMostFailuresKept) return;
    // Only a change of message is announced: A, A, B gives two notices but three entries.
    if (failures.empty() || failures.back() != message) Notice("failure in {}", message);
    failures.push_back(std::move(message));
}

const std::vector<std::string>& Failures() {
    return failures;
}

void ClearFailures() {
    failures.clear();
}

}  // namespace tolvo
