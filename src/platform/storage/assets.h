// The game's read-only files, by path relative to the assets folder.
// A name is looked for among the overrides, then the shipped files, then those that the build baked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvo::Assets {

void SetOverrideFolder(std::string folder);
// The file's path on disk, or nothing.
std::optional<std::string> Find(std::string_view name);
// The file's bytes. Throws, naming the asset, if there is none.
std::string Read(std::string_view name);

}  // namespace tolvo::Assets
