// The base of the items that a player uses during a level. A targeted one is picked up by a press and acts on the cell
// over which it is let go; the others act at once. None is taken up while the board resolves or is held.
#pragma once

#include "platform/animation/clip_player.h"
#include "platform/input/pointer.h"
#include "platform/ui/graphics.h"

namespace tolvo::match3 {

class Grid;

class UsableItem : public Component, public PointerHandler {
public:
    enum class ItemTrigger { AUTO, TARGETED, RANDOM_TARGETED, AOE };
    enum class ItemFillerType { INSTANT, COOLDOWN, KILL };

    virtual bool IsUsable() { return counter != 0; }
    virtual void OnFailedToUse() {}
    virtual void ShowTutorialCombo(Ref<Grid> /*grid*/) {}
    virtual bool Activate(Ref<Grid> /*grid*/) { return false; }
    virtual void MoveSpriteBackToRoot();

    void OnTouch();
    void OnRelease();
    void UpdateDisplay();
    void SetFiller(float val) { filler = val; }
    void Deselect();

    void OnPointerDown(const PointerEvent&) override { OnTouch(); }
    void OnPointerUp(const PointerEvent&) override { OnRelease(); }

    ItemTrigger trigger = ItemTrigger::TARGETED;
    ItemFillerType fillerType = ItemFillerType::INSTANT;
    LayerMask touchInputMask = 0;
    Ref<Object> itemSprite;
    Ref<Skeleton2D> skeleton;
    Ref<ui::Text> txtNumber;

    bool isSelected = false;
    Ref<Grid> selectedGrid;
    int counter = 0;
    float filler = 1;

private:
    static bool BoardIsFree();
    bool IsDragged() const { return trigger == ItemTrigger::TARGETED || trigger == ItemTrigger::AOE; }
};

}  // namespace tolvo::match3
