// The player's coins, which the campaign, the parks and the puzzle all share. Every change is saved at once.
#pragma once

namespace tolvo::shell {

int Coins();
// Both return the new balance. Paying stops at 0.
int AddToWallet(int amount);
int Pay(int price);

}  // namespace tolvo::shell
