// Tables of content. Kept apart from assets.h because the JSON header is slow to compile.
#pragma once

#include <string_view>

#include "platform/base/json.h"

namespace tolvo::Assets {

// Throws, naming the asset, if it is missing or is not JSON.
Json ReadJson(std::string_view name);

}  // namespace tolvo::Assets
