/*
 * Keeps one level's score table in a cache, merges the player's new best into it and shows it as
 * rows. PostData, run on creation, fetches the table if needed, merges and uploads. LeaderTable
 * waits until uploadSteps is back to 0 and then reads the table afresh, so the read comes after a
 * score just sent. A failed request empties the cached table, and the rows then show default
 * scores.
 */
#include "frontend/leader_board_controller.h"

#include <random>

#include "board/contance.h"
#include "frontend/level_list.h"
#include "levels/popup_game.h"
#include "platform/engine.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

using match3::PopupGame;

constexpr std::string_view LeaderboardUrl = "Leaderboard.php", CreateUserURL = "InsertData.php",
                           UpdateUrl = "Updatedata.php";
constexpr std::size_t kLongestShownName = 48;

bool HasService() {
    return !Engine::Options().leaderboardUrl.empty();
}

std::string Address(std::string_view script) {
    const std::string& base = Engine::Options().leaderboardUrl;
    return fmt::format("{}{}LeaderboardVantrel/{}", base, base.ends_with('/') ? "" : "/", script);
}

// The id does not come from the game's random source, which gives every player with one seed the same numbers.
LeaderboardRecord::Row PlayersBest(int level) {
    if (Prefs::GetString("userID").empty()) {
        // The id is made once and kept: two 32-bit draws, each padded to eight hex digits, give 16
        // characters.
        std::random_device entropy;
        Prefs::SetString("userID", fmt::format("{:08x}{:08x}", entropy(), entropy()));
    }
    Prefs::SetString("userName", Engine::Options().playerName);
    return {Prefs::GetString("userID"), Prefs::GetInt(LevelKey("BestScore", level)), Prefs::GetString("userName")};
}

}  // namespace

void LeaderBoardController::OnCreate() {
    if (std::exchange(runOneTime, 1) == 0) Log("runOneTime");
    // A click on the map changes NUMBER_LEVEL, so the level that the new best belongs to is kept
    // here.
    oldNumberClick = match3::Contance::NUMBER_LEVEL;
    PostData();
}

void LeaderBoardController::OnDisable() {
    ClearRows();
}

void LeaderBoardController::ShowLeaderBoard() {
    // Without the stop, an older read could still append its rows to the new ones.
    reading.Stop();
    ClearRows();
    reading = StartRoutine(LeaderTable());
}

Routine LeaderBoardController::LeaderTable() {
    const int level = numberClick;
    // At least one frame passes, even with no upload under way.
    do co_await NextFrame();
    while (uploadSteps > 0);

    // Shared with the callback, so a reply that comes after the routine was stopped still has a
    // place to land.
    const auto reply = std::make_shared<std::optional<Http::Response>>();
    Request(level, [reply](const Http::Response& response) { *reply = response; });
    while (!*reply) co_await NextFrame();
    GetData(level, **reply);
    ShowData();
}

void LeaderBoardController::Request(int level, std::function<void(const Http::Response&)> then) {
    if (!HasService()) return then({});
    Http::Get(this, fmt::format("{}?number={}", Address(LeaderboardUrl), level), std::move(then));
}

void LeaderBoardController::GetData(int level, const Http::Response& reply) {
    if (level != cache.level) cache = {.level = level};
    cache.isConnect = reply.ok;
    cache.isHasData = reply.ok && cache.table.Read(reply.body);
    if (!cache.isHasData) cache.table = {};
    if (reply.ok) Log("isConnect...true");
}

void LeaderBoardController::PostData() {
    if (!PopupGame::isNewBest || !HasService()) return;
    // A table already fetched for this level takes the new best without another request.
    if (cache.isConnect && cache.level == oldNumberClick) return MergeBest();
    ++uploadSteps;
    Request(oldNumberClick, [this](const Http::Response& reply) {
        // The count may touch 0 here and rise again in MergeBest, but within this same call,
        // before LeaderTable looks at it again.
        --uploadSteps;
        GetData(oldNumberClick, reply);
        if (cache.isConnect) MergeBest();
    });
}

void LeaderBoardController::MergeBest() {
    // Cleared before the merge, so a best is offered once, even if it does not make the table.
    PopupGame::isNewBest = false;
    const LeaderboardRecord::Row best = PlayersBest(oldNumberClick);
    Log("{}.....saveID{}", best.name, best.id);
    if (!cache.table.Merge(best)) return;
    Log("Higher Score");
    Log("isHasData...{}", cache.isHasData ? "True" : "False");
    CreateData(oldNumberClick, cache.isHasData);
    // From here on the service has a record for this level.
    cache.isHasData = true;
}

void LeaderBoardController::CreateData(int level, bool updateValue) {
    ++uploadSteps;
    Log("{}", cache.table.rows[0].score);
    const std::string address = Address(updateValue ? UpdateUrl : CreateUserURL);
    Http::Post(this, address, cache.table.ToForm(level), [this](const Http::Response&) { --uploadSteps; });
}

void LeaderBoardController::ShowData() {
    const std::array scores = cache.table.ShownScores();
    for (int i = 0; i < numberLb; ++i) {
        allHighScore.push_back(Instantiate(obj, parentObj));
        const Ref<LeaderboardObjCtr> view = allHighScore.back()->Get<LeaderboardObjCtr>();
        const LeaderboardRecord::Row& row = cache.table.rows[i];
        view->score->text = std::to_string(cache.isHasData ? scores[i] : LeaderboardRecord::DefaultScore(i));
        if (row.name == LeaderboardRecord::kEmpty) {
            view->name->text = defaultName[i];
            view->icon->sprite = defaultImage[i];
        } else {
            // The player is known by id, not by name, so a namesake is not shown as "you".
            const bool isPlayer = row.id == Prefs::GetString("userID");
            view->name->text = isPlayer ? "you" : LeaderboardRecord::Harmless(row.name.substr(0, kLongestShownName));
        }
    }
}

void LeaderBoardController::ClearRows() {
    // The list is emptied first, so a second call finds nothing to destroy; rows already gone are
    // skipped.
    for (const Ref<Object>& row : std::exchange(allHighScore, {})) {
        if (row) row->Destroy();
    }
}

}  // namespace tolvo::frontend
