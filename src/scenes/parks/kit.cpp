/*
 * Sizes the parks' animals, builds the small pieces of set and HUD that their scenes have in
 * common, and links scene names to the functions that build them. GrowthToFit serves both
 * FittedAnimal, which caps the growth, and GrowthHeldBack, which reports how much the cap took
 * away, so the two must go on using the same cap. The makers of widgets hand back what they made
 * for the caller to place and wire; the name field and the fitted animal also carry a check that
 * runs on each frame. RegisterParkScenes has to run before a park is loaded by name.
 */
#include "scenes/parks/kit.h"

#include "platform/render/camera.h"
#include "scenes/parks/park_scenes.h"
#include "scenes/shell/campaign_content.h"
#include "shell/small/ambience.h"

namespace tolvo::scenes {
namespace park {
namespace {

constexpr float kSignScale = 0.01f;
constexpr float kLargestGrowth = 1.7f;
// An animal whose feet are outside this part of the screen is drawn with its lighter mesh.
constexpr Rect kFocus{{20, 120}, {520, 730}};
constexpr float kAlwaysDistant = 10;

float GrowthToFit(const std::string& species, Vec2 frame) {
    return HeightToFit(species, frame) / art::AnatomyOf(species).Height();
}

}  // namespace

std::vector<Row> Residents() {
    return shell::StaticSceneFlow::Load("current")->animals;
}

art::Environment HomeOf(const Row& animal) {
    using art::Environment;
    if (animal.species == "panda" || animal.species == "gorilla") return Environment::Bamboo;
    if (animal.species == "lion" || animal.species == "giraffe" || animal.species == "elephant") {
        return Environment::Desert;
    }
    return animal.species == "bear" ? Environment::Autumn : Environment::Green;
}

// Gives 1 where FittedAnimal already fills the frame, and more where its cap held the animal back:
// a growth of 2.55 is cut to 1.7, which leaves 1.5 to go.
float GrowthHeldBack(const std::string& species, Vec2 frame) {
    const float fill = GrowthToFit(species, frame);
    return fill / std::min(fill, kLargestGrowth);
}

art::Creature FittedAnimal(Place place, const std::string& species, int skin, Vec2 frame) {
    const float scale = std::min(GrowthToFit(species, frame), kLargestGrowth);
    const auto animal = art::Creature(place, species, {.skin = skin}).Scaled(scale);
    // The usual threshold is read once, before it is first overwritten, so that it can be put back
    // whenever the animal returns to the focus.
    animal.Add<EachFrame>([renderer = animal.GetRenderer(), usual = animal.GetRenderer()->distantBelow] {
        const bool inFocus = kFocus.Contains(Camera::Main()->WorldToScreen(renderer->object->Position()));
        renderer->distantBelow = inFocus ? usual : kAlwaysDistant;
    });
    return animal;
}

void AddCall(Node animal, const std::string& species) {
    const Node voice = animal.Child("Call");
    SoundOn(voice, "call_" + species);
    // Disabled at first, so that spawning an animal doesn't set off its call.
    voice.Add<shell::PlaySoundDelay>()->SetEnabled(false);
}

Node Signboard(Place place, std::string name, Vec3 position, float pitch) {
    const Node board = ui::CreateElement(place, std::move(name)).At(position).Turned({pitch, 0, 0}).Scaled(kSignScale);
    const auto canvas = board.Add<ui::Canvas>();
    canvas->inWorld = canvas->throughSolids = true;
    return board;
}

art::Widget<ui::Image> Bubble(Place place, Vec2 size) {
    constexpr float kRim = 4, kTail = 30;
    const float radius = std::min(size.y / 2, 36.f);
    const auto bubble = art::Plate(place, size, theme::kInk, radius).Named("Bubble");
    // A square tilted by 45 degrees makes the tail. The white plates come after both ink ones and
    // are inset by kRim, so they cover the ink where body and tail meet and leave one rim round
    // the joint outline.
    art::Plate(bubble, Vec2(kTail), theme::kInk, 6).Pin(ui::kBottom, {0, 2}).Tilted(45);
    art::Plate(bubble, size - 2 * kRim, kWhite, radius - kRim);
    art::Plate(bubble, Vec2(kTail - 2 * kRim), kWhite, 3).Pin(ui::kBottom, {0, 2}).Tilted(45);
    return bubble;
}

art::Widget<ui::Button> BackButton(Place canvas) {
    return art::RoundButton(canvas, "back", theme::kBlue, 66).Named("Back").Pin(ui::kTopLeft, {48, kTopRow - 6});
}

art::Widget<ui::Text> Title(Place canvas, std::string title, Color color) {
    return art::Ribbon(canvas, std::move(title), color, 350).Scaled(0.8f).Pin(ui::kTop, {-38, kTopRow - 8});
}

art::Widget<ui::Text> WalletCounter(Place canvas) {
    return art::Counter(canvas, "coin", "0", 140).Named("Wallet").Pin(ui::kTopRight, {-82, kTopRow - 4});
}

art::Widget<ui::TextField> NameField(Place place, float width, std::function<std::string()> current) {
    const auto field = art::TextField(place, "Give it a name", {width, 60}).Named("Name");

    field.part->label->object->Get<ui::Element>()->Stretch({18, 4, 56, 4});
    art::Icon(field, "pencil", 40).Pin(ui::kRightEdge, {-32, 0});
    // While the field is selected it is left alone, or what is being typed would be overwritten on
    // the next frame by the stored name.
    field.Add<EachFrame>([field, current = std::move(current)] {
        if (Pointer::Selected() != field) field.part->text = current();
    });
    return field;
}

Node Dressing(Place place, std::string name, MeshPtr shape) {
    const Node prop = art::Prop(place, std::move(name), std::move(shape));
    prop->Get<MeshRenderer>()->castShadows = false;
    return prop;
}

}  // namespace park

void RegisterParkScenes() {
    Scenes::Register("SafariPark", park::BuildCareCentre);
    // Both names lead to the same scene; the Back button of the islands loads it as SafariPark.
    Scenes::Register("CareCenter", park::BuildCareCentre);
    Scenes::Register("SafariIslands", park::BuildSafariIslands);
    Scenes::Register("FeedingPark", park::BuildFeedingPark);
    Scenes::Register("FeedingLevel", park::BuildFeedingLevel);
    Scenes::Register("Hold To Feed", park::BuildHoldToFeed);
}

}  // namespace tolvo::scenes
