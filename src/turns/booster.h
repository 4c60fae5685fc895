// A hammer, column or row booster that the player drags onto a cell. Each use takes one from a stock in the saved
// progress and holds the board still while its character acts. With none in stock a tap reaches its button instead.
#pragma once

#include "turns/combo_controller.h"
#include "turns/usable_item.h"

namespace tolvo::match3 {

class Booster : public UsableItem {
public:
    using BoosterType = match3::BoosterType;
    enum class BoosterPrice { BREAKER = 50, COLUMN_BREAKER = 100, ROW_BREAKER = 100 };

    static const char* StockKey(BoosterType type);

    bool IsUsable() override;
    void OnFailedToUse() override;
    void ShowTutorialCombo(Ref<Grid> grid) override;
    bool Activate(Ref<Grid> grid) override;
    void MoveSpriteBackToRoot() override;
    Ref<Grid> GetCurrentGrid() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static inline bool instructing = false;

    BoosterType type = BoosterType::BREAKER;
    Ref<ui::Text> shopCount;  // Where the booster shop shows this stock, if the board has one.
    Ref<Object> hand;
    Template tutorialSprite;  // A likeness of `itemSprite`.

private:
    void OnCreate() override;
    void Update() override;

    void ReadStock();
    void FollowFinger(Vec2 screenPoint);
    Ref<Grid> CellUnder(Vec2 screenPoint) const;
    void SetButtonEnabled(bool enabled);
    void Spend();
    Routine HandleInstruct(Ref<Object> obj, Vec3 source, Ref<Grid> grid);
};

}  // namespace tolvo::match3
