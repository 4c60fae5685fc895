/*
 * Reads species from JSON and stops with an exception at the first wrong value it finds. Each
 * piece of JSON is wrapped in a Value that carries its owner and path, so that a failure names the
 * species and the field. ParseSpecies reads the shared inks, then turns the rows into species one
 * by one, and the Read functions below each take one part of a row. Unknown keys are refused,
 * while optional ones fall back to defaults.
 */
#include "art/sculpt/species.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "platform/base/json.h"

namespace tolvo::art::sculpt {
namespace {

using Names = std::vector<std::string_view>;
// In these lists a name's position is its enum value, so their order must follow the enums.
// "upright" is at 2 and becomes the BodyPlan with value 2.
const Names kPlans{"fourLegged", "reptile", "upright", "bird", "swimmer"};
const Names kInks{"coat", "light", "dark",  "pattern", "hair", "accent", "horn",   "pink",
                  "nose", "iris",  "white", "black",   "lip",  "mouth",  "tongue", "glint"};
const Names kAnchors{"model", "body", "chest",    "hips",     "neck",    "head", "muzzle", "jaw",
                     "ear",   "eye",  "shoulder", "frontPaw", "hindPaw", "tail", "paws"};
const Names kMedia{"flesh", "hollow", "paint", "solid"};
const Names kPatterns{"plain", "stripes", "patches", "blotches", "spots"};
// Stands for "paws", one past the real anchors. AddShape replaces it with the front and the hind
// paw, so it never reaches a finished species.
constexpr Anchor kAllPaws = Anchor::Count;

// A JSON value that knows where it is, so that it can say so when it is wrong.
class Value {
public:
    // Keeps a reference to the JSON, so the parsed document must outlive the values made from it.
    Value(const Json& json, std::string owner, std::string path = "")
        : json(json), owner(std::move(owner)), path(std::move(path)) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("species \"{}\", field \"{}\": {}", owner, path, problem));
    }
    bool IsText() const { return json.is_string(); }
    bool Has(std::string_view key) const { return json.contains(key); }
    // Paths grow as values are opened: the key "squash" in the fourth feature reads
    // "features[3].squash".
    Value operator[](std::string_view key) const {
        const std::string inner = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
        // Wraps the parent's JSON under the missing key's path, just so that the message names the
        // key that was looked for.
        if (!Has(key)) Value(json, owner, inner).Fail("is missing");
        return {json.at(key), owner, inner};
    }
    // Starts the path afresh, so that messages count from the species' row and not from the top of
    // the document.
    Value OwnedBy(std::string name) const { return {json, std::move(name)}; }
    // Catches a misspelt key, which would otherwise pass unnoticed and leave its default in force.
    void Allow(const Names& keys) const {
        if (!json.is_object()) Fail("must be an object");
        for (const auto& item : json.items()) {
            if (std::ranges::find(keys, item.key()) == keys.end()) (*this)[item.key()].Fail("is not known");
        }
    }
    std::vector<Value> Items() const {
        if (!json.is_array()) Fail("must be a list");
        std::vector<Value> items;
        // The list's size before the insertion is the index of the item being added.
        for (const Json& item : json) items.emplace_back(item, owner, fmt::format("{}[{}]", path, items.size()));
        return items;
    }
    std::string Text() const {
        if (!IsText()) Fail("must be a text");
        return json.get<std::string>();
    }
    bool Flag(std::string_view key) const {
        if (Has(key) && !json.at(key).is_boolean()) (*this)[key].Fail("must be true or false");
        return Has(key) && json.at(key).get<bool>();
    }
    float Number() const {
        if (!json.is_number()) Fail("must be a number");
        return json.get<float>();
    }
    float Number(std::string_view key, float otherwise) const { return Has(key) ? (*this)[key].Number() : otherwise; }
    // For a number already read as part of a list; the message then names the whole list.
    float Size(float value) const {
        if (value <= 0) Fail("sizes must be above zero");
        return value;
    }
    float Size() const { return Size(Number()); }
    template <std::size_t N>
    std::array<float, N> Numbers() const {
        const std::vector<Value> items = Items();
        // Must come before the copy, which writes one number per item into an array of exactly N.
        if (items.size() != N) Fail(fmt::format("must hold {} numbers", N));
        std::array<float, N> numbers{};
        std::ranges::transform(items, numbers.begin(), [](const Value& item) { return item.Number(); });
        return numbers;
    }
    Vec3 Vector(std::string_view key, Vec3 otherwise) const {
        if (!Has(key)) return otherwise;
        const auto [x, y, z] = (*this)[key].Numbers<3>();
        return {x, y, z};
    }
    Vec3 Sizes(std::string_view key) const {
        const Vec3 sizes = Vector(key, kOne);
        // Checked only when the key is there, as looking it up would otherwise fail as missing.
        // Testing the smallest of the three covers them all.
        if (Has(key)) (*this)[key].Size(std::min({sizes.x, sizes.y, sizes.z}));
        return sizes;
    }
    template <class Enum>
    Enum OneOf(const Names& names) const {
        const auto found = std::ranges::find(names, Text());
        if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
        return static_cast<Enum>(found - names.begin());
    }
    template <class Enum>
    Enum OneOf(std::string_view key, const Names& names, Enum otherwise) const {
        return Has(key) ? (*this)[key].template OneOf<Enum>(names) : otherwise;
    }

private:
    const Json& json;
    std::string owner;
    std::string path;
};

Color ReadColor(const Value& value) {
    const std::string text = value.Text();
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end of the text: "#12G456" has the right length but stops at the G.
    // Checking the size first also makes text[0] and the step past it valid.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        value.Fail("must be a colour like #FF8800");
    }
    return Rgb(hex);
}

// `palette` arrives holding the defaults, and the inks named here replace theirs.
InkColors ReadInkColors(const Value& value, InkColors palette) {
    value.Allow(kInks);
    for (const Ink ink : AllOf<Ink>()) {
        const std::string_view name = kInks[static_cast<std::size_t>(ink)];
        if (value.Has(name)) palette[ink] = ReadColor(value[name]);
    }
    return palette;
}

Coat ReadCoat(const Value& row, const InkColors& defaults) {
    Coat coat;
    const std::vector<Value> skins = row["skins"].Items();
    if (skins.size() != kSkinCount) row["skins"].Fail("must hold three skins");
    // The first skin builds on the file's inks and the others on the first, so it must be read
    // before them. A second skin that names only "iris" keeps the first one's coat.
    for (int i = 0; i < kSkinCount; ++i) coat.skins[i] = ReadInkColors(skins[i], i == 0 ? defaults : coat.skins[0]);
    if (!row.Has("pattern")) return coat;
    const Value pattern = row["pattern"];
    pattern.Allow({"kind", "over", "spacing", "cover", "onHead", "onLegs", "onBody"});
    coat.pattern = {pattern["kind"].OneOf<PatternKind>(kPatterns),
                    pattern.OneOf("over", kInks, Ink::Coat),
                    pattern["spacing"].Size(),
                    pattern["cover"].Size(),
                    pattern.Number("onHead", 0),
                    pattern.Number("onLegs", 1),
                    pattern.Number("onBody", 1)};
    return coat;
}

// [y, z, radius], in the middle of the body.
Ball ReadMiddleBall(const Value& value) {
    const auto [y, z, radius] = value.Numbers<3>();
    return {{0, y, z}, value.Size(radius)};
}

// x, y, z and radius, once for each bead.
std::vector<Ball> ReadBeads(const Value& value) {
    const std::vector<Value> n = value.Items();
    // Eight numbers make two beads; nine are refused, as is an empty list, so a shape has at least
    // one bead.
    if (n.empty() || n.size() % 4 != 0) value.Fail("must hold x, y, z and radius for each bead");
    std::vector<Ball> beads;
    for (std::size_t i = 0; i < n.size(); i += 4) {
        beads.push_back({{n[i].Number(), n[i + 1].Number(), n[i + 2].Number()}, n[i + 3].Size()});
    }
    return beads;
}

Feature ReadShape(const Value& value) {
    value.Allow({"flesh", "hollow", "paint", "solid", "on", "squash", "turn", "ink", "blend", "snap", "trunk",
                 "closeUp", "copies", "step", "spin"});
    // The key that holds the beads also names the medium: "solid" is at 3 in kMedia and gives the
    // Medium of that value. If a shape has several of these keys, the first in kMedia's order
    // counts.
    const auto medium = std::ranges::find_if(kMedia, [&](std::string_view key) { return value.Has(key); });
    if (medium == kMedia.end()) value.Fail("needs one of flesh, hollow, paint or solid");
    return {.medium = static_cast<Medium>(medium - kMedia.begin()),
            .anchor = value.OneOf("on", kAnchors, Anchor::Head),
            .beads = ReadBeads(value[*medium]),
            .squash = value.Sizes("squash"),
            .turn = Euler(value.Vector("turn", kZero)),
            .ink = value.OneOf("ink", kInks, Ink::Coat),
            .blend = value.Number("blend", Feature{}.blend),
            .snap = value.Flag("snap"),
            .isTrunk = value.Flag("trunk"),
            .closeUpOnly = value.Flag("closeUp")};
}

// Each further copy of a shape is spun around its anchor and then stepped along.
void AddShape(const Value& value, std::vector<Feature>& features) {
    Feature feature = ReadShape(value);
    const Quat spin = Euler(value.Vector("spin", kZero));
    const Vec3 step = value.Vector("step", kZero);
    const bool onAllPaws = feature.anchor == kAllPaws;
    // Works on a running copy, so spins and steps add up: three copies with a step of 0.1 in z lie
    // at 0, 0.1 and 0.2. Earlier steps are turned by later spins as well. A fraction is cut off,
    // and a count below 1 adds nothing.
    for (int copies = static_cast<int>(value.Number("copies", 1)); copies > 0; --copies) {
        features.push_back(feature);
        if (onAllPaws) {
            features.back().anchor = Anchor::FrontPaw;
            features.emplace_back(feature).anchor = Anchor::HindPaw;
        }
        // Done after the feature is stored, which leaves the first copy where the file puts it.
        for (Ball& bead : feature.beads) bead.center = spin * bead.center + step;
    }
}

// An entry is a shape, or the name of a shared list of shapes. "paws light" gives its plain shapes another ink.
void AddEntry(const Value& entry, const Value& shared, std::vector<Feature>& features) {
    if (!entry.IsText()) return AddShape(entry, features);
    const std::string text = entry.Text();
    const std::size_t space = text.find(' ');
    // Without a space, `space` is npos and the name is the whole text.
    const std::string name = text.substr(0, space);
    if (!shared.Has(name)) entry.Fail(fmt::format("there is no shared feature \"{}\"", name));
    // Marks where this entry's shapes begin, so that the ink below leaves earlier features alone.
    const std::size_t first = features.size();
    // Calls AddShape and not AddEntry, so a shared list can hold shapes but not the names of other
    // lists.
    for (const Value& shape : shared[name].Items()) AddShape(shape, features);
    if (space == std::string::npos) return;
    const auto ink = std::ranges::find(kInks, text.substr(space + 1));
    if (ink == kInks.end()) entry.Fail("names an unknown ink");
    for (Feature& feature : std::span(features).subspan(first)) {
        // Shapes with an ink of their own keep it; those that say "coat" outright are changed like
        // those that say nothing.
        if (feature.ink == Ink::Coat) feature.ink = static_cast<Ink>(ink - kInks.begin());
    }
}

Limb ReadLeg(const Value& value) {
    const auto [spread, top, end] = value.Numbers<3>();
    return {value.Size(spread), value.Size(top), value.Size(end)};
}

void ReadLimbs(const Value& row, Species& species) {
    // "legs" is required for all plans and serves both pairs until something more specific
    // replaces the front one.
    species.front = species.hind = ReadLeg(row["legs"]);
    if (row.Has("frontLegs")) species.front = ReadLeg(row["frontLegs"]);
    if (species.plan == BodyPlan::FourLegged || species.plan == BodyPlan::Reptile) return;
    // Plans other than fourLegged and reptile must have arms, which replace the front limb
    // entirely, including anything from "frontLegs". x, y and z go unchecked, as they may be zero
    // or negative.
    const Value arms = row["arms"];
    const auto [top, end, x, y, z] = arms.Numbers<5>();
    species.front = {0, arms.Size(top), arms.Size(end), {x, y, z}};
}

void ReadFace(const Value& row, Species& species) {
    species.skull = row.Sizes("skull");
    const auto [around, up, radius] = row["eyes"].Numbers<3>();
    species.eyeDirection = Euler(-up, around, 0) * kForward;
    species.eyeRadius = row["eyes"].Size(radius);
    if (row.Has("ears")) {
        const auto [x, y, z, size, droop, facing] = row["ears"].Numbers<6>();
        species.ear = {{x, y, z}, row["ears"].Size(size)};
        species.earTurn = Euler(0, facing, -droop);
    }
    if (!row.Has("muzzle")) return;
    const Value muzzle = row["muzzle"];
    muzzle.Allow({"at", "size", "ink", "jaw", "blend"});
    const auto [y, z] = muzzle["at"].Numbers<2>();
    const Ink ink = muzzle.OneOf("ink", kInks, Ink::Light);
    species.muzzle = {
        {0, y, z}, muzzle.Sizes("size"), ink, muzzle.OneOf("jaw", kInks, ink), muzzle.Number("blend", 0.2f)};
}

Species ReadRow(const Value& row, const Value& shared, const InkColors& inks) {
    row.Allow({"name", "plan",      "hops", "height", "hips",   "chest", "head", "width",    "skull",   "neck",
               "legs", "frontLegs", "arms", "tail",   "muzzle", "ears",  "eyes", "features", "pattern", "skins"});
    Species species{.name = row["name"].Text(),
                    .plan = row["plan"].OneOf<BodyPlan>(kPlans),
                    .hops = row.Flag("hops"),
                    .height = row["height"].Size(),
                    .hips = ReadMiddleBall(row["hips"]),
                    .chest = ReadMiddleBall(row["chest"]),
                    .head = ReadMiddleBall(row["head"]),
                    .width = row.Has("width") ? row["width"].Size() : 1};
    const auto [base, top] = row["neck"].Numbers<2>();
    species.neckRadii = {row["neck"].Size(base), row["neck"].Size(top)};
    if (row.Has("tail")) {
        for (const Value& bead : row["tail"].Items()) species.tail.push_back(ReadMiddleBall(bead));
    }
    // Needs the plan, which was set above, to decide whether the row must have arms.
    ReadLimbs(row, species);
    ReadFace(row, species);
    for (const Value& entry : row["features"].Items()) AddEntry(entry, shared, species.features);
    species.coat = ReadCoat(row, inks);
    return species;
}

}  // namespace

std::vector<Species> ParseSpecies(std::string_view json) {
    // Must live to the end of the function, since the values below refer into it.
    const Json document = Json::parse(json);
    const Value file(document, "(all)");
    const InkColors inks = ReadInkColors(file["inks"], {});
    std::vector<Species> all;
    std::set<std::string> names;
    for (const Value& unnamed : file["species"].Items()) {
        // Read while the value still belongs to "(all)"; from the next line on, messages carry the
        // species' own name.
        const std::string name = unnamed["name"].Text();
        const Value row = unnamed.OwnedBy(name);
        // The name becomes that of a file.
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos) {
            row["name"].Fail("must be made of small letters and underscores");
        }
        // Inserting reports whether the name was new, so the second of two equal names is the one
        // that fails.
        if (!names.insert(name).second) row["name"].Fail("is used twice");
        all.push_back(ReadRow(row, file["features"], inks));
    }
    return all;
}

}  // namespace tolvo::art::sculpt
