/*
 * Keeps a single player alive and picks what it loops. Every tune starts through Play, which swaps
 * clip and volume but leaves the mute alone, so a muted player stays silent through a change of
 * tune.
 */
#include "board/music_controller.h"

#include "board/contance.h"
#include "board/game_constants.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace tolvo::match3 {
namespace {

constexpr int kHomeClip = 0;
constexpr int kFirstBoardClip = 1;
constexpr int kBoardClips = 2;

}  // namespace

void MusicController::OnCreate() {
    // A second instance leaves before it touches the mute, so the first keeps its setting.
    if (music) return object->DestroyNow();
    music = this;
    object->KeepAcrossScenes();
    audioSource->mute = Prefs::GetString("MUSIC") == "OFF";
}

void MusicController::PlayOnHome() {
    Play(musicClips.at(kHomeClip), bg_Volume.at(kHomeClip));
}

void MusicController::PlayOnGamePlay() {
    const bool boss = Contance::MODE == GameConstants::GAMEMODE_BOSS;
    // The boss's clip is the last, index 3 of four. One index picks both clip and volume, so the
    // two lists must be equally long.
    const auto index = boss ? musicClips.size() - 1 : kFirstBoardClip + Random().Range(0, kBoardClips);
    Play(musicClips.at(index), bg_Volume.at(index));
}

void MusicController::PlayWin() {
    if (!std::exchange(isRunOne, true)) Play(Win, Win_Volume);
}

void MusicController::PlayLose() {
    if (!std::exchange(isRunOneLose, true)) Play(Lose, Lose_Volume);
}

void MusicController::Play(Sound clip, float volume) {
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->volume = volume;
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace tolvo::match3
