/*
 * Keeps every preference in a map in memory, which serves all reads. Changes go to the map at
 * once, and their keys gather in `changed` until `Commit` passes them to the `SaveFile`. With no
 * file open, preferences last only until `Close`.
 */
#include "platform/storage/prefs.h"

#include <cstdlib>

#include "platform/storage/save_file.h"

namespace tolvo::Prefs {
namespace {

SaveFile::Values values;
std::set<std::string, std::less<>> changed;
std::unique_ptr<SaveFile> file;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // An equal value costs no write. The type counts too, so replacing the integer 1 with the
    // float 1 is a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int AddInt(std::string_view key, int amount) {
    // Summed in 64 bits, so 2147483647 + 1 gives 2147483648 and is then clamped to 2147483647.
    const auto sum =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, INT32_MIN, INT32_MAX));
    SetInt(key, sum);
    return sum;
}

bool Has(std::string_view key) {
    return values.contains(key);
}

void Delete(std::string_view key) {
    // A noted key without a value is what tells `SaveFile::Write` to delete its row.
    if (values.erase(std::string(key))) changed.emplace(key);
}

void DeleteAll() {
    for (const auto& entry : values) changed.insert(entry.first);
    values.clear();
}

const std::map<std::string, Value, std::less<>>& All() {
    return values;
}

std::string DefaultFolder() {
    // A relative XDG path is ignored, as the convention asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/tolvo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tolvo";
}

void Open(const std::string& folder) {
    Close();
    if (!folder.empty()) file = std::make_unique<SaveFile>(folder, values);
}

void Commit() {
    if (file && !changed.empty()) file->Write(changed, values);
    changed.clear();
}

void Close() {
    // Must come before the clearing, or each changed key would look deleted and lose its row.
    Commit();
    file.reset();
    values.clear();
}

}  // namespace tolvo::Prefs
