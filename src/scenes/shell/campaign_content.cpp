/*
 * Turns the rows of StaticSceneFlow's tables into the task sets and the animal list that the shell
 * reads. A TokenBox draws each icon once in a plain and a highlighted version and shares the pair
 * among the sets it fills. An animal's panel model is kept as a callback, so it is built only when
 * called with a place. Both lists follow the row order of the "current" table, and the animals are
 * numbered by it.
 */
#include "scenes/shell/campaign_content.h"

#include <fmt/core.h>

#include <map>

#include "art/creatures/creature.h"
#include "platform/storage/assets.h"
#include "scenes/parks/park_scenes.h"
#include "shell/static_scene_flow.h"

namespace tolvo::scenes {
namespace {

using namespace shell;

// A row index in the "full" table. That row's tasks stand for all redesigned levels.
constexpr int kFirstRedesignedLevel = 24;
constexpr Vec2 kRevealFrame{0.74f, 0.82f};
// How much of an animal's length shows across the picture at a slant.
constexpr float kForeshortening = 0.6f;

// The icon on a disc, which hides the tick that lies under it in the checklist.
Sprite Token(const std::string& icon, bool highlighted) {
    const std::string drawing = Assets::Read("pictures/icons/" + icon + ".svg");
    // The disc reaches from 32 - 42 = -10 to 74, which is exactly the 84 units of the view box.
    // The drawing loses everything up to its first '>' and keeps its closing tag, which now ends
    // this new root. An icon file therefore has to start with its svg tag, with no XML declaration
    // or comment before it.
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" )"
                                        R"(viewBox="-10 -10 84 84"><circle cx="32" cy="32" r="42" fill="{}"/>{})",
                                        highlighted ? "#FFD335" : "#FFF6DF", drawing.substr(drawing.find('>') + 1));
    return Sprite::FromSvg(fmt::format("tasks/{}{}", icon, highlighted ? "_selected" : ""), svg);
}

// Remembers finished icon pairs by name for as long as one build lasts, so an icon that many
// levels use is read and drawn once.
class TokenBox {
public:
    Tasks Set(std::string label, const std::vector<std::string>& icons) {
        Tasks set{.levelName = std::move(label)};
        for (const std::string& icon : icons) {
            if (!made.contains(icon)) made[icon] = {Token(icon, false), Token(icon, true)};
            set.taskImg.push_back(made[icon].first);
            set.SelectedImages.push_back(made[icon].second);
        }
        return set;
    }

private:
    std::map<std::string, std::pair<Sprite, Sprite>> made;
};

Animals AnimalOf(int index, const StaticSceneFlow::AnimalObj& row) {
    const auto onPanel = [species = row.species, skin = static_cast<int>(row.skin)](Place place) -> Node {
        const bool swims = art::AnatomyOf(species).plan == art::BodyPlan::Swimmer;
        const art::CreatureOptions look{.skin = skin,
                                        .motion = swims ? art::Motion::Idle : art::Motion::Wave,
                                        .height = HeightToFit(species, kRevealFrame)};
        // Centred in the frame: a long, low animal such as the crocodile would otherwise sit in a corner of it.
        const art::Anatomy& body = art::AnatomyOf(species);
        const float scale = look.height / body.Height();
        // The anatomy has a size of its own, so its centre is scaled to the height chosen for the
        // frame.
        const Vec3 middle = body.bounds.Center() * scale;
        const Node stand = Create(place, std::string(species));
        // Sideways and in depth the body's centre moves onto the stand. Upwards it gets half of
        // the spare room: an animal 0.5 high in the 0.82 frame is raised by 0.16.
        const Node centred = Create(stand, "Centred").At({-middle.x, (kRevealFrame.y - look.height) / 2, -middle.z});
        art::Creature(centred, species, look).WithMood(art::Mood::Happy);
        return stand;
    };
    return {row.name, PatientTemplate(index, row.species, static_cast<int>(row.skin)), onPanel};
}

}  // namespace

Tasks TaskSet(std::string label, const std::vector<std::string>& icons) {
    return TokenBox().Set(std::move(label), icons);
}

std::vector<Tasks> CampaignTaskSets() {
    const auto current = StaticSceneFlow::Load("current"), full = StaticSceneFlow::Load("full");
    TokenBox tokens;
    std::vector<Tasks> sets;
    for (const auto& row : current->animals) sets.push_back(tokens.Set(row.name, row.tasks));
    sets.push_back(tokens.Set("Redesign", full->animals.at(kFirstRedesignedLevel).tasks));
    return sets;
}

std::shared_ptr<SafariAnimals> CampaignAnimals() {
    const auto catalogue = StaticSceneFlow::Load("current");
    auto list = std::make_shared<SafariAnimals>();
    // The list's size before each push is the index of the row, so numbering starts at 0.
    for (const auto& row : catalogue->animals)
        list->animals.push_back(AnimalOf(static_cast<int>(list->animals.size()), row));
    return list;
}

float HeightToFit(std::string_view species, Vec2 frame) {
    const art::Anatomy& body = art::AnatomyOf(species);
    // The wider of the front view and the slanted length decides. A body 0.5 wide, 2 long and 1
    // high counts as 1.2 across, so in a frame of 0.74 by 0.82 its height becomes 0.74 / 1.2,
    // about 0.62. A slim animal is limited by the frame's height instead.
    const float across = std::max(body.Width(), body.Length() * kForeshortening);
    return std::min(frame.y, frame.x * body.Height() / across);
}

}  // namespace tolvo::scenes
