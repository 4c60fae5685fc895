// Keeps an opening, an action and an ending picture of each stage that a player goes through. It cannot know which
// moment matters until the stage is over, so it takes one a second and chooses afterwards; a moment that a walkthrough
// has marked replaces its choice of that name.
#pragma once

#include <string>
#include <vector>

#include "playtest/player.h"

namespace tolvo::playtest {

class StagePhotographer : public Entity {
public:
    struct Picture {
        std::string name;
        Bitmap bitmap;
        double time = 0;
    };

    explicit StagePhotographer(Player& watched);

    // Ends the current stage, and hands over the pictures chosen since the last call.
    std::vector<Picture> Collect();

private:
    void OnFrame(double milliseconds);
    void OnMoment(std::string name);
    void EndStage();
    void Choose(const std::string& name, double time);

    Player& player;
    std::vector<Picture> chosen;

    std::string scene;
    int sceneLoad = -1;
    double nextShot = 0;
    std::vector<double> touches;  // The time of every frame with a finger down.
    std::vector<Picture> roll;
    std::vector<Picture> marked;
};

}  // namespace tolvo::playtest
