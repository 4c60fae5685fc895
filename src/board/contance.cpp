/*
 * Puts the level store's numbers, star scores, texts and boss scripts back to empty values.
 */
#include "board/contance.h"

namespace tolvo::match3 {

void Contance::ResetData() {
    width = height = SCORE = popsiclesToCollect = LIMIT = EPISODE = CRACK = 0;
    bossMaxHealth = 0;
    SCORES = {};
    TITLE = MODE = "";
    bossScripts = {};
}

}  // namespace tolvo::match3
