// A level's top five as the leaderboard service spells it: records end in ';', and hold "ID_n:", "Score_n:" and
// "Name_n:" values that end in '|'. "0" stands for no value. Nothing that the service says is trusted.
#pragma once

#include <array>
#include <string>

#include "platform/services/http.h"

namespace tolvo::frontend {

struct LeaderboardRecord {
    static constexpr int kRows = 5;
    static constexpr const char* kEmpty = "0";

    struct Row {
        std::string id = kEmpty;
        int score = 0;
        std::string name = kEmpty;
    };

    // Takes over the values of the reply's last whole record. False if it has none.
    bool Read(std::string_view reply);
    // Puts the entry above the first lower score. False if there is none.
    bool Merge(Row entry);
    Http::Form ToForm(int level) const;
    // The scores to show, in which empty rows count down from those above them.
    std::array<int, kRows> ShownScores() const;

    static int DefaultScore(int row);
    static std::string_view GetDataValue(std::string_view data, std::string_view key);
    // The text without anything that would break up a record.
    static std::string Harmless(std::string text);

    std::array<Row, kRows> rows;
};

}  // namespace tolvo::frontend
