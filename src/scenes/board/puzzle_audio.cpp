/*
 * Builds the two sound nodes of the puzzle, one for effects and one for music. Each has its own
 * AudioSource, so that the two controllers do not share a player. The clips are looked up by name
 * and put into the controllers' fields here, and nothing is played. PuzzleAudio is the single
 * entry point, and neither half depends on the other.
 */
#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "scenes/board/board_template.h"

namespace tolvo::scenes {
namespace {

void AddSoundPlayer(Scene& scene) {
    const Node node = Create(scene, "SoundController");
    const auto source = node.Add<AudioSource>();
    const auto sound = node.Add<match3::SoundController>();
    sound->audioSource = source;
    sound->soundClips = {Sound("puzzle_click")};
    sound->eatItemSoundClips = {Sound("puzzle_hammer"), Sound("puzzle_bomb"), Sound("puzzle_line")};
    sound->swap_Sound = Sound("puzzle_swap");
    sound->eat_Sound = Sound("puzzle_eat");
    sound->wrong_Sound = Sound("puzzle_wrong");
    sound->ice_Sound = Sound("puzzle_ice");
    sound->winStar_Sound = Sound("puzzle_win_star");
    sound->cowSound = Sound("puzzle_cow");
    sound->blendedSound = Sound("puzzle_blend");
    sound->orderSound = Sound("puzzle_order");
    sound->rocketSound = Sound("puzzle_rocket");
    sound->starSound = Sound("puzzle_star");
    sound->dropSound = Sound("puzzle_drop");
    sound->glassSound = Sound("puzzle_glass");
    sound->effStarSound = Sound("puzzle_score_star");
    sound->rewardedSound = Sound("puzzle_reward");
    sound->iceCreamSound = Sound("puzzle_popsicle");
}

void AddMusicPlayer(Scene& scene) {
    const Node node = Create(scene, "MusicController");
    const auto source = node.Add<AudioSource>();
    const auto music = node.Add<match3::MusicController>();
    music->audioSource = source;
    music->musicClips = {Sound("music_home"), Sound("music_board_1"), Sound("music_board_2"), Sound("music_boss")};
    // One volume per clip, all at 1. Sizing the list from musicClips keeps the two in step when a
    // clip is added, but only if this line stays after the clips are set.
    music->bg_Volume.assign(music->musicClips.size(), 1);
    music->Win = Sound("music_win");
    music->Lose = Sound("music_lose");
}

}  // namespace

void PuzzleAudio(Scene& scene) {
    AddSoundPlayer(scene);
    AddMusicPlayer(scene);
}

}  // namespace tolvo::scenes
