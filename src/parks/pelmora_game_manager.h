// A level label that lasts across scenes and is brought up to date after every load.
// No scene carries one at present. Its "Coins" are a count of its own, and not the wallet.
#pragma once

#include "platform/storage/prefs.h"
#include "platform/ui/graphics.h"

namespace tolvo::Pelmora {

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    static int Coins() { return Prefs::GetInt("Coins"); }
    static void SetCoins(int value) { Prefs::SetInt("Coins", value); }
    void LevelUp() {}

    Ref<Object> levelImage, coinsImage;
    Ref<ui::Text> levelText;

private:
    void OnCreate() override;
    void Update() override;

    int lastLoad = -1;
};

}  // namespace tolvo::Pelmora
