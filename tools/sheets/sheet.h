// Contact sheets of the art kit, drawn by the game's own renderer. One file in this folder declares each:
//     const Sheet kProps("props", [](Studio& studio) { studio.Save("props", studio.Shoot(BuildPropShelf)); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace tolvo::sheets {

class Studio {
public:
    explicit Studio(std::string outputFolder, std::vector<std::string> onlyThese);

    // Builds a scene, runs it for `seconds` and takes its picture, which is 540 x 960: crop it for a smaller tile.
    Bitmap Shoot(const SceneBuilder& builder, float seconds = 0.1f);
    // The same scene, later.
    Bitmap ShootAfter(float seconds);
    // Writes NAME.png.
    void Save(const std::string& name, const Bitmap& picture) const;
    // False for a subject, such as a species, that --only has left out.
    bool Wants(const std::string& subject) const;

    FrameStats lastStats;

private:
    std::string folder;
    std::vector<std::string> only;
    Window window;
    Engine engine;
};

struct Sheet {
    Sheet(std::string sheetName, std::function<void(Studio&)> sheetMaker);

    std::string name;
    std::function<void(Studio&)> make;
};

}  // namespace tolvo::sheets
