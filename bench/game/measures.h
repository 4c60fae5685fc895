// The measurements of the whole game. Each prints its figures against their targets and tells whether all were met.
// Each wants a process to itself, so that no cache and no memory is left over from another.
#pragma once

#include "playtest/game_view.h"

namespace tolvo::bench {

// Starts the real game and a bare window in turn. It needs a display.
bool MeasureLaunch();
// The cost of a frame without drawing, in every scene.
bool MeasureLogic(playtest::Player& player, const playtest::CampaignOptions& levels);
// Pictures and scene changes in every scene, and memory over two laps of the campaign.
bool MeasureDrawing(playtest::Player& player, const playtest::CampaignOptions& levels);

}  // namespace tolvo::bench
