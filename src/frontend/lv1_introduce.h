// The two first-play tutorials, on an overlay of the board: one for an order level and one for a boss level. Taps lead
// up to a match that the player is to make, among six cells that are moved to a layer of their own meanwhile.
// Both are laid out for a board seven cells wide.
#pragma once

#include <array>

#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class Lv1Introduce : public Component {
public:
    static constexpr int kPromptLayer = 2;
    static constexpr int kOrderTutorial = 0, kBossTutorial = 1;

    // A tutorial's two entries of `panel`: the shade around the match, and the sheet that takes the taps.
    Ref<Object>& ShadeOf(int tutorial) { return panel.at(2 * tutorial); }
    Ref<Object>& SheetOf(int tutorial) { return panel.at(2 * tutorial + 1); }

    void Click();    // The order tutorial's button.
    void Click_3();  // The boss tutorial's.

    std::array<Ref<Object>, 4> panel;
    std::array<Ref<Object>, 2> _play;  // "Tap to continue", for each.
    Ref<ui::Text> content;             // Its parent is the text box.
    Ref<Object> square;
    int number = 1;
    int number_3 = 1;

private:
    struct Prompt;

    void OnCreate() override;
    void Update() override;

    void AskForMatch(const Prompt& prompt);
    void OnFirstMatch();
    void End();
    Routine showSquare(int grid1, int grid2);

    std::vector<Ref<Object>> promptCells;
    std::optional<int> movesAtPrompt;
    Ref<Object> bubble;
    Vec3 bubbleScale;
};

}  // namespace tolvo::frontend
