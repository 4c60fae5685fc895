/*
 * Looks up an asset by relative name in an ordered list of folders, where the first match wins,
 * and loads it whole into memory. `ReadJson` builds on `Read`, and `Read` on `Find`, so they share
 * one search order.
 */
#include "platform/storage/assets.h"

#include <filesystem>
#include <fstream>

#include "platform/services/log.h"
#include "platform/storage/json_asset.h"

namespace tolvo::Assets {
namespace {

namespace fs = std::filesystem;

std::string overrideFolder;

// Beside the program in a build folder, or under its prefix once installed.
const std::vector<fs::path>& ShippedFolders() {
    // Built once, on first use. The folders follow the program and not the working directory:
    // /usr/bin/tolvo gives /usr/bin/assets, /usr/bin/baked and /usr/share/tolvo.
    static const std::vector<fs::path> folders = [] {
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        return std::vector{home / "assets", home / "baked", home.parent_path() / "share/tolvo"};
    }();
    return folders;
}

std::optional<std::string> FindIn(const fs::path& folder, std::string_view name) {
    // With an error code, a folder that is missing or cannot be read counts as "not here", and the
    // search goes on.
    std::error_code ignored;
    const fs::path path = folder / name;
    return fs::is_regular_file(path, ignored) ? std::optional(path.string()) : std::nullopt;
}

}  // namespace

void SetOverrideFolder(std::string folder) {
    overrideFolder = std::move(folder);
}

std::optional<std::string> Find(std::string_view name) {
    if (!overrideFolder.empty()) {
        if (auto path = FindIn(overrideFolder, name)) return path;
    }
    for (const fs::path& folder : ShippedFolders()) {
        if (auto path = FindIn(folder, name)) return path;
    }
    return {};
}

std::string Read(std::string_view name) {
    const std::optional<std::string> path = Find(name);
    if (!path) Fail("missing asset \"{}\"", name);
    std::string bytes(fs::file_size(*path), '\0');
    std::ifstream file(*path, std::ios::binary);
    // A short read also fails, so a partly filled buffer is not returned.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) Fail("unreadable asset \"{}\"", name);
    return bytes;
}

Json ReadJson(std::string_view name) {
    try {
        return Json::parse(Read(name));
    } catch (const Json::exception& error) {
        Fail("malformed asset \"{}\": {}", name, error.what());
    }
}

}  // namespace tolvo::Assets
