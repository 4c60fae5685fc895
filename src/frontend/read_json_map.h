// A simpler level map for a fixed set of at least eleven buttons, which the game's own map scene does not use.
// A button's child 0 is its mode icon, and its child 1 the status plate with the number as its first child.
#pragma once

#include "frontend/level_list.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class ReadJsonMap : public Component, public ModeSprites {
public:
    void Btn_Exit();
    void Btn_Play();
    // Where those two slides end.
    void SetActive();
    void Play();

    std::string level;  // The level list.
    std::vector<Ref<Object>> item;
    Ref<Object> bg_popup, forground;
    Ref<Object> P_star1, P_star2, P_star3;
    Ref<Object> flag, loading;
    Ref<ui::Element> bg;  // The scroll view's content.

private:
    void OnCreate() override;
    void Start() override;
    void ChangeMode(const std::string& mode, int i);
    void Dismiss(float side, float seconds, void (ReadJsonMap::*then)());
};

}  // namespace tolvo::frontend
