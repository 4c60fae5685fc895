/*
 * Models the plants, stones and buildings of each environment and keeps them for reuse. A recipe
 * such as Meadow takes the palette and returns a Flora, whose lists the small helpers fill by
 * wrapping a shape into a PlantKind with its meshes, weight, size and bounds. FloraOf runs a
 * recipe on the first request and stores the result in a static cache. Scattered plants point into
 * those lists, so a stored Flora must not be changed afterwards. The cache is filled without a
 * lock, so first requests must not run at the same time.
 */
#include "art/landscape/flora.h"

#include "art/props/structures.h"

namespace tolvo::art {
namespace {

using Kinds = std::vector<PlantKind>;

constexpr Color kBlossom = Rgb(0xFFB4D8);
constexpr Color kLime = Rgb(0x86CC3C);
constexpr Color kGold = Rgb(0xFFC42E);
constexpr Color kRusset = Rgb(0xE8502E);
constexpr Color kFir = Rgb(0x2F9A5C);
constexpr Color kStraw = Rgb(0xD8BC58);
constexpr Color kViolet = Rgb(0xB48CFF);

// The bounds are those of the shape as modelled, before `size` is applied, so whoever needs a real
// height has to multiply. There is no far mesh until a caller sets one.
PlantKind Kind(const Shape& shape, float share = 1, float size = 1) {
    return {shape, nullptr, share, size, false, shape.Geometry().ComputeBounds()};
}

// `model` takes `arguments` and then the level of detail.
template <class Model, class... Arguments>
PlantKind Detailed(float share, Model model, Arguments... arguments) {
    // Both models get the same arguments, so colour and variant match when one replaces the other
    // at a distance. Share and bounds come from the near model alone.
    PlantKind kind = Kind(model(arguments..., Fidelity::Near), share);
    kind.far = model(arguments..., Fidelity::Far);
    return kind;
}

PlantKind Building(Color walls, Color roof, int storeys) {
    PlantKind kind = Detailed(1, House, walls, roof, storeys);
    // Makes the scattering turn the house by quarter turns and clear a plot for it.
    kind.squared = true;
    return kind;
}

// From afar, ground cover is only a speck of its colour.
PlantKind Speck(PlantKind kind, Color color) {
    // The blade takes its proportions from the near mesh: a tuft 0.5 wide and 0.4 high asks for
    // 0.15 by 0.28. `size` stays out of it, because both meshes are drawn at the plant's scale,
    // which already contains it.
    const Vec3 size = kind.bounds.Size();
    kind.far = GrassBlade(0.3f * size.x, 0.7f * size.y).Paint(color);
    return kind;
}

PlantKind Grass(Color color, float share) {
    const Shape tuft = GrassTuft(color);
    return Speck(Kind(tuft + tuft.Scaled(0.7f).Turned(0, 50, 0).At(0.17f, 0, 0.06f), share), color);
}

// From afar the petals' colour stands for the whole plant, leaves included.
PlantKind Flowers(Color petals) {
    return Speck(Kind(Flower(petals) + GrassTuft(paint::kLeaf).Scaled(0.55f), 0.8f, 1.15f), petals);
}

// The lighter rock model already serves as the near mesh, since at 0.16 of its size the finer one
// would hardly show.
PlantKind Pebbles(Color stone, float share = 0.6f) {
    return Speck(Kind(Rock(stone, 2, Fidelity::Far), share, 0.16f), stone);
}

PlantKind Toadstool(Color cap, float share) {
    return Speck(Kind(Mushroom(cap), share), cap);
}

// Changes only the size, while meshes, share and bounds stay. The level of detail is chosen by
// bounds times size, so a shrunk tree also moves towards the thresholds of lower plants.
PlantKind Shrunk(PlantKind kind, float size) {
    kind.size = size;
    return kind;
}

PlantKind FallenLeaves(Color color) {
    // Raised by 0.03 because a flat leaf at exactly the height of the ground would flicker against
    // it.
    const Shape leaf = Disc(0.1f, 5).Scaled(1, 1, 0.6f).Paint(color).Turned(0, 0, 10).At(0, 0.03f, 0);
    return Kind(leaf + leaf.Turned(0, 70, 0).At(0.3f, 0, 0.12f) + leaf.Turned(0, 150, 0).At(-0.1f, 0, 0.36f), 1.5f);
}

// Set 0.08 into the ground, so that the rim is less likely to hover on a slope. Small drifts ask
// for a coarser dome.
PlantKind Drift(float share, float size) {
    return Kind(Dome(1, size < 1 ? 6 : 9).Scaled(1.2f, 0.55f, 0.9f).Paint(Rgb(0xE4EFFC), kWhite).At(0, -0.08f, 0),
                share, size);
}

PlantKind Boulder(const Palette& colors, float share = 1) {
    return Detailed(share, Rock, colors.rock, 1);
}

// The first number given to each kind is a weight within its own list, not a percentage. The trees
// here add up to 3 + 2 + 1.5 + 1 = 7.5, so the first one makes up 3 / 7.5 = 40% of them.
Flora Meadow(const Palette& c) {
    return {
        {Grass(c.patches, 5), Flowers(kWhite), Flowers(paint::kYellow), Flowers(paint::kPink), Pebbles(c.rock, 0.3f)},
        {Detailed(3, Bush, c.foliage, 0), Detailed(2, Bush, kLime, 1), Boulder(c, 1.5f),
         Kind(Stump(0.35f, 0.5f, Fidelity::Near), 0.3f)},
        {Detailed(3, RoundTree, c.foliage, 0), Detailed(2, RoundTree, kLime, 1), Detailed(1.5f, Pine, kFir, false),
         Detailed(1, Poplar, kLime)}};
}

Flora Snowfield(const Palette& c) {
    return {{Drift(1, 0.2f), Pebbles(c.rock, 0.3f), Grass(Rgb(0xA8CCD8), 0.8f)},
            {Drift(3, 1), Boulder(c, 2), Shrunk(Detailed(1.5f, Pine, c.foliage, true), 0.33f),
             Kind(Snowman(), 0.12f, 0.8f)},
            {Detailed(3, Pine, c.foliage, true), Detailed(2, Pine, Rgb(0x2C8690), true)}};
}

// The empty fourth list holds the place of the far trees, so that the openness after it lands in
// the right member. At 0.88, trees that would stand 6.2 apart are asked to stand about 5.5 apart.
Flora BambooGrove(const Palette& c) {
    return {{Grass(c.patches, 5), Flowers(kWhite), Flowers(kBlossom), Pebbles(c.rock)},
            {Kind(Fern(c.foliage), 3), Detailed(2, Bush, c.foliage, 2), Boulder(c, 1.5f),
             Shrunk(Detailed(1.2f, BambooClump, kLime, 5), 0.6f)},
            {Detailed(3, BambooClump, kLime, 1), Detailed(3, BambooClump, Rgb(0x5CBC48), 2),
             Detailed(1, RoundTree, kBlossom, 3)},
            {},
            0.88f};
}

Flora Dunes(const Palette& c) {
    return {{Grass(kStraw, 1.2f), Pebbles(c.ground, 0.5f), Flowers(paint::kPink)},
            {Boulder(c, 3), Shrunk(Detailed(1.5f, Cactus), 0.42f), Kind(Fern(Rgb(0x7CB878)), 1.2f, 0.7f)},
            {Detailed(3, Cactus), Detailed(2, Palm, c.foliage), Kind(Rock(c.rock, 4, Fidelity::Near), 1.3f, 2.6f)}};
}

Flora Savanna(const Palette& c) {
    return {{Grass(kStraw, 4), Grass(c.patches, 3), Flowers(paint::kOrange), Pebbles(c.rock)},
            {Detailed(2, Bush, c.foliage, 1), Kind(GrassTuft(kStraw).At(0.1f, 0, 0).Around(3), 3, 3), Boulder(c, 1.5f)},
            {Detailed(3, Acacia, c.foliage), Detailed(2, Acacia, Rgb(0x98B040)),
             Kind(Rock(c.rock, 4, Fidelity::Near), 0.8f, 2.2f)}};
}

Flora Jungle(const Palette& c) {
    const Shape puddle = Disc(0.42f, 12).Lumpy(0.07f, 0.4f).Scaled(1.3f, 1, 1).Paint(Rgb(0x9CCCE0)).At(0, 0.02f, 0);
    return {
        {Grass(c.patches, 5), Toadstool(paint::kOrange, 0.5f), Flowers(kViolet), Kind(puddle, 0.4f)},
        {Kind(Fern(c.foliage), 3, 1.2f), Detailed(2, Bush, c.foliage, 2), Boulder(c)},
        {Detailed(3, Palm, Rgb(0x1C9848)), Detailed(2, RoundTree, c.foliage, 2), Detailed(1, Acacia, Rgb(0x258C5C))},
        {},
        0.9f};
}

Flora CityPark(const Palette& c) {
    // Built once and copied into the lists, so that the second house shares its meshes between the
    // near and the far trees.
    const Kinds houses{Building(Rgb(0xFFE2A8), paint::kRed, 1), Building(Rgb(0xFFB8B0), Rgb(0x5C7CB8), 2)};
    return {{Grass(c.patches, 4), Flowers(paint::kRed), Flowers(paint::kYellow), Flowers(kWhite)},
            {Detailed(4, Bush, c.foliage, 0), Detailed(1, Bush, kBlossom, 1), Kind(StreetLamp(), 1),
             Kind(Bench(), 0.7f, 0.8f)},
            {Detailed(1.5f, RoundTree, c.foliage, 0), Detailed(1.5f, Poplar, kLime), houses[0], houses[1]},
            {Building(Rgb(0x9CD0F0), kWhite, 5), Building(Rgb(0xFFD08C), paint::kRed, 3),
             Building(Rgb(0xC8B8F0), kWhite, 4), houses[1]},
            1,
            true};
}

// The fallen leaves have the colours of the two round trees below.
Flora AutumnWood(const Palette& c) {
    return {{Grass(c.ground, 3), FallenLeaves(c.foliage), FallenLeaves(kRusset), Toadstool(paint::kRed, 0.35f)},
            {Detailed(2, Bush, kRusset, 0), Detailed(2, Bush, kGold, 1), Boulder(c),
             Kind(Log(1.8f, 0.28f, Fidelity::Near).At(0, 0.22f, 0), 0.6f)},
            {Detailed(3, RoundTree, c.foliage, 0), Detailed(2, RoundTree, kRusset, 1), Detailed(2, Poplar, kGold),
             Detailed(1, Pine, kFir, false)}};
}

Flora NightWood(const Palette& c) {
    return {{Grass(c.glade, 5), Flowers(Rgb(0xC8E4FF)), Toadstool(Rgb(0x70F0FF), 0.6f), Pebbles(c.rock)},
            {Detailed(3, Bush, c.foliage, 0), Boulder(c, 1.5f), Kind(Fern(c.glade), 1.5f),
             Kind(Mushroom(kViolet), 0.7f, 3.2f)},
            {Detailed(3, Pine, c.foliage, false), Detailed(2, RoundTree, Rgb(0x3878A0), 1)}};
}

}  // namespace

const Flora& FloraOf(Environment environment) {
    constexpr std::array kRecipes{Meadow, Snowfield, BambooGrove, Dunes,    Savanna,
                                  Jungle, CityPark,  AutumnWood,  NightWood};
    // Modelled on first use and then kept, since five levels in a row share an environment.
    static std::array<std::optional<Flora>, kRecipes.size()> made;
    const auto index = static_cast<std::size_t>(environment);
    // Here at() throws std::out_of_range for a value outside the enum, which also guards the
    // unchecked kRecipes[index] below. The recipes must follow the order of the enumerators.
    std::optional<Flora>& flora = made.at(index);
    if (!flora) {
        // If a recipe throws, the slot stays empty and the next call tries again.
        flora = kRecipes[index](PaletteOf(environment));
        // Recipes without far trees of their own reuse the near ones, with the same meshes. Left
        // empty, the list would break the weighted pick, which falls back on its last element.
        if (flora->farTrees.empty()) flora->farTrees = flora->trees;
    }
    return *flora;
}

}  // namespace tolvo::art
