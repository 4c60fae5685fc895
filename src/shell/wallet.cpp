/*
 * Keeps the balance as one saved integer.
 */
#include "shell/wallet.h"

#include <algorithm>

#include "platform/storage/prefs.h"

namespace tolvo::shell {
namespace {

constexpr std::string_view kKey = "coins";

}  // namespace

int Coins() {
    return Prefs::GetInt(kKey);
}

int AddToWallet(int amount) {
    return Prefs::AddInt(kKey, amount);
}

int Pay(int price) {
    // With 30 coins and a price of 50 this saves 50 - 50 = 0, not -20.
    Prefs::SetInt(kKey, std::max(Coins(), price) - price);
    return Coins();
}

}  // namespace tolvo::shell
