/*
 * Turns a level's top five from reply text into rows, merges a new result into them and builds the
 * form that sends the table. Read and Merge change `rows` in place, while ToForm and ShownScores
 * only read them. Rows count from 0 here but from 1 in the field names, which Field converts.
 */
#include "frontend/leaderboard_record.h"

#include "platform/services/format.h"

namespace tolvo::frontend {
namespace {

constexpr std::string_view levelField = "Level", idField = "ID_", scoreField = "Score_", nameField = "Name_";
constexpr int kTopDefaultScore = 10000;
constexpr int kCountdownStep = 1000;

std::string Field(std::string_view prefix, int row) {
    return std::string(prefix) + std::to_string(row + 1);
}

// Takes out one key for each call: "IDID_1:_1:" first becomes "ID_1:" and only then nothing. Each
// removal shortens the text, so the caller's loop must end.
bool EraseAKey(std::string& text) {
    for (const std::string_view prefix : {idField, scoreField, nameField}) {
        for (int row = 0; row < LeaderboardRecord::kRows; ++row) {
            const std::string key = Field(prefix, row) + ":";
            const std::size_t at = text.find(key);
            if (at == std::string::npos) continue;
            text.erase(at, key.size());
            return true;
        }
    }
    return false;
}

}  // namespace

bool LeaderboardRecord::Read(std::string_view reply) {
    const std::size_t end = reply.rfind(';');
    if (end == std::string_view::npos) return false;
    std::string_view record = reply.substr(0, end);
    // With a single record there is no earlier ';', and npos + 1 wraps to 0, which keeps the whole
    // of it. Text after the last ';' is already gone: "a;b;c" gives "b".
    record.remove_prefix(record.rfind(';') + 1);

    for (int row = 0; row < kRows; ++row) {
        const auto value = [&](std::string_view prefix) { return GetDataValue(record, Field(prefix, row) + ":"); };
        if (!value(idField).empty()) rows[row].id = value(idField);
        if (!value(nameField).empty()) rows[row].name = value(nameField);
        if (!value(scoreField).empty()) rows[row].score = std::max(ParseInt(value(scoreField)).value_or(0), 0);
    }
    return true;
}

std::string_view LeaderboardRecord::GetDataValue(std::string_view data, std::string_view key) {
    const std::size_t at = data.find(key);
    if (at == std::string_view::npos) return {};
    data.remove_prefix(at + key.size());
    return data.substr(0, data.find('|'));
}

// A displaced row becomes the entry for the row below, and the last one falls out: 45 merged into
// 50, 40, 30, 0, 0 gives 50, 45, 40, 30, 0. A tie leaves the older row ahead.
bool LeaderboardRecord::Merge(Row entry) {
    bool changed = false;
    for (Row& row : rows) {
        if (entry.id.empty() || row.score >= entry.score) continue;
        std::swap(row, entry);
        changed = true;
    }
    return changed;
}

Http::Form LeaderboardRecord::ToForm(int level) const {
    Http::Form form{{std::string(levelField), std::to_string(level)}};
    for (int row = 0; row < kRows; ++row) {
        form.emplace_back(Field(idField, row), Harmless(rows[row].id));
        form.emplace_back(Field(scoreField, row), std::to_string(rows[row].score));
        form.emplace_back(Field(nameField, row), Harmless(rows[row].name));
    }
    return form;
}

std::array<int, LeaderboardRecord::kRows> LeaderboardRecord::ShownScores() const {
    std::array<int, kRows> shown{};
    int fallback = 0;
    for (int row = 0; row < kRows; ++row) {
        shown[row] = rows[row].score;
        if (shown[row] != 0) continue;
        // `fallback` itself is not clamped, so later rows keep falling: 2500 above four empty rows
        // shows 1500, 500, 0, 0.
        fallback = row == 0 ? DefaultScore(0) : (fallback != 0 ? fallback : rows[row - 1].score) - kCountdownStep;
        shown[row] = std::max(fallback, 0);
    }
    return shown;
}

int LeaderboardRecord::DefaultScore(int row) {
    return kTopDefaultScore / (row + 1);
}

std::string LeaderboardRecord::Harmless(std::string text) {
    // Taken as signed, the bytes of non-ASCII letters could be negative, fall below ' ' and be
    // erased.
    std::erase_if(text, [](unsigned char letter) { return letter == '|' || letter == ';' || letter < ' '; });
    // Taking one key out can join the halves of another.
    while (EraseAKey(text)) {
    }
    return text;
}

}  // namespace tolvo::frontend
