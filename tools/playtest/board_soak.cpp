// Many puzzle games in a row: played well, to see that each level is fair, or at random, to see that nothing breaks.
#include <iostream>

#include "board/contance.h"
#include "board/grid.h"
#include "levels/game_manager.h"
#include "levels/popup_game.h"
#include "platform/base/random.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "playtest/board_player.h"
#include "playtest/game_view.h"
#include "turns/booster.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::playtest {
namespace {

using namespace match3;

// In seconds of unscaled time. Fidget::Play fails a game that runs longer, so a board that hangs
// ends as a fault and not as an endless run.
constexpr float kLongestGame = 900;
constexpr int kBoosterStock = 3;
constexpr int kOfferPrice = 20;
// The share of games that a fair player must win; more of the first few.
constexpr int kEasyLevels = 3;
// Compared in whole percent, without division: of 10 games, an early level needs 9 wins and a
// later one 6.
constexpr int kEasyWinPercent = 90, kWinPercent = 60;

// For as long as it lives, it looks at the board in every frame and listens to the log.
class Watch : public Entity {
public:
    // Make it after StartBoard, one for each game. Its constructor hooks up the log and the frame,
    // and a failure then surfaces as an exception that ends the game.
    explicit Watch(Player& player) {
        SetLogListener([this](LogLevel level, std::string_view line) {
            // The listener only notes the line. The frame handler turns it into a failure, so the
            // exception does not start inside the code that was logging.
            if (level == LogLevel::Error) trouble = line;
        });
        player.onFrame.Add(this, [this](double) {
            // Kept from the first frame that has the win flag, so later changes to the move count
            // do not alter the result.
            if (Contance::GAME_WIN && !movesAtWin) movesAtWin = GameManager::MOVE;
            // FindBoardFault needs an idle board, hence the tests before it. An error already
            // noted is not replaced by a fault of the board.
            if (trouble.empty() && IsBoardLive() && Driver().IsIdle()) trouble = FindBoardFault();
            if (!trouble.empty()) Fail("{}", trouble);
            if (Failures().size() > earlierFailures) Fail("{}", Failures().back());
        });
    }
    // The listener holds a pointer to this object, so it must go before the object does, also when
    // a failed game unwinds the stack.
    ~Watch() override { SetLogListener({}); }

    std::optional<int> movesAtWin;

private:
    std::string trouble;
    // Set before the constructor's body runs. Failures left by earlier games are counted here and
    // so do not fail this one.
    std::size_t earlierFailures = Failures().size();
};

// Plays with random swaps, taps, boosters and pauses, many of them ill-timed.
class Fidget {
public:
    Fidget(Player& who, std::uint64_t seed) : player(who), dice(seed) {}

    void Play() {
        // A stock in the preferences lets DropBooster find something to drag.
        for (const auto& booster : FindAll<Booster>()) Prefs::SetInt(Booster::StockKey(booster->type), kBoosterStock);
        // Range leaves out its upper bound, as AnyOf relies on, so the purse holds either 0 or 20
        // coins: nothing, or the price of one offer.
        Prefs::SetInt("coins", kOfferPrice * dice.Range(0, 2));
        player.Await("the intro to end", [] { return Board().isProcessing; });
        // The step in the loop's header moves time on after each act, so the deadline is reached
        // even when Act returns without doing anything.
        for (const double deadline = Time::UnscaledNow() + kLongestGame; !HasBoardEnded(); player.Step()) {
            if (Time::UnscaledNow() > deadline) Fail("the board has not ended after {} s", kLongestGame);
            Act();
        }
    }

private:
    void Act() {
        // Dealt with before the dice are rolled. Without "Close" on show the dialog gets no
        // special treatment, and "BuyMoves" is preferred to "Close" whenever it can be found.
        if (Driver().popupGame->dialogBuyMove->IsActive() && player.FindButton("Close")) {
            player.TapButton(player.FindButton("BuyMoves") ? "BuyMoves" : "Close");
            return player.Wait(1);
        }
        // The roll is 0 to 99. On a board that is not paused, 3 in 100 press back, 6 drop a
        // booster, 11 tap a cell, 15 drag in any direction, and the other 65 make a ranked swap:
        // 25 the best one, 40 any of them.
        const int roll = dice.Range(0, 100);
        // Half of the rolls in a pause look for "Continue"; the rest, and those that do not find
        // it, go back instead.
        if (Contance::GAME_PAUSE && roll < 50 && player.FindButton("Continue")) {
            player.TapButton("Continue");
        } else if (Contance::GAME_PAUSE || roll < 3) {
            player.Back();
        } else if (roll < 9) {
            DropBooster();
        } else if (roll < 20) {
            player.Tap(player.Locate(AnyOf(Board().gridList)->object));
        } else if (roll < 35) {
            const Ref<Grid> from = AnyOf(Board().gridList);
            // The neighbour is taken without asking whether the board would accept the swap, so
            // refused swaps get tried too. At the edge there is no neighbour and the turn passes.
            if (const auto to = from->GetGridInDir(AnyOf(GameConstants::DIRECTIONS_SWAPPABLE)))
                DragSwap(player, from, to);
        } else if (const auto swaps = RankSwaps(); !swaps.empty()) {
            const Swap swap = roll < 60 ? swaps.front() : AnyOf(swaps);
            DragSwap(player, swap.from, swap.to);
        }
        // Often the next move comes before the board is ready for it.
        player.WaitFor([] { return HasBoardEnded() || Driver().IsIdle(); }, dice.Range(0.f, 2.f));
    }

    template <class List>
    typename List::value_type AnyOf(const List& list) {
        // The list must not be empty, which is why Act tests the ranked swaps before it picks one.
        // The element is returned by value, so a temporary list is fine.
        return list[dice.Range(0, static_cast<int>(list.size()))];
    }

    void DropBooster() {
        const Ref<Booster> booster = AnyOf(FindAll<Booster>());
        // With none in stock, a touch would open the shop.
        if (booster->counter <= 0) return;
        player.Drag(player.Locate(booster->object), player.Locate(AnyOf(Board().gridList)->object), dice.Value());
    }

    Player& player;
    RandomSource dice;
};

// Plays one level file again and again, and prints how it went.
bool PlayLevelFile(Player& player, int file, const BoardsOptions& options, std::uint64_t firstSeed) {
    int faults = 0;
    std::vector<int> spareMoves, scores;
    // Each game has its own seed, which a failure prints. Passing that seed as the first one
    // replays the game.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + options.games; ++seed) {
        // Inside the loop, so one broken game costs one fault and the next seed is still played.
        try {
            StartBoard(player, file, seed);
            Watch watch(player);
            options.random ? Fidget(player, seed).Play() : SolveBoard(player);
            // A lost game adds to neither list and is no fault. The number of scores is therefore
            // the number of wins.
            if (!watch.movesAtWin) continue;
            spareMoves.push_back(*watch.movesAtWin);
            scores.push_back(Contance::SCORE);
        } catch (const std::exception& error) {
            std::cout << fmt::format("level {}, seed {}: {}\n", file, seed, error.what());
            ++faults;
        }
    }
    // Sorts the caller's list in place. An even count gives the upper of the two middle values: of
    // 10, the sixth. Without a win it is 0.
    const auto median = [](std::vector<int>& values) {
        std::ranges::sort(values);
        return values.empty() ? 0 : values[values.size() / 2];
    };
    const int wins = scores.size();
    std::cout << fmt::format("level {:2}: won {} of {}, typically with {} of {} moves left and {} points; {} faults",
                             file, wins, options.games, median(spareMoves), Contance::LIMIT, median(scores), faults)
              << std::endl;
    // Random play needs no wins, so there only the faults decide.
    const int needed = options.random ? 0 : file <= kEasyLevels ? kEasyWinPercent : kWinPercent;
    return faults == 0 && wins * 100 >= needed * options.games;
}

}  // namespace

// Stops at the first fault it meets, in the order of the cells.
std::string FindBoardFault() {
    const MapController& map = Board();
    if (Driver().gameInterceptorCount != 0) return "the busy counter is not 0";
    for (const Ref<Grid>& cell : map.gridList) {
        const auto fault = [&](std::string_view what) {
            return fmt::format("{} at {}_{}", what, cell->gridPosition.column, cell->gridPosition.row);
        };
        if (const Ref<Tile> tile = cell->tile) {
            // The link from piece to cell and the place in the scene tree are separate records;
            // both must agree with the cell's own link.
            if (tile->grid != cell || !tile->object->IsWithin(cell->object)) return fault("a piece of another cell");
            if (!tile->object->IsActive()) return fault("a hidden piece");
        } else if (IsPlayable(cell)) {
            // An empty cell is a gap only if something should have filled it: the cell spawns
            // pieces itself, or the piece upstream could drop and does not stand on a bottom cell.
            // Emptiness below an obstacle is allowed.
            const Ref<Tile> above = TileOn(cell->Upstream(Direction::BOTTOM));
            if (cell->IsSpawner() || (above && above->isDroppable && !above->grid->isBottom)) return fault("a gap");
        }
        if (map.mapConditionChecker->CheckHitInGrid(cell) || map.mapConditionCheckerMatch2x2->CheckHitInGrid(cell)) {
            return fault("a standing match");
        }
    }
    return "";
}

bool PlayBoards(Player& player, const BoardsOptions& options, std::uint64_t firstSeed) {
    bool good = true;
    // With &= the right side runs even when good is already false, so a bad level does not keep
    // the later ones from being played and printed.
    for (int file = options.from; file <= options.to; ++file) good &= PlayLevelFile(player, file, options, firstSeed);
    return good;
}

}  // namespace tolvo::playtest
