// Pays a coin reward and counts it up on every label tagged "textcoins"; the one tagged "ownCoins" shows it at once.
#pragma once

#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class AddCoins : public Component {
public:
    // The coins are paid either way; `isAdd` says whether small amounts are counted up.
    void AddReward(bool isAdd, int coinsValue);
    void SetTag() { isSettag = false; }

    bool isSettag = false;

private:
    Routine ShowCoins(Ref<ui::Text> label, int from, int steps);
};

}  // namespace tolvo::frontend
