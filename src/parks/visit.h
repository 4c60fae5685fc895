// What the care centre and the parks share: the way back to the campaign, the hooks they report to, and the saved
// stages of their enclosures.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "shell/analaytics.h"

namespace tolvo::parks {

// The current level's first scene, loaded in the background while the player looks round.
class LevelPreload {
public:
    Routine Begin();
    bool IsReady() const;
    // Also before the load has begun.
    void Enter() const;

private:
    SceneLoad load;
};

// False if there was none.
bool DestroyLevelCanvas();

// `Report(&Analaytics::Match3Back)`. Nothing happens where there is no such service.
template <class... Args>
void Report(void (shell::Analaytics::*hook)(Args...), Args... args) {
    if (shell::Analaytics::instance) ((*shell::Analaytics::instance).*hook)(args...);
}

// An island and the feeding park's enclosure of the same number share one count.
inline constexpr int kIslandStages = 3;
int IslandLevel(int island);
void SetIslandLevel(int island, int stages);

// Silent where there is no sound manager.
void PlayClip(Sound clip);
// Sets off the delayed sound on or below the animal.
void LetCall(Ref<Object> animal);

}  // namespace tolvo::parks
