// The one JSON type of the project. Object keys keep the order they have in the file.
// It is slow to compile, so include it from .cpp files only.
#pragma once

#include <nlohmann/json.hpp>

namespace tolvo {

using Json = nlohmann::ordered_json;

}  // namespace tolvo
