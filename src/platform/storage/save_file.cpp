/*
 * Loads the whole save into the caller's map when built, then writes back only the keys it is told
 * have changed. The constructor takes the lock before it touches the database, and sets a damaged
 * file aside to begin a new one. SQLite result codes travel up to the constructor or `Write`,
 * which end in `GiveUp` on failure. From then on `database` is null and writes do nothing, while
 * the game plays on from memory.
 */
#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/services/log.h"

namespace tolvo {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// If the SQL cannot be compiled, the result is an empty pointer, which needs no finalizing.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text must be fetched before its byte count, which then measures the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// An integer beyond the range of int is clamped, so 5000000000 reads as 2147483647. Nulls and
// blobs give nothing, and `Load` skips their rows.
std::optional<Prefs::Value> ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT32_MIN, INT32_MAX));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        default: return {};
    }
}

// SQLITE_ERROR is what a database with other tables under our names gives.
bool MeansDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

fs::path SetAside(const fs::path& path) {
    std::error_code ignored;
    std::string kept;
    // Counts up to the first unused name, so an earlier damaged save is not overwritten.
    for (int n = 1; kept.empty() || fs::exists(kept, ignored); ++n)
        kept = fmt::format("{}.damaged-{}", path.string(), n);
    // The log can hold commits that are not yet in the main file, so it moves along under the
    // matching name.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(path.string() + suffix, kept + suffix, ignored);
    return kept;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, Values& values) : home(folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The kernel drops this lock when the process dies, so a leftover lock file blocks nobody.
    // O_CLOEXEC keeps programs started from here from inheriting it.
    lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const std::string lockError = lock < 0 ? std::strerror(errno) : "";
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(lock);
        Fail("another copy of the game is using the save in {}", folder.string());
    }

    const fs::path path = folder / "save.db";
    int result = Load(path, values);
    if (lock < 0) {
        GiveUp(lockError);
        return;
    }
    // Other errors leave the file where it is and only turn saving off.
    if (MeansDamage(result)) {
        CloseDatabase();
        // Rows read before the damage was met would otherwise mix with the fresh start.
        values.clear();
        Notice("the save is damaged; it is kept as {} and the game starts afresh", SetAside(path).string());
        result = Load(path, values);
    }
    if (result != SQLITE_OK) GiveUp(sqlite3_errstr(result));
}

SaveFile::~SaveFile() {
    // The database closes while the lock is still held, so that another copy cannot enter halfway.
    CloseDatabase();
    if (lock >= 0) close(lock);
}

int SaveFile::Load(const fs::path& path, Values& values) {
    // SQLite usually gives a handle even when opening fails; `CloseDatabase` releases it later.
    if (const int result = sqlite3_open(path.c_str(), &database); result != SQLITE_OK) return result;
    // A write-ahead log survives a killed process without making a frame wait for the disk.
    const int result = Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (result != SQLITE_OK) return result;
    if (const Statement check = Prepare(database, "PRAGMA quick_check");
        sqlite3_step(check.get()) != SQLITE_ROW || TextAt(check.get(), 0) != "ok")
        return SQLITE_CORRUPT;

    const Statement rows = Prepare(database, "SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(database);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (const auto value = ValueAt(rows.get(), 1)) values[TextAt(rows.get(), 0)] = *value;
    }
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

int SaveFile::Store(const std::string& key, const Prefs::Value* value) {
    const Statement statement =
        Prepare(database, value ? "REPLACE INTO prefs (key, value) VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
    if (!statement) return sqlite3_errcode(database);
    sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // A null `value` matches none of these, which suits DELETE with its single parameter. The
    // column has no declared type, so each value comes back with the type it was stored as.
    if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *number);
    if (const auto* number = std::get_if<float>(value)) sqlite3_bind_double(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(value))
        sqlite3_bind_text(statement.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    const int result = sqlite3_step(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SaveFile::Write(const std::set<std::string, std::less<>>& keys, const Values& values) {
    if (!database) return;
    int result = Execute("BEGIN");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        if (result == SQLITE_OK) result = Store(key, found == values.end() ? nullptr : &found->second);
    }
    if (result == SQLITE_OK) result = Execute("COMMIT");
    // After the first failure no more keys are stored and COMMIT is skipped. Closing the
    // connection in `GiveUp` then rolls the whole transaction back.
    if (result != SQLITE_OK) GiveUp(sqlite3_errstr(result));
}

int SaveFile::Execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

void SaveFile::CloseDatabase() {
    sqlite3_close(std::exchange(database, nullptr));
}

void SaveFile::GiveUp(const std::string& reason) {
    Notice("cannot write to {} ({}); playing without saving", home.string(), reason);
    CloseDatabase();
}

}  // namespace tolvo
