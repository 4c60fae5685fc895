/*
 * Writes the puzzle's messages to the platform log, debug text with a prefix and errors under a
 * heading line.
 */
#include "board/zelq_debug.h"

#include "platform/services/log.h"

namespace tolvo::match3::ZelqDebug {

void LogDebug(std::string_view log) {
    Log("Zelq Debug: {}", log);
}

void LogError(std::string_view errors) {
    WriteLog(LogLevel::Error, "Got Errors...");
    WriteLog(LogLevel::Error, errors);
}

}  // namespace tolvo::match3::ZelqDebug
