// The puzzle's own lines in the log.
#pragma once

#include <string_view>

namespace tolvo::match3::ZelqDebug {

void LogDebug(std::string_view log);
void LogError(std::string_view errors);

}  // namespace tolvo::match3::ZelqDebug
