// The campaign's side of the tool: the checklist in the state, playing one level, and playing them all.
#include <filesystem>
#include <iostream>

#include "app/scene_list.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "playtest/game_view.h"
#include "playtest/stage_photographer.h"
#include "playtest/walkthrough.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/pelmora_game_constants.h"
#include "shell/unlock_item_manager.h"

namespace tolvo::playtest {
namespace {

using shell::LevelLeadger;
using shell::LevelManager;

// Seconds to let the reward play out before it is pictured and the results are checked.
constexpr float kRevealTime = 2.4f;
constexpr int kSheetColumns = 8;
constexpr int kSheetShrink = 3;

// False while there is no level, so it can be polled across a change of scene.
bool IsOver() {
    return LevelManager::instance && LevelManager::instance->IsOver();
}

void WaitForNextScene(Player& player, std::string_view button) {
    // Read before the tap, so a scene that loads during the tap itself is not missed.
    const int before = Scenes::LoadCount();
    player.TapButton(button);
    player.Await("the next scene", [&] { return Scenes::LoadCount() > before; });
}

// Saves each level's pictures, and a contact sheet for each world with a row for each level.
class Album {
public:
    Album(Player& player, std::string into) : photographer(player), folder(std::move(into)) {
        std::filesystem::create_directories(folder);
    }

    void AddLevel(int level) {
        int number = 0;
        // Numbers keep the pictures of a level in order and stop two with the same name from
        // overwriting each other.
        for (auto& picture : photographer.Collect()) {
            std::ranges::replace(picture.name, ' ', '_');
            picture.bitmap.SavePng(folder / fmt::format("level{:02}_{}_{}.png", level, ++number, picture.name));
            thumbnails.push_back(picture.bitmap.Shrunk(kSheetShrink));
        }
        // Fills the level's last row so that the next level starts a new one: 5 pictures get 3
        // blanks, 11 get 5. With no pictures the count is already a multiple of 8, so the first
        // thumbnail is not touched.
        while (thumbnails.size() % kSheetColumns != 0)
            thumbnails.push_back({thumbnails[0].width, thumbnails[0].height});
    }

    void CloseSheet(int world) {
        if (thumbnails.empty()) return;
        // The exchange leaves the list empty for the next world. Worlds count from 0 and file
        // names from 1.
        ContactSheet(std::exchange(thumbnails, {}), kSheetColumns)
            .SavePng(folder / fmt::format("sheet{:02}.png", world + 1));
    }

private:
    StagePhotographer photographer;
    std::filesystem::path folder;
    std::vector<Bitmap> thumbnails;
};

// At the start of a run, and after a level that went wrong.
void JumpTo(Player& player, int level) {
    // A level that broke off in mid gesture can leave fingers down, which would spoil the next
    // one.
    for (const Finger& finger : Input::Fingers()) Input::QueueRelease(finger.id);
    // The level is set before booting, as the start scene opens whichever level is stored.
    LevelLeadger::SetLevel(level);
    LevelLeadger::SetInfiniteLevel(level);
    const int before = Scenes::LoadCount();
    player.Boot();
    // If nothing had been loaded yet, Boot itself has opened the game at the new level. Otherwise
    // the start scene must be loaded again.
    if (before == 0) return;
    Scenes::Load(kStartScene);
    // Two loads are due, the start scene and then the level. From a count of 5, the start scene
    // makes 6 and only 7 ends the wait.
    player.Await(
        "the level to open", [&] { return Scenes::LoadCount() > before + 1; }, 1);
}

// Returns what there is to say about a level that went well, and throws for one that did not.
std::string WinAndMoveOn(Player& player, int level) {
    const double start = Time::UnscaledNow();
    // Taken before the level is solved, to check below that winning adds exactly one.
    const int animals = Pelmora::GameConstants::AnimalsUnlocked();
    SolveLevel(player);
    // Measured before the wait for the reveal, so the time printed is that of the solving alone.
    const double seconds = Time::UnscaledNow() - start;
    player.Wait(kRevealTime);
    player.Moment("reward");

    const int done = LevelManager::instance->TasksDone(), total = LevelManager::instance->TasksTotal();
    if (done != total) Fail("{} ticks for {} tasks", done, total);
    // Levels count from 0, and the last one leads back to 0 through the remainder.
    if (LevelLeadger::Level() != (level + 1) % shell::kLevelCount) Fail("it led to level {}", LevelLeadger::Level());
    if (Pelmora::GameConstants::AnimalsUnlocked() != animals + 1) Fail("it did not rescue exactly one animal");
    return fmt::format("won in {:.1f} s, tasks {}/{}", seconds, done, total);
}

}  // namespace

Json DescribeTasks() {
    const auto canvas = LevelManager::instance;
    // Outside a level the answer is null, which tells it apart from a level with 0 tasks done.
    if (!canvas) return nullptr;
    return {{"done", canvas->TasksDone()}, {"total", canvas->TasksTotal()}};
}

// Can start from a level in any of several states: it first closes the settings and leaves a lost
// attempt behind, since either would cover the play. It fails if the level is lost, and returns
// with the reward panel open.
void SolveLevel(Player& player) {
    player.Boot();
    if (!LevelManager::instance) Fail("no level is being played in \"{}\"", Scenes::Current());
    if (LevelManager::instance->settingsPanelObj->IsActive()) {
        // The privacy page, opened from the settings, covers them until it is tapped away.
        if (!player.FindButton("Close") && player.FindButton("Privacy")) player.TapButton("Privacy");
        player.TapButton("Close");
    }
    // The panel of a lost attempt. Declining its offer loads a scene, which must arrive before
    // play begins.
    if (LevelManager::instance->panel_LF->IsActive()) WaitForNextScene(player, "NoThanks");

    PlayUntil(player, IsOver);
    // Fetched after the play, because the scene change above may have replaced the level and its
    // manager.
    const auto canvas = LevelManager::instance;
    // IsOver holds for a loss as well, so this must be ruled out before waiting for the reward
    // panel, which would not come.
    if (canvas->panel_LF->IsActive()) Fail("the level was lost in \"{}\"", Scenes::Current());
    player.Await("the reward panel", [&] { return canvas->panel_LC->IsActive(); });
    if (canvas->unlockItemManager->IsLive()) player.TapButton("SkipItem");
}

// A level that fails is reported and the run goes on. inPlace says whether the last level ended
// well enough to continue from its successor; if not, the next one is reached by a jump.
bool PlayCampaign(Player& player, const CampaignOptions& options) {
    std::optional<Album> album;
    if (!options.shots.empty()) album.emplace(player, options.shots);

    int won = 0;
    bool inPlace = false;
    for (int level = options.from; level <= options.to; ++level) {
        const bool last = level == options.to;
        std::string verdict;
        ClearFailures();
        try {
            // Cleared before anything can throw, and set again only when the level is through. An
            // exception anywhere between leaves it false.
            if (!std::exchange(inPlace, false)) JumpTo(player, level);
            verdict = WinAndMoveOn(player, level);
            // After the last level there is nowhere to go, so the game stays on its reward.
            if (!last) WaitForNextScene(player, "NoThanks");
            inPlace = true;
        } catch (const std::exception& error) {
            verdict = fmt::format("FAILED: {}", error.what());
        }
        // A level can be won and still have failures recorded. It then counts as failed, but the
        // run carries on from where it is, without a jump.
        if (!Failures().empty()) verdict = fmt::format("FAILED: {} ({})", Failures().front(), verdict);
        won += inPlace && Failures().empty();

        const auto& row = LevelLeadger::instance->ChooseCatalogue().animals.at(level);
        std::cout << fmt::format("{:2} {:<17} {:<18} {}", level, row.name, row.levelName, verdict) << std::endl;
        if (album) album->AddLevel(level);
        // The last level also closes a sheet, so a run that stops in the middle of a world still
        // gets one.
        if (album && (last || (level + 1) % shell::kLevelsPerWorld == 0))
            album->CloseSheet(level / shell::kLevelsPerWorld);
    }
    return won == options.to - options.from + 1;
}

}  // namespace tolvo::playtest
