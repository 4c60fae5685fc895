/*
 * Builds small scenes in code, moves an engine through simulated time and checks what the shell's
 * components did to their objects, scenes, sounds and saved values. Most tests create a component
 * with Make, whose wire function fills its fields, then call Step or Run and read the results.
 * Time passes only in those two calls, so the order of changes, runs and checks is what each test
 * is about. The fixture owns the engine and also fails a test that leaves entries in Failures().
 */
#include <gmock/gmock.h>

#include "parks/animal_index.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/input/drag_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"
#include "shell/character_unlock_manager.h"
#include "shell/coin_effects.h"
#include "shell/common.h"
#include "shell/developer_tools.h"
#include "shell/elevator_controller.h"
#include "shell/environment_blocks.h"
#include "shell/itwana.h"
#include "shell/level_leadger.h"
#include "shell/loading_screen.h"
#include "shell/pelmora_game_constants.h"
#include "shell/safari_animals.h"
#include "shell/scenes_loader.h"
#include "shell/small/ambience.h"
#include "shell/small/display.h"
#include "shell/small/movers.h"
#include "shell/small/wiring.h"
#include "shell/splash.h"
#include "shell/theme_handler.h"

namespace tolvo::shell {
namespace {

using zelq::com::common::Common;

class Components : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the failures are read
    // while the engine still exists. A test can therefore fail here although its own expectations
    // all held.
    ~Components() override { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    // Wired before its first callback, as a scene would have it.
    template <class T, class Wire>
    Ref<T> Make(Wire wire) {
        // Assigned inside the build because wire needs the component at once, and declared outside
        // because it is returned after the build has ended.
        Ref<T> made;
        Build([&] { wire(*(made = Create({}, "Thing").Add<T>())); });
        return made;
    }

    // Starts at x = 1 with an x of 2, so the methods end in different places: adding gives 3,
    // going to the value gives 2. The y of 5 is there to show that an axis the tween does not name
    // stays as it was.
    Ref<itwana> Slider(itwana::Method method, bool repeat, bool onClick) {
        return Make<itwana>([&](itwana& tween) {
            tween.object->SetLocalPosition({1, 5, 0});
            tween.type = itwana::Type::Move;
            tween.method = method;
            tween.axis = itwana::Axis::X;
            tween.x = 2;
            tween.repeat = repeat;
            tween.Onclick = onClick;
        });
    }

    Engine engine;
};

TEST_F(Components, ARepeatingTweenPlaysOnceForEachEnablingAndRestoresThePose) {
    const auto slider = Slider(itwana::Method::Add, true, false);
    // The middle run is cut off after half a second, so the pose is not yet (3, 5, 0) there. The
    // third run shows that a broken-off play does not spoil the next one.
    for (const float seconds : {2.f, 0.5f, 2.f}) {
        slider->SetEnabled(true);
        engine.Run(seconds);
        EXPECT_EQ(Approximately(slider->object->LocalPosition(), {3, 5, 0}), seconds > 1);
        slider->SetEnabled(false);
        // A second more with the tween off shows that no leftover motion moves the object after
        // its pose is restored. The comparison is exact, so the start must come back without
        // drift.
        engine.Run(1);
        EXPECT_EQ(slider->object->LocalPosition(), Vec3(1, 5, 0));
    }
}

TEST_F(Components, AClickTweenWaitsAndPlaysOnce) {
    const auto slider = Slider(itwana::Method::Add, false, true);
    // Each pass checks before it clicks: x is still 1 after two seconds without a click, 3 after
    // the first click, and still 3 after the second, which would have made it 5 if the tween had
    // played again.
    for (const float x : {1.f, 3.f, 3.f}) {
        engine.Run(2);
        EXPECT_NEAR(slider->object->LocalPosition().x, x, 1e-4);
        slider->OnClickTwana();
    }
    EXPECT_EQ(slider->a, 27);
}

TEST_F(Components, ATweenLeavesTheAxesThatItDoesNotName) {
    using enum itwana::Method;
    // From a start of 1, To and Update stay at the given 2, while From travels back to the start
    // and Punch swings around it, so both of these end at 1.
    for (const auto& [method, end] : {std::pair{To, 2.f}, {From, 1.f}, {Update, 2.f}, {Punch, 1.f}}) {
        const auto slider = Slider(method, false, false);
        engine.Run(3);
        EXPECT_LT(Distance(slider->object->LocalPosition(), {end, 5, 0}), 0.01f) << static_cast<int>(method);
    }
}

TEST_F(Components, EachKindOfTweenChangesItsOwnProperty) {
    using enum itwana::Type;
    for (const auto& [type, method] : {std::pair{Scale, itwana::Method::To},
                                       {Scale, itwana::Method::Add},
                                       {Rotate, itwana::Method::To},
                                       {Rotate, itwana::Method::Add},
                                       {Move, itwana::Method::To}}) {
        const auto tween = Make<itwana>([&](itwana& made) {
            made.type = type;
            made.method = method;
            made.axis = itwana::Axis::X;
            made.x = 20;
        });
        engine.Run(3);
        const Ref<Object> thing = tween->object;
        const bool adds = method == itwana::Method::Add;
        // A new object has scale 1 but rotation and position 0. Adding 20 therefore shows as 21
        // for a scale, while for a rotation To and Add both end at 20.
        const Vec3 expected = type == Scale ? Vec3(adds ? 21 : 20, 1, 1) : Vec3(20, 0, 0);
        const Vec3 got = type == Scale    ? thing->LocalScale()
                         : type == Rotate ? thing->LocalEulerAngles()
                                          : thing->LocalPosition();
        EXPECT_LT(Distance(got, expected), 0.01f) << static_cast<int>(type) << " " << static_cast<int>(method);
    }
}

TEST_F(Components, TheToolboxMotionsEndExactlyOrQuietly) {
    // The component does nothing itself; it only carries the routines. They run on it and not on
    // the objects they move, so destroying a moved object does not by itself take its routine's
    // carrier away.
    const auto runner = Make<Empty>([](Empty&) {});
    const Node moved = Create({}, "Moved"), scaled = Create({}, "Scaled"), doomed = Create({}, "Doomed");
    const RoutineHandle move = runner->StartRoutine(Common::MoveObject(moved, {3, 0, 1}, 0, 0));
    const RoutineHandle lost = runner->StartRoutine(Common::MoveLocalObjectBySpeed(doomed, {9, 0, 0}, 1, 0.1f));
    runner->StartRoutine(Common::ScaleLocalObject(scaled, {1, 1, 4}, 5, 0.01f));
    // Read before any engine step, so the scale has to be in place by the time StartRoutine
    // returns.
    EXPECT_EQ(scaled->LocalScale(), Vec3(1, 1, 4));
    // The object goes in the middle of its move, well before x = 9. The run of 1.1 seconds passes
    // that moment, and the routine has to end by itself without logging a failure.
    doomed->Destroy(0.5f);
    engine.Run(1.1f);
    EXPECT_EQ(moved->Position(), Vec3(3, 0, 1));
    EXPECT_FALSE(move.IsRunning() || lost.IsRunning());
    // A destroyed object does not even compare equal to itself.
    EXPECT_FALSE(Common::CompareTwoObject(doomed, doomed));
    // The search takes in the object it starts from, not just what lies below it.
    EXPECT_EQ(Common::GetChildGameObjectByName(moved, "Moved"), moved);

    const Node slid = Create({}, "Slid");
    runner->StartRoutine(Common::MoveLocalObjectBySpeed(slid, {2, 0, 0}, 1, 0.3f));
    engine.Run(2);
    // Exact equality: the motion must finish on the target itself, not a fraction of a step before
    // or beyond it.
    EXPECT_EQ(slid->LocalPosition(), Vec3(2, 0, 0));
}

TEST_F(Components, TheTowerRisesOnFifthLevelsAndLevel54HasItsOwn) {
    // Levels count from 0, so 4 is the fifth and 54 the fifty-fifth. Level 3 keeps the values it
    // was built with, level 4 takes its height of 9 from objectsTransforms, and level 54 ends at
    // 22.83 although it is given the same transforms.
    for (const auto& [level, height, leftLimit] : {std::tuple{3, 0.f, 0.f}, {4, 9.f, -158.f}, {54, 22.83f, 5.f}}) {
        LevelLeadger::SetLevel(level);
        const auto lift = Make<ElevatorController>([](ElevatorController& lift) {
            lift.objects = {Create({}, "Rifle"), Create({}, "Scope")};
            lift.objectsTransforms = {{0, 9, 0}, {0, 9, 1}};
            lift.dragCam = lift.objects[1]->Add<DragCamera>();
            // Set to 0 so that the limit found at level 3 proves that nothing wrote to it.
            lift.dragCam->xLimits = {0, 0};
            lift.CutSceneCam = Create({}, "Opening").Hidden();
            lift.watchTower = Create({}, "Tower").Hidden();
        });
        engine.Step();
        EXPECT_EQ(lift->isElevator, level != 3);
        EXPECT_EQ(lift->objects[0]->LocalPosition().y, height);
        EXPECT_EQ(lift->dragCam->xLimits.min, leftLimit);
        EXPECT_EQ(lift->CutSceneCam->IsActive(), level == 4);
        EXPECT_EQ(lift->watchTower->IsActive(), level != 3);
        // The remaining values are set along with the tower, so level 3 has nothing to compare.
        if (level == 3) continue;
        EXPECT_EQ(lift->dragCam->yLimits.max, level == 4 ? 35 : 40);
        EXPECT_NEAR(lift->watchTower->LocalEulerAngles().y, level == 4 ? 0 : 73.58f, 0.01f);
    }
}

TEST_F(Components, ATowerThatTheSceneLeavesOutIsSkipped) {
    for (const int level : {4, 54}) {
        LevelLeadger::SetLevel(level);
        // Leaves watchTower empty, unlike the test above. The rifle must still rise on both kinds
        // of tower level, and the fixture's check catches a failure logged over the empty handle.
        const auto lift = Make<ElevatorController>([](ElevatorController& lift) {
            lift.objects = {Create({}, "Rifle"), Create({}, "Scope")};
            lift.objectsTransforms = {{0, 9, 0}, {0, 9, 1}};
            lift.dragCam = lift.objects[1]->Add<DragCamera>();
            lift.CutSceneCam = Create({}, "Opening").Hidden();
        });
        engine.Step();
        EXPECT_TRUE(lift->isElevator);
        EXPECT_NE(lift->objects[0]->LocalPosition().y, 0) << level;
    }
}

TEST_F(Components, AStartUpThatIsSwitchedOffHearsNoReadyEvent) {
    const auto splash = Make<Splash>([](Splash&) {});
    // Switched off before the first frame has run, so the half second below passes with the
    // component disabled throughout.
    splash->SetEnabled(false);
    // Compared with its own earlier value, so the test does not depend on the count starting at 0.
    const int loads = Scenes::LoadCount();
    engine.Run(0.5f);
    EXPECT_EQ(Scenes::LoadCount(), loads);
}

TEST_F(Components, TheRevealShowsTheAnimalJustWonAndStillsAModelThatCouldWalk) {
    // With the saved level at 0, the animal just won belongs to the level before it, which wraps
    // round to kLevelCount - 1. That is why the last entry alone is named "Last".
    LevelLeadger::SetLevel(0);
    const auto model = [](const char* name) {
        // Captures by value, because the function is stored in the animals list and called after
        // the outer lambda has returned.
        return [=](Place place) -> Node {
            const Node walker = Create(place, name);
            walker.Add<NavAgent>();
            walker.Add<parks::AnimalIndex>();
            return walker;
        };
    };
    const auto reveal = Make<CharacterUnlockManager>([&](CharacterUnlockManager& reveal) {
        reveal.safariAnimals = std::make_shared<SafariAnimals>();
        for (int level = 0; level < kLevelCount; ++level) {
            reveal.safariAnimals->animals.push_back(
                {.lCanimalPrefab = model(level == kLevelCount - 1 ? "Last" : "Other")});
        }
        for (auto* shown : {&reveal.AnimalParent, &reveal.animalDisplay, &reveal.banner, &reveal.rawImage}) {
            *shown = Create({}, "Part").Hidden();
        }
        // The parent alone is visible beforehand. The other three parts stay hidden, so finding
        // them active later proves that the reveal switched them on.
        reveal.AnimalParent->Show();
    });
    engine.Run(0.4f);
    // Stops the test here if the count is wrong, since the next line reads the first child.
    ASSERT_EQ(reveal->AnimalParent->ChildCount(), 1);
    const auto shown = reveal->AnimalParent->Child(0);
    EXPECT_EQ(shown->name, "Last");
    // Both components are still on the model and merely disabled, so it stands still without being
    // taken apart.
    EXPECT_FALSE(shown->Get<NavAgent>()->IsEnabled());
    EXPECT_FALSE(shown->Get<parks::AnimalIndex>()->IsEnabled());
    EXPECT_TRUE(reveal->banner->IsActive() && reveal->animalDisplay->IsActive() && reveal->rawImage->IsActive());
}

TEST_F(Components, TheThemeShowsTheRowsEnvironmentAndSkinsOnlyTheLevelsRecord) {
    const auto catalogue = StaticSceneFlow::Load("current");
    // Every row gets the same skin and environment, so differences between the levels below cannot
    // come from the rows.
    for (auto& row : catalogue->animals)
        row = {.skin = StaticSceneFlow::AnimalObj::Skin::Skin2, .env = EnvironmentForSkin::Snow};
    // Snow shows at all four levels, but the deer changes its coat at level 6 alone. At the others
    // its surface stays empty, although their rows name Skin2 as well.
    for (const auto& [level, coat] : {std::pair{6, "second"}, {25, ""}, {2, ""}, {7, ""}}) {
        LevelLeadger::SetLevel(level);
        const auto theme = Make<ThemeHandler>([&](ThemeHandler& theme) {
            theme.staticSceneFlow = catalogue;
            theme.greenEnvironment = Create({}, "Green");
            theme.snowEnvironment = Create({}, "Snow").Hidden();
            theme.deer = {.body = Create({}, "Deer"),
                          .skin = {{.material = {.surface = "first"}}, {.material = {.surface = "second"}}}};
            theme.deer.body->Add<MeshRenderer>();
        });
        EXPECT_TRUE(theme->snowEnvironment->IsActive() && !theme->greenEnvironment->IsActive());
        EXPECT_EQ(theme->deer.body->Get<MeshRenderer>()->material.surface, coat) << level;
    }
}

// Wherever the burst stands on the screen, its coins spread around it, then fly to their target.
TEST_F(Components, TheBurstsCoinsSpreadAroundItWhereverItStandsAndFlyBack) {
    std::vector<Ref<Object>> coins;
    const auto burst = Make<CollectAnim>([&](CollectAnim& burst) {
        // Away from the origin on purpose: a coin placed by mistake around (0, 0) would lie some
        // 500 units from the burst, far outside the radius of 20.
        burst.object->SetPosition({400, 300, 0});
        // The burst is its own target, so a coin that has come home has a local position of 0.
        burst.endTarget = burst.object;
        burst.coin = [&](Place place) -> Node { return coins.emplace_back(Create(place, "Coin")); };
        burst.noOfItemsToGenerate = 6;
        burst.moveRadius = 20;
        burst.isCanvasCamera = true;
    });
    burst->ShowAnim(100);
    float farthest = 0;
    int home = 0;  // The frame by which every coin is back.
    for (int frame = 1; frame <= 90; ++frame) {
        engine.Step();
        bool away = false;
        for (const auto& coin : coins) {
            farthest = std::max(farthest, glm::length(coin->LocalPosition()));
            away = away || glm::length(coin->LocalPosition()) > 1e-3f;
        }
        // Forgetting the frame whenever a coin is away leaves the start of the last stretch with
        // all coins at home. Coins still waiting in frame 1 give home = 1, which the spread then
        // clears. If no coin were made, that 1 would remain and miss the lower bound of 50.
        if (away) home = 0;
        if (!away && !home) home = frame;
    }
    // A wait of up to a fifth of a second, a spread of half a second at most and a flight of half a second at most,
    // the spread ending early once the coin is there: with this seed all are back within a second.
    EXPECT_THAT(home, testing::AllOf(testing::Ge(50), testing::Le(62)));
    // Going beyond spawnRadius shows that the coins really spread and were not just created apart;
    // moveRadius is the outer bound.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(burst->spawnRadius), testing::Le(burst->moveRadius)));
    for (const auto& coin : coins) EXPECT_LT(glm::length(coin->LocalPosition()), 1);
}

TEST_F(Components, GroundBlocksLeapfrog) {
    const auto ground = Make<EnvironmentBlocksManager>([](EnvironmentBlocksManager& ground) {
        // Three blocks, 10 apart. Each call takes the rearmost block to 10 past the foremost:
        // block 0 goes to 30, block 1 to 40, block 2 to 50, and then block 0 again to 60.
        for (const float x : {0, 10, 20}) ground.blocks.push_back(Create({}, "Block").At({x, 0, 0}));
    });
    engine.Step();
    for (int pass = 0; pass < 4; ++pass) {
        ground->MoveBlockToFront();
        EXPECT_EQ(ground->blocks[pass % 3]->Position().x, 30 + 10 * pass);
    }
}

TEST_F(Components, TheSequencerStaysRestartsOrTurnsRandom) {
    // Empty scenes are enough, as the test asks just which build index is current. The indexes
    // match levelsIndex below.
    for (const int index : {0, 1})
        Scenes::Register(
            std::to_string(index), [](Scene&) {}, index);
    for (const auto& [type, last] :
         {std::pair{RepeatType::Once, 1}, {RepeatType::Restart, 0}, {RepeatType::Random, -1}}) {
        const auto sequence = Make<ScenesLoader>([&](ScenesLoader& loader) {
            loader.levelsIndex = {0, 1};
            loader.repeatType = type;
        });
        // Two moves run past the end of a list of two: Once stays on the last scene, 1, and
        // Restart comes round to 0.
        sequence->Next_Scene();
        sequence->Next_Scene();
        engine.Step();
        // A random scene cannot be predicted, so -1 stands for the random mode being on. For the
        // other two types a -1 would differ from the expected index, which also proves that the
        // mode is off.
        EXPECT_EQ(ScenesLoader::RandomRepeat() ? -1 : Scenes::CurrentBuildIndex(), last);
    }
}

TEST_F(Components, ASilentDogTakesUpBarkingWithinFiveToTenSecondsAndStopsAgain) {
    const auto dog = Make<DogScript>([](DogScript& script) {
        script.object->Add<Animator>();
        script.startWithBarking = false;
    });
    const auto animator = dog->object->Get<Animator>();
    engine.Step();
    // How long until "Bark" turns to `barking`.
    const auto spell = [&](bool barking) {
        // Polls every 0.05 seconds and gives up at 20, so a dog that stays in one state fails the
        // upper bound instead of hanging the test.
        float time = 0;
        while (animator->GetBool("Bark") != barking && time < 20) time += (engine.Run(0.05f), 0.05f);
        return time;
    };
    for (int change = 0; change < 12; ++change) {
        // Even changes wait for barking and odd ones for silence, so both kinds of spell are
        // measured six times. The bounds leave 0.1 seconds of room for the polling steps.
        const float time = spell(change % 2 == 0);
        EXPECT_GE(time, 4.9f);
        EXPECT_LE(time, 10.1f);
    }
}

TEST_F(Components, EachStepRaisesTheDustOfItsOwnFootAndOnlyItsExactNameCounts) {
    // A foot of -1 matches no index, so all four must stay quiet for the lower-case and the empty
    // name.
    for (const auto& [step, foot] : {std::pair{"FL", 0}, {"FR", 1}, {"BL", 2}, {"BR", 3}, {"fl", -1}, {"", -1}}) {
        const auto dust = Make<StepDustParticle>([](StepDustParticle& dust) {
            // With playOnEnable off, an emitting system can only have been started by the step.
            for (auto* foot : {&dust.frontLeft, &dust.frontRight, &dust.backLeft, &dust.backRight}) {
                *foot = Create(dust.object, "Dust").Add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
            }
        });
        dust->PlayStepParticle(step);
        const std::array feet = {dust->frontLeft, dust->frontRight, dust->backLeft, dust->backRight};
        for (int i = 0; i < std::ssize(feet); ++i) EXPECT_EQ(feet[i]->IsEmitting(), i == foot) << step << " " << i;
    }
}

TEST_F(Components, OnlyThePlayerPicksUpAPowerUp) {
    // The untagged car goes first: FindObject searches by name, and a sparkle left from the other
    // pass could be taken for its own.
    for (const std::string tag : {"Untagged", "Player"}) {
        const auto star = Make<PowerUp>([](PowerUp& star) {
            star.object->SetPosition({1, 2, 3});
            star.pickupEffect = [](Place place) -> Node { return Create(place, "Sparkle"); };
        });
        // The callback is called directly, so no physical contact has to be arranged.
        star->OnTriggerEnter(Create({}, "Car").Tagged(tag).Add<BoxCollider>());
        engine.Step();
        // The handle turns false once the star is destroyed.
        EXPECT_EQ(!star, tag == "Player") << tag;
        const auto sparkle = FindObject("Sparkle");
        EXPECT_EQ(!!sparkle, tag == "Player") << tag;
        if (sparkle) {
            EXPECT_EQ(sparkle->Position(), Vec3(1, 2, 3));
        }
    }
}

TEST_F(Components, TheFrameCounterEasesTowardsTheFrameRate) {
    const auto counter = Make<FPSDisplay>([](FPSDisplay& counter) {
        counter.textui = ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "Counter").Add<ui::Text>();
    });
    // Taken early to show the easing: the text must still differ from the settled one. At 60
    // frames a second a frame lasts 1000 / 60 = 16.7 ms.
    engine.Run(0.55f);
    const std::string early = counter->textui->text;
    engine.Run(3);
    EXPECT_EQ(counter->textui->text, "FPS: 60 fps (16.7 ms)");
    EXPECT_NE(early, counter->textui->text);
}

// Night vision filters its camera's picture only while it is switched on, through its own material.
TEST_F(Components, NightVisionTintsItsCameraOnlyWhileItIsOn) {
    const auto vision = Make<NightVisionImageEffect>([](NightVisionImageEffect& vision) {
        vision.object->Add<Camera>();
        // Off before the first callback, so no filter has been added yet when the test looks for
        // one.
        vision.SetEnabled(false);
    });
    EXPECT_FALSE(vision->object->Get<ImageFilter>());
    for (const bool on : {true, false, true, false}) {
        vision->SetEnabled(on);
        const auto filter = vision->object->Get<ImageFilter>();
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->IsEnabled(), on);
        EXPECT_EQ(filter->shader, vision->effectMaterial);
    }
    // After two rounds of on and off there is still one filter: it is switched, not added anew
    // each time.
    EXPECT_EQ(vision->object->GetAllInChildren<ImageFilter>().size(), 1);
}

TEST_F(Components, TheCutsceneCameraWatchesItsTargetForFourSeconds) {
    const auto cut = Make<CutsceneController>([](CutsceneController& cut) {
        cut._cam = Create({}, "Camera").Add<Camera>();
        cut.bearLookat = Create({}, "Bear").At({0, 0, 10});
    });
    const auto facing = [&] { return cut->_cam->object->Forward(); };
    engine.Run(2.5f);
    EXPECT_TRUE(Approximately(facing(), {0, 0, 1}));
    // The target moves 2.5 seconds in, so the camera has to keep following and not just aim once.
    cut->bearLookat->SetPosition({10, 0, 0});
    engine.Run(1);
    EXPECT_TRUE(Approximately(facing(), {1, 0, 0}));
    engine.Run(1);
    // By now 4.5 seconds have passed and the watch is over. The target jumps behind the camera,
    // which must keep the direction it last had.
    cut->bearLookat->SetPosition({0, 0, -10});
    engine.Run(0.5f);
    EXPECT_TRUE(Approximately(facing(), {1, 0, 0}));
}

TEST_F(Components, TheWiredHelpersCountWaitAndSoundAsTheirScenesSetThem) {
    const auto counter = Make<AnimalCounter>([](AnimalCounter& counter) {
        counter.AllAnimals = Create({}, "Herd");
        for (const char* name : {"Zebra", "Gnu"}) Create(counter.AllAnimals, name);
    });
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    // The herd of two is added again at the second enabling, and the list is not cleared in
    // between: 2 + 2 = 4.
    EXPECT_EQ(counter->AnimalsInGameplay.size(), 4);

    int raised = 0;
    const auto delay =
        Make<DelayTriggerEvents>([&](DelayTriggerEvents& delay) { delay._events.Add([&] { ++raised; }); });
    delay->Trigger(1.5f);
    engine.Run(1.4f);
    EXPECT_EQ(raised, 0);
    engine.Run(0.2f);
    EXPECT_EQ(raised, 1);

    const auto bird = Make<Bird_Sounds>([](Bird_Sounds& bird) {
        bird.object->Add<AudioSource>();
        bird.volume = 0.3f;
    });
    engine.Step();
    EXPECT_EQ(bird->object->Get<AudioSource>()->volume, 0.3f);
    // The handle is dropped, since the component lives on its object without it.
    Make<PlaySoundDelay>([](PlaySoundDelay& call) {
        call.delayInSecs = 1;
        call.object->Add<AudioSource>()->clip = Sound("bark");
    });
    // Discards the sounds started so far, so the two checks below see just those of their own
    // stretch: none up to 0.9 seconds, the bark by 1.1.
    Audio::TakeStarted();
    engine.Run(0.9f);
    EXPECT_THAT(Audio::TakeStarted(), testing::IsEmpty());
    engine.Run(0.2f);
    EXPECT_THAT(Audio::TakeStarted(), testing::ElementsAre("bark"));
}

TEST_F(Components, TheStallAnimalPlaysTheClipOfItsState) {
    const auto panda = Make<Character>([](Character& panda) {
        const auto skeleton = panda.object->Add<Skeleton2D>();
        for (const char* clip : {"normal", "eating", "walking"}) skeleton->AddClip(Clip(clip, 1));
    });
    using enum Character::State;
    // The normal state comes last so that it is reached from walking and not merely found as a
    // starting value.
    for (const auto& [state, clip] : {std::pair{eating, "eating"}, {walking, "walking"}, {normal, "normal"}}) {
        panda->SetState(state);
        EXPECT_EQ(panda->object->Get<Skeleton2D>()->AnimationName(), clip);
    }
}

// The puzzle's home scene, at build index 1, holds a loading starter that must stay idle there.
TEST_F(Components, ALoadingStarterLoadsItsSceneFromAnyButTheHomeScene) {
    Scenes::Register("Target", [](Scene&) {});
    for (const int buildIndex : {1, 2}) {
        const std::string name = "Start" + std::to_string(buildIndex);
        // Each pass registers a scene under its own name, built alike except for the build index,
        // so the index alone decides whether "Target" is loaded.
        Scenes::Register(
            name,
            [](Scene& scene) {
                const Node bar =
                    ui::CreateElement(ui::CreateElement(ui::CreateCanvas(scene, "Loading"), "Panel"), "Bar");
                Create(scene, "Handler").Add<LoadingHandler>()->processbar = bar.Add<ui::Image>();
                Create(scene, "Starter").Add<LoadingScene>()->sceneLoading = "Target";
            },
            buildIndex);
        Scenes::Load(name);
        engine.Run(0.5f);
        EXPECT_EQ(Scenes::Current(), buildIndex == 1 ? name : "Target");
    }
}

TEST_F(Components, TheModelRiggerAndTheSampleSpinnerPrepareAndTurnTheirObjects) {
    const auto rigger = Make<Misc>([](Misc& rigger) {
        rigger.object->name = "Moose";
        Create(rigger.object, "Legs").Add<NavAgent>();
    });
    // Kept before rigging, because RigAnimal removes its own component and rigger->object cannot
    // be read afterwards.
    const Ref<Object> model = rigger->object;
    rigger->RigAnimal();
    EXPECT_FALSE(rigger);
    // Hidden children are searched too, so the agent must really be gone and not just switched off
    // with its object.
    EXPECT_FALSE(model->GetInChildren<NavAgent>(Include::Hidden));
    EXPECT_TRUE(model->FindChild("Moose"));

    const auto spinner = Make<RotateSample>([](RotateSample& spinner) { spinner.dir = {0, 45, 0}; });
    // One second at 45 degrees a second. The tolerance of 1 covers a frame more or less, which is
    // 0.75 degrees at 60 frames a second.
    engine.Run(1);
    EXPECT_NEAR(spinner->object->LocalEulerAngles().y, 45, 1);
}

TEST_F(Components, AListLaysItsItemsOutInRows) {
    const Node box = ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "List", {400, 10});
    const auto list = box.Add<ScrollableList>();
    list->itemPrefab = [](Place place) { return ui::CreateElement(place, "Item", {50, 25}); };
    // Four columns across 400 make items 100 wide, and the prefab's 50 by 25 shape makes them 50
    // high. The last item, index 9, falls in the third row, so the list grows from 10 to 150. It
    // stands in the second column, from -200 + 100 = -100, with its lower edge at -75, measured
    // from the centre.
    list->columnCount = 4;
    engine.Step();
    EXPECT_EQ(box->Get<ui::Element>()->Size(), Vec2(400, 150));
    const auto last = box->FindChild("List item at (9,3)")->Get<ui::Element>();
    EXPECT_EQ(last->OffsetMin(), Vec2(-100, -75));
    EXPECT_EQ(last->Size(), Vec2(100, 50));
}

TEST_F(Components, TheViewportIsLetterboxedOnlyOnVeryNarrowScreens) {
    // Both figures fit a width to height ratio of 0.8. At 0.36 the picture shrinks to 0.36 / 0.8 =
    // 0.45 of the height. At 0.45 it keeps the height and is 0.8 / 0.45 = 1.78 screens wide, so
    // its left edge lies at (1 - 1.78) / 2 = -0.39.
    EXPECT_NEAR(CameraScreenResolution::ViewportFor({36, 100}).Size().y, 0.45, 1e-4);
    EXPECT_NEAR(CameraScreenResolution::ViewportFor({45, 100}).min.x, -0.39, 0.005);
}

TEST_F(Components, TheFirstAnimalStartsWithOneHeart) {
    using Pelmora::GameConstants;
    // Read before anything is saved, so these are the defaults: 1 for animal 0 and 0 for animal
    // 12. The setter then stores under a key that ends in the animal's index.
    EXPECT_EQ(GameConstants::GetAnimalHeart(0), 1);
    EXPECT_EQ(GameConstants::GetAnimalHeart(12), 0);
    GameConstants::SetAnimalHeart(12, 2);
    EXPECT_EQ(Prefs::GetInt("AnimalHeart12"), 2);
}

}  // namespace
}  // namespace tolvo::shell
