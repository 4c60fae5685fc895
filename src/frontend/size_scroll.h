// Builds the level map in the scroll view's content, whose children are groups of nine level buttons with the lowest
// levels last, and answers the level popup's Close and Play.
#pragma once

#include "frontend/level_list.h"
#include "platform/tween/designed_tween.h"
#include "platform/ui/controls.h"

namespace tolvo::shell {
class LoadingEffect;
}

namespace tolvo::frontend {

class ClickItem;

class SizeScroll : public Component, public ModeSprites {
public:
    static constexpr int kGroupSize = 9;

    void Btn_Exit();
    void Btn_Play();
    // Where those two slides end.
    void SetActive();
    void Play();

    // Paging, for a map too long to build at once: these add up to six groups above or below.
    void ReadDataJson(int start) { ItemInMap(start); }
    void LoadMoreData();
    void LoadPreData();

    static inline bool isload = false;

    std::string json;  // The level list.
    int maxLevel = 0;
    Template itemBG1;                // The first group,
    std::array<Template, 7> itemBG;  // and those that follow it in turn.
    std::array<Sprite, 4> badge;     // The three-star plates, by mode.
    DesignedTween::Recipe animButton;
    Ref<ui::ScrollView> scrollRect;
    Ref<Object> goal;  // Marks the end of the map.

    Ref<Object> PopupLevel, forground, panel1;
    Ref<Object> P_star1, P_star2, P_star3;
    Ref<Object> loading;
    Ref<shell::LoadingEffect> loadingEffect;

    std::vector<Ref<ClickItem>> ItemAdd;
    int level = 1;  // The next to play.

private:
    void Start() override;

    void SortBG();
    Ref<Object> AddGroup(int index, bool onTop);
    Ref<Object> AddGroup(const Template& recipe, bool onTop);
    Ref<Object> CopyGroup(int child, bool onTop);
    void ItemInMap(int start);
    void SetUp(Ref<ClickItem> button, int number);
    void SetUpPaged(Ref<ClickItem> button, int number);
    void ChangeMode(const std::string& mode, Ref<ClickItem> button, int i);
    void MarkAsNext(Ref<ClickItem> button, const std::string& mode);
    void Finish(Ref<Object> group);
    void ScrollToNextLevel();
    void BeginPage(Vec2 pivot, float scrollPosition);
    Routine timeHandle();

    LevelList levels;
    Ref<Object> show_Goal;
    int count = 0;  // Of groups.
};

}  // namespace tolvo::frontend
