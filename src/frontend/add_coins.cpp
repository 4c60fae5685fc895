/*
 * Pays first and animates afterwards: the wallet gets the full sum at once, and small rewards are
 * counted up from the balance read before the payment.
 */
#include "frontend/add_coins.h"

#include "frontend/purse.h"
#include "platform/services/format.h"

namespace tolvo::frontend {
namespace {

constexpr int kTooManyToCount = 100;
constexpr float kCountSeconds = 0.45f;

}  // namespace

void AddCoins::AddReward(bool isAdd, int coinsValue) {
    const int valueOrigin = Coins();
    isSettag = true;
    AddToWallet(coinsValue);
    for (const Ref<Object>& tagged : FindAllWithTag("textcoins")) {
        // Paying 20 onto 100 with `isAdd` counts from 101 to 120, asking for 0.0225 s a step. From
        // 100 coins up, the label is set once instead.
        if (coinsValue < kTooManyToCount) {
            StartRoutine(ShowCoins(tagged->Get<ui::Text>(), valueOrigin, isAdd ? coinsValue : 0));
        } else {
            frontend::ShowCoins(tagged->Get<ui::Text>());
        }
    }
}

Routine AddCoins::ShowCoins(Ref<ui::Text> label, int from, int steps) {
    if (const Ref<Object> ownCoins = FindWithTag("ownCoins")) frontend::ShowCoins(ownCoins->Get<ui::Text>());
    for (int step = 1; step <= steps; ++step) {
        co_await Seconds(kCountSeconds / steps);
        label->text = WithThousands(std::int64_t{from} + step);
    }
}

}  // namespace tolvo::frontend
