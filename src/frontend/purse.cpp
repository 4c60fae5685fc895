/*
 * Reads and changes the booster stock and the login flag in saved preferences, and writes the coin
 * total to labels.
 */
#include "frontend/purse.h"

#include "platform/services/format.h"
#include "platform/storage/prefs.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {
namespace {

// Booster 2 is kept under "numberitem2", so renumbering boosters would mix up saved stocks.
std::string StockKey(int booster) {
    return "numberitem" + std::to_string(booster);
}

}  // namespace

void ShowCoins(Ref<ui::Text> label) {
    if (label) label->text = WithThousands(Coins());
}

int Boosters(int booster) {
    return Prefs::GetInt(StockKey(booster));
}

void AddBoosters(int booster, int count) {
    Prefs::AddInt(StockKey(booster), count);
}

bool IsLoggedIn() {
    return Prefs::GetInt("loginfb") == 1;
}

}  // namespace tolvo::frontend
