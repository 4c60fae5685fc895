// A level catalogue: one row for each of the campaign's levels, saying what it is called, how it looks and which
// scene opens it. All three catalogues come from assets/campaign/levels.json, as do the task lists and the species.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tolvo::shell {

inline constexpr int kLevelCount = 70;
inline constexpr int kLevelsPerWorld = 5;

enum class EnvironmentForSkin { Green, Snow, Bamboo, Desert, Evening, Rain, City, Autumn, Night, Null };

class StaticSceneFlow {
public:
    struct AnimalObj {
        enum class Skin { Skin1, Skin2, Skin3 };
        enum class Mode { Day, Night };

        std::string name;
        std::string objective;
        std::string levelName;  // The level's first scene.
        Skin skin = Skin::Skin1;
        EnvironmentForSkin env = EnvironmentForSkin::Green;
        int dayTime = 0;
        int type = 0;
        int arrIndex = 0;  // Which of a scene's set-ups to show. A scene that builds only one leaves it at 0.

        std::string species;
        std::vector<std::string> tasks;  // An icon of assets/pictures/icons for each tick, over all its stages.
    };

    // "current", "old" or "full". Everyone who holds a catalogue holds the same copy.
    static std::shared_ptr<StaticSceneFlow> Load(const std::string& catalogue);

    // The row of the level being played.
    const AnimalObj& CurrentRow() const;

    // For designers.
    void PrintData() const;
    void SwitchLevels();

    std::vector<AnimalObj> animals;
    int levelIndex = 0;
    int swapA = 0;
    int swapB = 0;
};

// The three catalogues, between which the test variant chooses.
struct Catalogues {
    void LoadCatalogues();
    // The choice replaces `staticSceneFlow` for good.
    const StaticSceneFlow& ChooseCatalogue();

    std::shared_ptr<StaticSceneFlow> staticSceneFlow;
    std::shared_ptr<StaticSceneFlow> staticOldSceneFlow;
    std::shared_ptr<StaticSceneFlow> fullFlow;
};

}  // namespace tolvo::shell
