// Whose a touch is: the game's, or the interface's.
#pragma once

namespace tolvo::shell {

// False for a touch that began on a button, and while the settings have stopped time.
bool TouchIsForTheGame();

}  // namespace tolvo::shell
