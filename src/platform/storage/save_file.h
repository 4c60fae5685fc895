// The SQLite file behind the preferences, and the lock that keeps a second copy of the game out of it.
// It is private to the platform.
#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/storage/prefs.h"

struct sqlite3;

namespace tolvo {

class SaveFile {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;

    // Fills `values` from the save in `folder`. Throws if another copy of the game holds it.
    SaveFile(const std::filesystem::path& folder, Values& values);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Stores the given keys, and deletes those that have no value, in one transaction.
    void Write(const std::set<std::string, std::less<>>& keys, const Values& values);

private:
    // These return SQLite's result code.
    int Load(const std::filesystem::path& path, Values& values);
    int Store(const std::string& key, const Prefs::Value* value);
    int Execute(const char* sql);
    void CloseDatabase();
    void GiveUp(const std::string& reason);

    std::filesystem::path home;
    int lock = -1;
    sqlite3* database = nullptr;
};

}  // namespace tolvo
