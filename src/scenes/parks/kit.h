// What the park scenes share. Their animals are spawned unturned, facing +z, so each scene's camera looks along -z
// or its models are turned round inside.
#pragma once

#include "art/props/park.h"
#include "art/widgets/widgets.h"
#include "parks/animal_data.h"
#include "scenes/shell/level_canvas.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes::park {

namespace theme = art::theme;
using Row = shell::StaticSceneFlow::AnimalObj;

inline constexpr Vec3 kAboutFace{0, 180, 0};

void BuildCareCentre(Scene& scene);
void BuildSafariIslands(Scene& scene);
void BuildFeedingPark(Scene& scene);
void BuildFeedingLevel(Scene& scene);
void BuildHoldToFeed(Scene& scene);

// The campaign's animals in the order they are rescued.
std::vector<Row> Residents();
art::Environment HomeOf(const Row& animal);
// The species, as large as fits a frame of that width and height, though small kinds stay somewhat smaller.
art::Creature FittedAnimal(Place place, const std::string& species, int skin, Vec2 frame);
// How much larger than `FittedAnimal` makes it the animal would have to be to fill the frame: above 1 for small kinds.
float GrowthHeldBack(const std::string& species, Vec2 frame);
// The animal's call, on a child, for `parks::LetCall` to set off.
void AddCall(Node animal, const std::string& species);
// The feeding park's table, made on first use, with a row acquired for each rescued animal and at least one.
Ref<parks::AnimalData> FeedingAnimals();

// A canvas in the world, leaning back by `pitch` degrees, with 100 canvas units to the unit of its parent.
Node Signboard(Place place, std::string name, Vec3 position, float pitch);
// A white speech bubble with its tail pointing down.
art::Widget<ui::Image> Bubble(Place place, Vec2 size);
art::Widget<ui::Button> BackButton(Place canvas);
art::Widget<ui::Text> Title(Place canvas, std::string title, Color color);
art::Widget<ui::Text> WalletCounter(Place canvas);
// A field with a pencil. It shows `current()` whenever it is not being typed in.
art::Widget<ui::TextField> NameField(Place place, float width, std::function<std::string()> current);
// A prop that casts no shadow, for what lies flat or far off.
Node Dressing(Place place, std::string name, MeshPtr shape);

}  // namespace tolvo::scenes::park
