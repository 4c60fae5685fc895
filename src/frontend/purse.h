// What the player owns, as the front end reads and changes it: the wallet shared with the campaign, and the stock of
// each booster. Boosters are numbered as in their saved keys.
#pragma once

#include "platform/scene/ref.h"
#include "shell/wallet.h"

namespace tolvo::ui {
class Text;
}

namespace tolvo::frontend {

inline constexpr int kRowBreaker = 1, kColumnBreaker = 2, kBreaker = 3;

using shell::AddToWallet;
using shell::Coins;
using shell::Pay;

// An empty label is skipped.
void ShowCoins(Ref<ui::Text> label);

int Boosters(int booster);
void AddBoosters(int booster, int count);

bool IsLoggedIn();

}  // namespace tolvo::frontend
