// Saved progress: integers, floats and strings under case-sensitive keys. A key of another type reads as its default.
// All that one frame writes is committed as one transaction before the next, so a crash never keeps half of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tolvo::Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// Adds to an integer, stopping at the limits of its type, and returns the sum.
int AddInt(std::string_view key, int amount);
bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
const std::map<std::string, Value, std::less<>>& All();

// Where a player's progress lives, by the XDG convention.
std::string DefaultFolder();

// For the frame loop. A damaged save is set aside and an unwritable one is done without, each with a notice;
// `Open` throws only when another copy of the game holds the folder.
void Open(const std::string& folder);
void Commit();
void Close();

}  // namespace tolvo::Prefs
