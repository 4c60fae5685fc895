/*
 * Runs one line of text as a command on the game and answers with one line of JSON. Execute splits
 * the line through Arguments and hands it to Run, which either acts on the player or collects a
 * report such as the state, the colliders or the timings. Errors are thrown from wherever they
 * occur and become an answer with "ok" false, so a bad command does not end the session. Positions
 * go in and out in window coordinates: what a report gives as x and y can be sent back in a press.
 */
#include "playtest/console.h"

#include <chrono>
#include <sstream>

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/element.h"
#include "playtest/game_view.h"

namespace tolvo::playtest {
namespace {

// Reads the line from left to right. Each call uses up what it returns, so the order of calls is
// the order of the command's arguments.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream(line) {}

    std::string Word() {
        std::string word;
        stream >> word;
        return word;
    }
    // Drops the blanks in front but keeps those inside, so button names and file paths may contain
    // spaces.
    std::string Rest() {
        std::string rest;
        std::getline(stream >> std::ws, rest);
        return rest;
    }
    float Number() {
        const std::string word = Word();
        const std::optional<float> number = ParseFloat(word);
        // Text that parses as infinite or as not a number is refused too, since it would upset
        // times and positions.
        if (!number || !std::isfinite(*number)) Fail("expected a number, not \"{}\"", word);
        return *number;
    }
    // The braces guarantee that x is read before y; the arguments of an ordinary call would have
    // no fixed order.
    Vec2 ScreenPoint(const Player& player) { return Letterbox(player.WindowSize()).ToScreen({Number(), Number()}); }
    int Finger() {
        const std::string word = Word();
        // The finger may be left out and is then 0, but a word that is not a number is an error.
        const std::optional<int> finger = word.empty() ? 0 : ParseInt(word);
        if (!finger) Fail("expected a finger's number, not \"{}\"", word);
        return *finger;
    }

private:
    std::istringstream stream;
};

// The reverse of ScreenPoint. Takes the entry by value and returns it with the position added, so
// the caller's copy is unchanged.
Json Placed(Json entry, const Player& player, Vec2 screenPoint) {
    const Vec2 point = Letterbox(player.WindowSize()).ToWindow(screenPoint);
    entry["x"] = RoundToInt(point.x);
    entry["y"] = RoundToInt(point.y);
    return entry;
}

void SetPreference(const std::string& key, const Json& value) {
    // Integers must be tested first, because is_number holds for them as well and would store them
    // as floats.
    if (value.is_number_integer()) {
        // Clamped as a double before the cast, as a number too large for an int cannot be cast
        // directly: 3000000000 is stored as 2147483647.
        Prefs::SetInt(key, static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX)));
    } else if (value.is_number()) {
        Prefs::SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        Prefs::SetString(key, value.get<std::string>());
    } else {
        Fail("a preference is an integer, a float or a string");
    }
    Prefs::Commit();
}

Json State(const Player& player) {
    Json prefs = Json::object();
    // A preference holds one of several types; the visit turns whichever it is into the matching
    // JSON value.
    for (const auto& [key, value] : Prefs::All()) prefs[key] = std::visit([](const auto& v) { return Json(v); }, value);
    Json buttons = Json::array();
    for (const ButtonSighting& button : player.Buttons())
        buttons.push_back(Placed({{"name", button.name}, {"text", button.text}}, player, button.position));
    return {{"scene", Scenes::Current()}, {"time", Time::UnscaledNow()},
            {"timeScale", Time::Scale()}, {"prefs", prefs},
            {"failures", Failures()},     {"texts", ui::VisibleTexts()},
            {"buttons", buttons},         {"sounds", Audio::TakeStarted()},
            {"tasks", DescribeTasks()},   {"board", DescribeBoard(player)}};
}

// One that no camera shows is listed at (-1, -1).
Json Colliders(const Player& player) {
    Json objects = Json::array();
    // Shared by both kinds of collider, which differ only in how their centre is found.
    const auto add = [&](const Component& collider, Vec3 center) {
        if (!collider.IsLive()) return;
        const Json entry{{"path", collider.object->Path()}, {"tag", collider.object->tag}, {"x", -1}, {"y", -1}};
        const std::optional<Vec2> point = player.TryLocate(center, collider.object->layer);
        objects.push_back(point ? Placed(entry, player, *point) : entry);
    };
    for (const Ref<Collider>& collider : FindAll<Collider>()) add(*collider, collider->WorldBounds().Center());
    // The centre of a 2D collider is relative to its object, so it is taken to world space first.
    // The bounds used above are there already.
    for (const Ref<Collider2D>& collider : FindAll<Collider2D>())
        add(*collider, collider->object->ToWorld({collider->center, 0}));
    return {{"objects", objects}};
}

Json Stats(Player& player) {
    player.Draw();  // The first picture of a scene also compiles shaders and uploads meshes.
    // The clock starts after the first drawing, so renderMs covers the second picture only.
    const auto start = std::chrono::steady_clock::now();
    const FrameStats stats = player.Draw();
    const std::chrono::duration<double, std::milli> drawing = std::chrono::steady_clock::now() - start;
    return {{"triangles", stats.triangles}, {"shadowTriangles", stats.shadowTriangles},
            {"drawCalls", stats.drawCalls}, {"renderMs", drawing.count()},
            {"objects", LiveObjectCount()}, {"logicMs", player.TakeLogicMilliseconds()}};
}

// What the player perceived since the last look, oldest first.
Json Perceived(Player& player) {
    Json entries = Json::array();
    for (const Journal::Entry& entry : player.Perceived()) {
        entries.push_back({{"time", entry.time},
                           {"kind", ToString(entry.kind)},
                           {"subject", entry.subject},
                           {"what", entry.what},
                           {"detail", entry.detail},
                           {"value", entry.value},
                           {"vector", {entry.vector.x, entry.vector.y, entry.vector.z}}});
    }
    // Forgotten once copied, so the next "journal" begins where this one ended.
    player.ForgetPerceived();
    return {{"journal", entries}};
}

Json Run(Player& player, const std::string& command, Arguments& arguments) {
    // Handled ahead of Boot, so that preferences can be put in place before the game starts and
    // reads them.
    if (command == "set") {
        const std::string key = arguments.Word();
        // The value is JSON: a bare 40 is an integer, 40.0 a float, and a string needs its quotes.
        // Text that does not parse throws and nothing is stored.
        SetPreference(key, Json::parse(arguments.Rest()));
        return {};
    }
    player.Boot();
    if (command == "state") return State(player);
    if (command == "objects") return Colliders(player);
    if (command == "stats") return Stats(player);
    if (command == "journal") return Perceived(player);

    if (command == "step") {
        player.Wait(arguments.Number());
    } else if (command == "press" || command == "move") {
        // Read in a statement of its own, before the finger: as arguments of one call the two
        // could be read in either order.
        const Vec2 point = arguments.ScreenPoint(player);
        (command == "press" ? Input::QueuePress : Input::QueueMove)(point, arguments.Finger());
    } else if (command == "release") {
        Input::QueueRelease(arguments.Finger());
    } else if (command == "back") {
        Input::QueueBack();
    } else if (command == "type") {
        // The line break is added here, because a command is a single line and cannot carry one.
        Input::QueueText(arguments.Rest() + "\n");
    } else if (command == "tap") {
        player.TapButton(arguments.Rest());
    } else if (command == "load") {
        player.Load(arguments.Rest());
    } else if (command == "solve") {
        // The live board decides: with one it plays the puzzle, without one the campaign's level.
        IsBoardLive() ? SolveBoard(player) : SolveLevel(player);
    } else if (command == "shot") {
        player.Screenshot().SavePng(arguments.Rest());
    } else {
        Fail("unknown command \"{}\"", command);
    }
    // An empty result is JSON null, not an object, so Execute answers with "ok" alone.
    return {};
}

}  // namespace

std::string Execute(Player& player, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const Json result = Run(player, arguments.Word(), arguments);
        if (result.is_object()) answer.update(result);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so a failed command does not report "ok" true or half a
        // result.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // No indent keeps the answer on one line. Bytes that are not valid UTF-8 are replaced, since
    // dump would otherwise throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tolvo::playtest
