// What a player sees, hears and feels in each capture stage, written down from its rules as storyboards.
//
// A stage often runs several things side by side: the gun reloads while the dart is still in the air, the trap closes
// while the opening zoom plays. Each such strand is a track of its own, with its beats in order; a stage's film is
// its tracks, and each must follow the journal. A track that starts at something the player does (a shot, a hit)
// begins with that as an open-ended beat, and its other beats are timed from it.
#pragma once

#include <string>
#include <vector>

#include "playtest/storyboard.h"

namespace tolvo::capture {

using namespace playtest;

using Film = std::vector<Storyboard>;

inline std::string CheckFilm(const std::vector<playtest::Entry>& journal, const Film& film) {
    for (std::size_t track = 0; track < film.size(); ++track) {
        if (std::string message = CheckStoryboard(journal, film[track]); !message.empty()) {
            return "track " + std::to_string(track + 1) + ", " + message;
        }
    }
    return {};
}

// With exactly the sign's detail (a trigger's or a parameter's name), not merely one that holds it.
inline Sign Exactly(Sign sign) {
    return sign.Where([detail = sign.detail](const Entry& entry) { return entry.detail == detail; }, "exactly");
}
// On the object at the end of the sign's path itself, not on one below it.
inline Sign AtPathEnd(Sign sign) {
    return sign.Where([path = sign.subject](const Entry& entry) { return entry.subject.ends_with(path); },
                      "on " + sign.subject + " itself");
}
inline Sign FloatSet(std::string object, std::string parameter) {
    return Exactly(
        {.kind = Kind::Motion, .subject = std::move(object), .what = "float", .detail = std::move(parameter)});
}

inline Sign Ticked() {
    return Shown("Tasks/TickHome/Tick");
}
inline Sign FieldOfView(std::string camera, float degrees) {
    return CameraMoved(std::move(camera)).Valued(degrees, 0.01f);
}
inline Sign SpeedOf(std::string animal, float speed) {
    return Sign{.kind = playtest::Kind::Motion, .subject = std::move(animal), .what = "speed"}.Valued(speed);
}
inline Sign Roared() {
    return Heard("call_");
}

inline void Append(Storyboard& track, const Storyboard& beats) {
    track.insert(track.end(), beats.begin(), beats.end());
}

// The rifle of the dart snipers and the bullet camera: press, the scope opens 0.32 s later, the release fires, the
// view comes back 0.4 s later, the rifle kicks and the hands reload 0.15 s after that, and the reload is heard 0.15 s
// after that again.
struct Rifle {
    std::string holder;         // The path part of the view camera's object.
    std::string hint;           // The hint that the first press puts away, if it is this press.
    bool viewCameraOff = true;  // The scope takes the place of the view camera.
    std::vector<Sign> raised;   // What else the open scope shows on this level.
    std::vector<Sign> fired;    // What else the shot shows.
};

inline Storyboard RifleShot(const Rifle& rifle) {
    std::vector<Sign> press = {Pressed(), Heard("zoom"), Exactly(Triggered("Gun/Sway", "aim"))};
    if (!rifle.hint.empty()) press.push_back(Hidden(rifle.hint));
    std::vector<Sign> raised = {Shown("ScopeMount/Scope"), Shown("Canvas/ScopeOverlay")};
    if (rifle.viewCameraOff) raised.push_back(AtPathEnd(Disabled(rifle.holder, "Camera")));
    raised.insert(raised.end(), rifle.raised.begin(), rifle.raised.end());
    std::vector<Sign> fired = {Released(), Heard("shoot"), Hidden("Canvas/ScopeOverlay"), Enabled("Scope", "itwana")};
    fired.insert(fired.end(), rifle.fired.begin(), rifle.fired.end());
    std::vector<Sign> back = {Disabled("Scope", "itwana")};
    if (rifle.viewCameraOff) back.push_back(AtPathEnd(Enabled(rifle.holder, "Camera")));
    return {
        {"the scope is raised", Anytime(), press},
        {"it opens on the animal", At(0.32), raised},
        {"the shot", Anytime(), fired},
        {"the view comes back", At(0.4), back},
        {"the rifle kicks and the hands reload",
         At(0.15),
         {Exactly(Triggered("Gun/Sway", "fire")), Exactly(Triggered("LeftHand", "reload"))}},
        {"the reload is heard", At(0.15), {Heard("reload")}, {Heard("shoot")}},
    };
}

// The dart sniper, for a level whose animal takes `darts` darts; `bearPhase` for the one that follows the net.
struct DartHunt {
    int level = 0;
    int darts = 2;
    std::string next = "Level2";
    bool bearPhase = false;
};

inline Film DartSniperFilm(const DartHunt& hunt) {
    const int level = hunt.level;
    const bool elevator = (level + 1) % 5 == 0;
    const bool ropeRing = level == 0 || level == 5 || level == 46 || level == 54;
    const bool legTrap = level == 2 || hunt.bearPhase;
    const bool walker = level == 3 || level == 48 || level == 64 || level == 67;  // The elephants and the goat.

    Rifle rifle{.holder = "MainCamera", .viewCameraOff = !hunt.bearPhase};
    if (elevator && !hunt.bearPhase) rifle.raised.push_back(FieldOfView("Scope", 30));

    Storyboard gun = {{"the net's task is ticked and the darts are ready", Anytime(), {Ticked()}}};
    if (!hunt.bearPhase) {
        const double control = ropeRing || legTrap ? 3.6 : level == 8 || level == 10 ? 2.7 : 2.6;
        std::vector<Sign> opening = {Loaded("Dart Sniper"), FieldOfView("MainCamera", 15)};
        // The level's own scenery: the rabbit's, the panda's, the tigers' camps and the elephant's snowman.
        if (level == 8 || level == 10 || level == 46 || level == 54 || level == 67) opening.push_back(Shown("Extras"));
        // On a tower level the close view may come a while after the scene.
        gun = {{"the opening looks at the animal close up", Anytime(), opening, {}, elevator ? kAnySpan : kBeatSpan},
               {"it widens and hands over the rifle",
                At(control),
                {FieldOfView("MainCamera", 60), Shown("Canvas/OnBoarding"), Shown("MainCamera/Gun")}}};
    }
    Storyboard flight;
    for (int left = hunt.darts - 1; left >= 0; --left) {
        Rifle shot = rifle;
        // The elephant's night vision comes on with the first scope and stays.
        if (level == 3 && left == hunt.darts - 1) shot.raised.push_back(Enabled("Scope", "NightVisionImageEffect"));
        shot.fired = {Shown("Dart"), Texted("Canvas/Darts/Text", std::to_string(left)),
                      Pictured("Canvas/Darts/Icons/Icon", "dart_spent")};
        if (left == hunt.darts - 1 && !hunt.bearPhase) shot.hint = "Canvas/OnBoarding";
        Append(gun, RifleShot(shot));
        gun.push_back({"a task is ticked a second after the shot", At(0.3), {Ticked()}});

        // A walker pauses on its round while the dart flies; any other animal slows to 0.15.
        flight.push_back(
            {"a dart flies, in slow motion", Anytime(), {Shown("Dart"), SpeedOf("Animals/", walker ? 0.05f : 0.15f)}});
        std::vector<Sign> arrival = {Hidden("FlyingDart"),
                                     Shown("StuckDart"),
                                     Heard("body_hit"),
                                     Felt(100),
                                     Tweened("DartCamera", "punch position"),
                                     SpeedOf("Animals/", left > 0 ? 1 : 0.8f)};
        if (left > 0) {
            flight.push_back({"it strikes", Anytime(), arrival});
            flight.push_back({"its camera gives the view back", At(0.71), {Hidden("DartCamera")}});
            continue;
        }
        arrival.push_back(Shown("SleepStars"));
        flight.push_back({"the last dart strikes and the animal's head swims", Anytime(), arrival});
        if (level == 64) {
            flight.push_back({"the goat rolls over",
                              At(0.21),
                              {Tweened("Animals/Goat", "spin"), Tweened("Animals/Goat", "move by")}});
        } else {
            flight.push_back({"it falls", At(0.21), {Exactly(Triggered("Animals/", "Death"))}});
        }
        flight.push_back({"it cries out", At(0.7), {Roared()}});
        flight.push_back({"the camera goes to the sore place", At(4.2), {Tweened("DartCamera", "move")}});
        flight.push_back({"the screen fades", At(0.4), {Enabled("Canvas/Fade", "Animator")}});
        flight.push_back({"the treatment opens", At(0.4), {Loaded(hunt.next)}});
    }
    Film film = {gun, flight};
    if (ropeRing) {
        std::vector<Sign> laid = {Shown("Trap/Snare")};
        if (level == 5) laid.push_back(Shown("Noose/Spikes"));  // The bear's ring is spiked.
        film.push_back({{"the ring is laid", Within(0, 0.05), laid},
                        {"it closes on the leg",
                         Anytime(),
                         {Felt(100), Heard("ring_trap"), Hidden("Noose"), Shown("FrontShinRight/Ring"),
                          Exactly(Triggered("Animals/", "Caught"))}}});
    } else if (legTrap) {
        film.push_back({{"the trap is laid", Anytime(), {Shown("Trap/LegTrap")}},
                        {"it snaps shut on the leg",
                         Anytime(),
                         {Felt(100), Heard("bear_trap"), Exactly(Triggered("Trap/LegTrap", "Close")),
                          Exactly(Triggered("Animals/", "Caught"))}}});
    }
    return film;
}

// A shot that misses the animal: the shot, the reload and the 1.7 s lock, and nothing spent.
inline Storyboard MissedShot() {
    const std::vector<Sign> spent = {Shown("Dart"), Pictured("Canvas/Darts/Icons/Icon", "dart_spent"),
                                     Heard("body_hit")};
    std::vector<Sign> kept = spent;
    kept.push_back(Texted("Canvas/Darts/Text", ""));
    return {{"the scope is raised", Anytime(), {Pressed(), Heard("zoom")}},
            {"the shot misses", Anytime(), {Released(), Heard("shoot")}, kept},
            {"the rifle kicks and the hands reload",
             At(0.55),
             {Exactly(Triggered("Gun/Sway", "fire")), Exactly(Triggered("LeftHand", "reload"))},
             spent},
            {"the reload is heard", At(0.15), {Heard("reload")}, spent},
            {"the rifle is ready again", At(1), {}, kept}};
}

// The bullet camera, from the view of the scope to the treatment.
inline Film BulletCameraFilm(const std::string& next) {
    Storyboard gun = {{"the opening looks at the animal close up",
                       Anytime(),
                       {Loaded("Bullet Camera"), FieldOfView("MainCamera", 15)}},
                      {"it widens and hands over the rifle",
                       At(2.6),
                       {FieldOfView("MainCamera", 60), Shown("Canvas/Hint"), Enabled("GunCamera", "Camera")}}};
    Append(gun, RifleShot({.holder = "MainCamera",
                           .hint = "Canvas/Hint",
                           .raised = {Disabled("GunCamera", "Camera")},
                           .fired = {Shown("Bullet"), Enabled("Bullet/DartCamera", "Camera")}}));
    const Storyboard bullet = {
        {"the bullet flies and the animal all but stops", Anytime(), {Shown("Bullet"), SpeedOf("Animals/", 0.05f)}},
        {"the impact", Anytime(), {Heard("body_hit"), Felt(100), Tweened("DartCamera", "punch position")}},
        {"the animal moves again, dazed, and a task is ticked",
         At(0.3),
         {SpeedOf("Animals/", 1), Shown("SleepStars"), Ticked(), Disabled("GunCamera", "Camera"),
          Tweened("MainCamera", "field").Valued(0.1f)}},
        {"it is hit", At(1), {Exactly(Triggered("Animals/", "Hit")), Roared()}},
        {"the screen fades", At(4), {Shown("Canvas/Fade")}},
        {"the treatment opens", At(0.4), {Loaded(next)}},
    };
    return {gun, bullet};
}

// The net gun's scope: the press draws the gun up and frees the view to be slid; 0.3 s later the scope is up with
// the zoom's sound.
inline Storyboard NetGunRaise(bool hint, std::vector<Sign> up) {
    std::vector<Sign> press = {Pressed(), Exactly(Triggered("Gun/Sway", "aim")), Enabled("MainCamera", "DragCamera")};
    if (hint) press.push_back(Hidden("Canvas/Hint"));
    up.insert(up.end(), {Heard("zoom"), Shown("Canvas/ScopeOverlay"), Hidden("MainCamera/Gun"),
                         Tweened("MainCamera", "field").Valued(0.1f)});
    return {{"the gun is raised", Anytime(), press}, {"the scope is up", At(0.3), up}};
}

// The net trap: a prey runs off when its predator is netted.
inline Film NetTrapFilm(const std::string& prey, const std::string& predator) {
    Storyboard gun = {{"the cut-scene", Anytime(), {Loaded("Net Trap")}},
                      {"the gun and the hint", At(5), {Shown("MainCamera/Gun"), Shown("Canvas/Hint")}}};
    Append(gun, NetGunRaise(true, {Enabled("MainCamera", "NightVisionImageEffect")}));
    Append(gun,
           {{"the net is fired at the predator",
             Anytime(),
             {Released(), Heard("shoot"), Disabled("MainCamera", "NightVisionImageEffect"),
              Hidden("Canvas/ScopeOverlay"), Disabled("MainCamera", "DragCamera"), Exactly(Triggered(prey, "run"))}},
            {"confetti, and the level is won",
             At(1),
             {Shown(prey + "/Effect"), Heard("confetti"), Ticked(), Enabled("Completion", "LevelThree")}},
            {"the gun stays put away", Within(0, 3), {}, {Shown("MainCamera/Gun")}}});
    const Storyboard net = {{"the net flies", Anytime(), {Released()}},
                            {"it wraps the predator",
                             Anytime(),
                             {Felt(100), Exactly(Triggered(predator, "die")), Tweened("Net", "rotate")}}};
    return {gun, net};
}

// The bear and the wolves: the net takes the wolves, then the darts are for the bear.
inline Film BearAndWolvesFilm() {
    Storyboard net = {{"the cut-scene", Anytime(), {Loaded("Bear And Wolves")}},
                      {"the gun", At(4), {Shown("MainCamera/Gun")}}};
    Append(net, NetGunRaise(false, {}));
    Append(net, {{"the net is fired at the wolves",
                  Anytime(),
                  {Released(), Heard("shoot"), Hidden("Canvas/ScopeOverlay"), Disabled("MainCamera", "DragCamera")}},
                 {"both wolves are trapped", At(0.5), {Exactly(Triggered("wolf", "trapped")).Every(0, 2)}},
                 {"the darts are ready for the bear",
                  At(1.5),
                  {Shown("Canvas/OnBoarding"), Shown("MainCamera/Gun"), Ticked()}}});
    Film film = DartSniperFilm({.level = 22, .darts = 2, .bearPhase = true});
    film.insert(film.begin(), net);
    return film;
}

// The lion and the zebra: the net takes the lion, and the bullet camera the zebra, which slows to a halt.
inline Film LionAndZebraFilm() {
    Storyboard net = {
        {"the opening", Anytime(), {Loaded("Lion And Zebra"), FieldOfView("MainCamera", 35)}},
        {"it widens", At(2.6), {FieldOfView("MainCamera", 60), Enabled("GunCamera", "Camera")}},
        {"the net gun and the hint", At(0.4), {Shown("Seat/MainCamera/Gun"), Shown("Canvas/Hint")}},
        {"the net gun is raised",
         Anytime(),
         {Pressed(), Hidden("Canvas/Hint"), Exactly(Triggered("Gun/Sway", "aim")), Shown("NetScopeMount/Scope")}},
        {"its scope is up, silently",
         At(0),
         {Shown("Canvas/ScopeOverlay"), Hidden("Seat/MainCamera/Gun")},
         {Heard("zoom")}},
        {"the net is fired at the lion, everyone slows and a task is ticked",
         Anytime(),
         {Released(), Heard("shoot"), Hidden("Canvas/ScopeOverlay"), Ticked(), SpeedOf("Zebra", 0.25f),
          Enabled("NetScopeMount/Scope", "itwana")}},
        {"the scope drops", At(0.3), {Hidden("NetScopeMount/Scope")}},
        {"the lion drops", At(0.7), {Exactly(Triggered("lion", "Die"))}},
        {"the rifle for the zebra", At(0.5), {Shown("Seat/MainCamera/Gun"), SpeedOf("Zebra", 1)}},
    };
    Storyboard rifle = {{"the rifle for the zebra", Anytime(), {Enabled("NetScopeMount/Scope", "DragCamera")}}};
    Append(rifle, RifleShot({.holder = "Seat/MainCamera",
                             .raised = {Disabled("GunCamera", "Camera")},
                             .fired = {Shown("Bullet"), Shown("Zebra/Body/Neck/Head/SleepStars")}}));
    const Storyboard zebra = {
        {"the zebra is hit, dazed", Anytime(), {Shown("Zebra/Body/Neck/Head/SleepStars")}},
        {"the impact", Anytime(), {Heard("body_hit"), Felt(100), Tweened("DartCamera", "punch position")}},
        {"it falls, with confetti, and a task is ticked",
         Within(0, 6.25),
         {Exactly(BoolSet("Zebra", "Die", true)), Roared(), Shown("Zebra/Effect"), Heard("confetti"), Ticked()}},
        {"the screen fades", At(3.4), {Shown("Canvas/Fade")}},
        {"the treatment opens", At(0.5), {Loaded("Level2")}},
    };
    const Storyboard slowdown = {{"the zebra is hit", Anytime(), {Shown("Zebra/Body/Neck/Head/SleepStars")}},
                                 {"it falls 6.25 s later", At(6.25), {Exactly(BoolSet("Zebra", "Die", true))}}};
    return {net, rifle, zebra, slowdown};
}

// A shot at the animal that must not be caught, and the level lost.
inline Storyboard BlunderFilm(int level) {
    const Beat net = {"the net is fired", Anytime(), {Released(), Heard("shoot")}};
    switch (level) {
        case 17:
            return {
                net,
                {"the prey is netted", At(0), {Hidden("Canvas/ScopeOverlay"), Disabled("MainCamera", "DragCamera")}},
                {"it dies and the level is lost",
                 At(1.2),
                 {Exactly(Triggered("rabbit", "die")), Shown("FailurePanel")}}};
        case 22:
            return {net,
                    {"the bear is netted and falls",
                     At(0.5),
                     {Exactly(Triggered("Bear", "Death")), Hidden("Canvas/ScopeOverlay"),
                      Disabled("MainCamera", "DragCamera")}},
                    {"the level is lost", At(1.2), {Shown("FailurePanel")}}};
        case 29:
            return {{"the net is fired at the zebra and everyone slows",
                     Anytime(),
                     {Released(), Heard("shoot"), SpeedOf("Zebra", 0.25f), SpeedOf("lion", 0.25f)}},
                    {"the zebra drops and the lion springs",
                     At(1),
                     {Exactly(Triggered("Zebra", "Die")), Exactly(Triggered("lion", "Attack")), SpeedOf("lion", 0.8f)}},
                    {"the level is lost", At(0.5), {Shown("FailurePanel")}}};
        default:
            return {{"the dart is fired", Anytime(), {Released(), Heard("shoot")}},
                    {"it strikes the prey, which falls, and the level is lost at once",
                     Anytime(),
                     {Exactly(BoolSet("zebra", "isAlive", false)), Exactly(Triggered("zebra", "Die")), Heard("reload"),
                      Shown("FailurePanel")}}};
    }
}

// A plain chase: the bullet freezes the runners, and the one that is hit slows to a halt and falls.
inline Film ChaseFilm(const std::string& runner) {
    Storyboard gun = {{"the opening", Anytime(), {Loaded("Chase")}},
                      {"the rifle", At(2.6), {Shown("Canvas/Hint"), Enabled("GunCamera", "Camera")}}};
    Append(gun, RifleShot({.holder = "Seat/MainCamera",
                           .hint = "Canvas/Hint",
                           .raised = {Disabled("GunCamera", "Camera")},
                           .fired = {Shown("Bullet"), Enabled("Bullet/DartCamera", "Camera")}}));
    const Storyboard runners = {
        {"the bullet flies, and the runners all but stop", Anytime(), {Shown("Bullet"), SpeedOf(runner, 0.05f)}},
        {"the impact", Anytime(), {Heard("body_hit"), Felt(100), Tweened("DartCamera", "punch position")}},
        {"the runners run on",
         At(0.3),
         {SpeedOf(runner, 1), Disabled("GunCamera", "Camera"), Tweened("MainCamera", "field").Valued(0.1f)}},
        {"it slows, and its stride with it", At(0.25), {FloatSet(runner, "Move")}},
        {"the one hit is dazed", At(0.45), {Shown("SleepStars")}},
        {"it falls and cries out", At(4.55), {Exactly(BoolSet(runner, "Die", true)), Roared()}},
        {"the level is won", At(0.2), {Enabled("Completion", "LevelThree")}},
    };
    return {gun, runners};
}

// The cloth net: the scope, the throw, the catch and the fade to the wrapped lion.
inline Film ClothNetFilm(const std::string& animal) {
    const Storyboard scope = {
        {"the opening", Anytime(), {Loaded("Cloth Net")}},
        {"it widens", At(2), {Tweened("MainCamera", "field").Valued(0.5f)}},
        {"the gun", At(0.8), {Shown("MainCamera/Gun")}},
        {"the hint", At(0.2), {Shown("Canvas/Hint")}},
        {"the scope is raised",
         Anytime(),
         {Pressed(), Heard("zoom"), Exactly(Triggered("Gun/Sway", "aim")), Hidden("Canvas/Hint")}},
        {"the gun goes down", At(0.32), {Hidden("MainCamera/Gun")}},
        {"the scope is up", At(0.02), {Shown("Canvas/ScopeOverlay"), Shown("Scope"), Hidden("MainCamera")}},
        {"the throw", Anytime(), {Released(), Heard("shoot"), Hidden("Canvas/ScopeOverlay"), Enabled("Net", "Cloth")}},
        {"the gun comes back", At(0.85), {Shown("MainCamera/Gun")}},
        {"it fires and the wide view returns",
         At(0.32),
         {Exactly(Triggered("Gun/Sway", "fire")), Hidden("Scope"), Shown("MainCamera")}},
    };
    const Storyboard corners = {{"the throw", Anytime(), {Released()}},
                                {"the corners fly", At(0.1), {Tweened("Net/Corner", "value").Every(0, 4)}}};
    const Storyboard catching = {
        {"the net closes on the animal",
         Anytime(),
         {Exactly(Triggered(animal, "die")), Tweened("Net/Corner", "move local")}},
        {"the screen fades", At(1), {Enabled("Canvas/Fade", "Animator")}},
        {"the animal lies wrapped, and a task is ticked", At(0.5), {Shown("WrappedAnimal"), Ticked()}},
        {"the level is won", At(0.5), {Enabled("LevelThree", "LevelThree"), Heard("level_up")}},
    };
    return {scope, corners, catching};
}

// The helicopter: three darts in the chaser win; each hit freezes the chase for a quarter of a second.
inline Film HelicopterFilm(const std::string& chaser) {
    Storyboard shots = {
        {"the chase", Anytime(), {Loaded("Helicopter")}},
        {"the crosshair is taken", Anytime(), {Pressed(), Hidden("Canvas/Hint"), FieldOfView("MainCamera", 35)}}};
    for (int hit = 1; hit <= 3; ++hit) {
        Append(shots, {{"the shot freezes the chase",
                        Anytime(),
                        {Released(), Heard("shoot"), Hidden("Crosshair/Image"), Disabled(chaser, "Animator"),
                         Tweened("FlyingDart/Dart", "spin")
                             .Valued(1.5f)
                             .Where([](const Entry& entry) { return entry.vector == Vec3(0, 0, -360); },
                                    "a turn backwards about its length")}},
                       {"the dart strikes the chaser", Anytime(), {Hidden("Bullet"), Heard("reload")}}});
        if (hit < 3) {
            shots.push_back(
                {"the chase goes on, and a task is ticked",
                 At(0.25),
                 {Ticked(), Shown("Crosshair/Image"), Enabled(chaser, "Animator"), FieldOfView("MainCamera", 50)}});
            continue;
        }
        Append(shots,
               {{"the chaser falls, and a task is ticked",
                 At(0.25),
                 {Ticked(), Hidden(chaser + "/StuckDart").Every(0, 3), Exactly(Triggered(chaser, "Die")), Roared()}},
                {"the level is won", At(2), {Shown("Completion")}}});
    }
    return {shots};
}

}  // namespace tolvo::capture
