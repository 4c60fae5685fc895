// The log on standard error, and the count of failures. Trace lines show only with --verbose.
// A failure is a callback that ended in an exception: the game goes on, and tests demand that there are none.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

enum class LogLevel { Info, Warning, Error, Notice };

void WriteLog(LogLevel level, std::string_view line);
void SetVerbose(bool verbose);
// Hands every line, shown or not, to `listener` as well. An empty function ends that.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
// A line that the player must see, verbose or not.
template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Notice, fmt::format(format, std::forward<Args>(args)...));
}

// Ends the running callback as a failure.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

void ReportFailure(std::string message);
const std::vector<std::string>& Failures();
void ClearFailures();

}  // namespace tolvo
