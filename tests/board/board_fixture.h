// A puzzle board for tests, drawn as text and played through the pointer in the scene "GamePlay".
// Rows run from the top down, one word to a cell: a kind, a colour, and hit points, each optional.
//     colours  b g o p r y, h honey
//     kinds    - | row and column breaker, * bomb, x cross, @ rainbow, U magnet, [ caged, F fountain
//              S sugar, W w watermelon corner and slice, D colour sugar, M muffin, C cow, B bee, I ice cube,
//              K k whole and split coconut, Y j yogurt cup and yogurt, # hole, _ empty
//     .        a filler of green, orange, purple or yellow that matches nothing
// So "-r" is a red row breaker and "M2" a muffin that takes two hits. Unless the level says otherwise it has 10 moves,
// a customer who wants 99 red, and no spawner.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/contance.h"
#include "board/grid.h"
#include "levels/character_script.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "platform/base/json.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/board_player.h"
#include "playtest/game_view.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {

struct At {
    int column, row;
};

class TestBoard {
public:
    // `level` is JSON that is merged into the level. Returns when the board takes its first swap, or has given up.
    explicit TestBoard(const std::string& picture, const std::string& level = "{}")
        : player({.assetOverrides = folder.path}) {
        SetLogListener([this](LogLevel severity, std::string_view line) {
            if (severity != LogLevel::Error || line == "Got Errors..." || line.find(kNowhere) != line.npos) return;
            errors.emplace_back(line);
        });
        WriteLevel(folder.path, 1, picture, level);
        Prefs::SetInt("swapTutorial", 1);
        playtest::StartBoard(player, 1, 1);
        player.Await("the intro", [] { return Board().isProcessing; });
        player.Await("the customers", [] {
            return std::ranges::all_of(Driver().loadModeGame->listGoalCurrent, [](auto who) { return who->actived; });
        });
        Settle();
    }
    ~TestBoard() {
        SetLogListener({});
        EXPECT_THAT(Failures(), testing::IsEmpty());
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    static void WriteLevel(const std::string& assets, int number, const std::string& picture,
                           const std::string& level) {
        Json file = LevelOf(picture);
        file.merge_patch(Json::parse(level));
        std::filesystem::create_directory(assets + "/_New");
        std::ofstream(fmt::format("{}/_New/MapOskerra{}.json", assets, number))
            << Json{{"data", {{"level", Json::array({file})}}}};
    }

    static Ref<Grid> Cell(At at) { return Board().CellAt(at.column, at.row); }
    static Ref<Tile> Piece(At at) { return Cell(at)->tile; }
    static std::string Word(At at) { return WordFor(Piece(at)); }
    Vec2 Point(At at) const { return player.Locate(Cell(at)->object); }
    // What the first customer still wants.
    static int Wanted() { return Driver().loadModeGame->listGoalCurrent.at(0)->value; }

    // Returns in the frame in which the pieces start to move.
    void Drag(At from, At to) {
        player.Press(Point(from));
        player.Move(Point(to));
        Input::QueueRelease();
    }
    // Returns in the frame in which the matcher has run.
    void Swap(At from, At to) {
        const int moves = GameManager::MOVE;
        Drag(from, to);
        player.Await(
            "the swap to count", [&] { return GameManager::MOVE < moves; }, 0.25f);
    }
    // Returns in the frame in which the turn ends, before a reshuffle could move anything.
    void Play(At from, At to) {
        Swap(from, to);
        player.Await("a phase", [] { return Board().isProcessing; });
        player.Await("the turn's end", [] { return !Board().isProcessing; });
    }
    // Drops a hammer on the cell, and returns in the frame in which it lands.
    void Hammer(At at) {
        Prefs::SetInt("numberitem3", 1);
        player.Drag(player.Locate(FindObject("Hammer")), Point(at), 0.1f);
        EXPECT_EQ(Prefs::GetInt("numberitem3"), 0) << "the hammer was refused";
        player.Wait(0.25f);
    }
    void Settle() {
        player.Await(
            "the board to settle", [] { return Driver().IsSettled(); }, 200);
    }

    // The board in the notation above, with rows parted by " / ". Every piece that is not red or blue is a filler.
    static std::string Picture() {
        return Draw([](Ref<Grid> cell) { return cell->IsHole() ? "#" : WordFor(cell->tile); }, " ");
    }
    // An X for each piece that is clearing.
    static std::string Clearing() {
        return Draw([](Ref<Grid> cell) { return cell->tile && cell->tile->isOnClearingProcess ? "X" : "."; }, "");
    }

    TemporaryFolder folder;
    playtest::Player player;
    // The errors logged so far. A test that expects some takes them out.
    std::vector<std::string> errors;

private:
    static constexpr char kNowhere[] = "99_99";
    static constexpr std::string_view kColors = "bgopryh";
    // Each sign's kind and modifier.
    static inline const std::map<char, std::pair<std::string, std::string>> kKinds{
        {'-', {"row_breaker", ""}},
        {'|', {"column_breaker", ""}},
        {'*', {"bomb_breaker", ""}},
        {'x', {"x_breaker", ""}},
        {'@', {"rainbow", ""}},
        {'U', {"magnet", ""}},
        {'[', {"match_object", "ice_cage"}},
        {'F', {"fountain", ""}},
        {'S', {"sugar", ""}},
        {'W', {"sugar", "watermelon_O"}},
        {'w', {"sugar", "watermelon_I"}},
        {'D', {"sugar", "color"}},
        {'M', {"muffin", ""}},
        {'C', {"cow", ""}},
        {'B', {"bee", ""}},
        {'I', {"ice_cube", ""}},
        {'K', {"coconut_1", ""}},
        {'k', {"coconut_2", ""}},
        {'Y', {"yogurt_cup", ""}},
        {'j', {"yogurt", ""}},
        {'#', {"empty", ""}},
    };

    static Json PieceOf(const std::string& word, int column, int row) {
        Json piece{{"type", "match_object"}, {"color", "blue"}};
        for (const char sign : word == "." ? std::string(1, "gopy"[column % 2 + row % 2 * 2]) : word) {
            if (std::isdigit(sign)) {
                piece["data"] = sign - '0';
            } else if (const auto color = kColors.find(sign); color != kColors.npos) {
                piece["color"] = NameOf(static_cast<TileColor>(color));
            } else {
                piece["type"] = kKinds.at(sign).first;
                piece["modifierType"] = kKinds.at(sign).second;
            }
        }
        return piece;
    }

    static Json LevelOf(std::string picture) {
        Json level = Json::parse(R"({
            "title": "Test", "mode": "order_fulfillment", "limit": [{"value": 10}], "scores": [1000, 2000, 3000],
            "colors": {"green": 1, "orange": 1, "purple": 1, "yellow": 1},
            "goals": [{"object_type": "match_object", "color": "red", "value": 99}]})");
        // A spawner off the board does away with the usual ones.
        level["layers"]["18"][kNowhere] = {{"type", "spawner"}, {"data", {{"name", "empty"}}}};
        int row = std::ranges::count(picture, '/'), column = 0;
        level["height"] = row + 1;
        std::istringstream words(picture);
        for (std::string word; words >> word;) {
            if (word == "/") {
                --row;
                column = 0;
                continue;
            }
            if (word != "_") level["objects"][fmt::format("{}_{}", column, row)] = PieceOf(word, column, row);
            level["width"] = ++column;
        }
        return level;
    }

    static std::string WordFor(Ref<Tile> tile) {
        if (!tile) return "_";
        const TileData& data = tile->tileData;
        std::string word;
        for (const auto& [sign, kind] : kKinds) {
            const auto modifier = ParseModifier(kind.second).value_or(TileModifierType::none);
            if (NameOf(data.tileType) == kind.first && tile->Has(modifier)) word = sign;
        }
        const bool telling = data.tileColor == TileColor::red || data.tileColor == TileColor::blue;
        if (tile->isColored && !tile->IsMagic() && telling) word += kColors[static_cast<int>(data.tileColor)];
        if (data.data > 1) word += std::to_string(data.data);
        return word.empty() ? "." : word;
    }

    template <class Word>
    static std::string Draw(Word word, const std::string& gap) {
        std::string picture;
        for (int row = Contance::height - 1; row >= 0; --row) {
            for (int column = 0; column < Contance::width; ++column) {
                picture += (column > 0 ? gap : "") + word(Cell({column, row}));
            }
            if (row > 0) picture += " / ";
        }
        return picture;
    }
};

}  // namespace tolvo::match3
