// Every scene of the game, by the name that it is loaded by.
#pragma once

namespace tolvo {

inline constexpr int kStartScene = 0;

void RegisterScenes();

}  // namespace tolvo
