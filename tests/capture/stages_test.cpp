#include "capture/capture_fixture.h"
#include "capture/dart/bear_wolf_controller.h"
#include "capture/films.h"
#include "capture/helicopter/bullet.h"
#include "capture/helicopter/runners.h"
#include "capture/net/net_controller.h"
#include "capture/sniper.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphics.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

struct Stage {
    int level;
    int ticks;
    std::string next;  // Empty for a level that ends in its own scene.
    int variant = 0;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << "level " << stage.level << " in variant " << stage.variant;
}

std::vector<Stage> Stages() {
    std::vector<Stage> stages{{40, 1, "Level Medow Lark"},
                              {40, 1, "Level Medow Lark", 2},
                              {1, 2, "Level2 Old", 2},
                              {37, 1, "Level2 Old", 2},
                              {29, 2, "Level2", 2}};
    const auto add = [&](std::vector<int> levels, int ticks, std::string next, int variant = 0) {
        for (const int level : levels) stages.push_back({level, ticks, next, variant});
    };
    add({8, 37, 47}, 1, "Level2");
    add({0, 1, 2, 5, 6, 9, 10, 14, 18, 24, 29}, 2, "Level2");
    add({3, 4, 15, 22, 44, 46, 48, 49, 54, 64, 67}, 3, "Level2");
    add({7, 17, 19, 31, 39, 43, 60, 65}, 1, "");
    add({50, 69}, 3, "");
    add({24, 39, 59}, 3, "", 1);
    return stages;
}

// The film of the stage, as its rules tell it.
Film FilmOf(const Stage& stage, const std::string& scene) {
    if (scene == "Dart Sniper") return DartSniperFilm({.level = stage.level, .darts = stage.ticks, .next = stage.next});
    if (scene == "Bullet Camera") return BulletCameraFilm(stage.next);
    if (scene == "Bear And Wolves") return BearAndWolvesFilm();
    if (scene == "Lion And Zebra") return LionAndZebraFilm();
    if (scene == "Chase") return ChaseFilm(stage.level == 31 ? "Animals/big_dinosaur" : "Animals/tiger");
    if (scene == "Cloth Net") return ClothNetFilm(stage.level == 7 ? "lion" : "monkey");
    if (scene == "Helicopter") return HelicopterFilm(stage.level == 59 ? "big_dinosaur" : "lion");
    if (scene == "Net Trap") {
        static const std::map<int, std::pair<std::string, std::string>> kinds = {{17, {"rabbit", "wolf"}},
                                                                                 {19, {"dinosaur", "big_dinosaur"}},
                                                                                 {39, {"kangaroo", "tiger"}},
                                                                                 {65, {"rabbit", "tiger"}}};
        return NetTrapFilm(kinds.at(stage.level).first, kinds.at(stage.level).second);
    }
    return {};
}

class EveryStage : public testing::TestWithParam<Stage> {};

TEST_P(EveryStage, IsWonThroughThePointer) {
    const Stage& stage = GetParam();
    Hunt hunt(stage.level, stage.variant);
    const std::string first = Scenes::Current();
    const Film film = FilmOf(stage, first);
    hunt.Win();
    EXPECT_EQ(Scenes::Current(), stage.next.empty() ? first : stage.next);
    EXPECT_EQ(hunt.Ticks(), stage.ticks);
    EXPECT_LT(Time::Now(), 30);
    hunt.Wait(1.5f);  // What must not come back afterwards.
    EXPECT_EQ(CheckFilm(hunt.Perceived(), film), "");
}
INSTANTIATE_TEST_SUITE_P(Capture, EveryStage, testing::ValuesIn(Stages()));

struct Blunder {
    int level;
    const char* wrongTag;  // None from the helicopter.
    double secondsToPanel;
};

void Commit(Hunt& hunt, const Blunder& blunder) {
    hunt.AwaitGun();
    hunt.ForgetPerceived();
    const auto film = [&] {
        hunt.Wait(0.1f);
        return CheckStoryboard(hunt.Perceived(), BlunderFilm(blunder.level));
    };
    if (!blunder.wrongTag) {
        const auto prey = HeliShooting::Escaper::Instance->object->GetInChildren<Collider>();
        playtest::AimCrosshair(hunt, [&] { return prey->WorldBounds().Center(); });
        hunt.Release();
        hunt.SecondsUntil(Hunt::HasFailed);
        EXPECT_EQ(film(), "");
        return;
    }
    hunt.ShootAt(blunder.wrongTag);
    EXPECT_NEAR(hunt.SecondsUntil(Hunt::HasFailed), blunder.secondsToPanel, kOnTime);
    EXPECT_EQ(film(), "");
}

TEST(Capture, HittingTheWrongAnimalLosesAndTheLevelCanBeRetriedOrSkipped) {
    for (const Blunder& blunder :
         {Blunder{17, "Extra", 1.2}, {22, "Animal", 1.7}, {29, "Zebra", 1.5}, {50, nullptr, 0}}) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << blunder.level << (skip ? " skipped" : " retried"));
            Hunt hunt(blunder.level);
            Commit(hunt, blunder);
            EXPECT_EQ(hunt.Ticks(), 0);
            hunt.TapButton(skip ? "SkipLevel" : "NoThanks");
            hunt.Await("a fresh level", [] { return !Hunt::HasFailed() && Time::SinceSceneLoad() < 0.1f; });
            EXPECT_EQ(hunt.Level(), blunder.level + skip);
            if (skip) continue;
            hunt.Win();
            EXPECT_GT(hunt.Ticks(), 0);
        }
    }
}

TEST(Capture, FiringCallsOffARaiseThatIsStillUnderWay) {
    for (const int level : {37, 7, 22}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        hunt.Wait(4.5f);
        if (level == 22) {
            hunt.ShootAt("Finish");
            hunt.Wait(2.5f);
        }
        hunt.TapTap();
        EXPECT_FALSE(hunt.WaitFor(Hunt::ScopeIsUp, 1.5f));
    }
}

TEST(Guns, TakeNoNoticeOfAVisitToTheSettings) {
    for (const int level : {0, 7, 17, 22, 29, 37, 50}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        hunt.Wait(6);
        hunt.TapButton("Settings");
        hunt.TapButton("Music");
        hunt.Tap({20, 20});
        hunt.Tap({20, 20});
        hunt.TapButton("Close");
        hunt.Wait(0.5f);
        EXPECT_FALSE(hunt.ScopeIsUp());
        EXPECT_FALSE(FindFirst<HeliShooting::Bullet>());
        EXPECT_FALSE(FindFirst<NetController>());
        hunt.Win();
    }
}

// Until the scope can be raised.
void AwaitTheSniper(Hunt& hunt, int level) {
    if (level == 22) {
        hunt.AwaitGun();
        hunt.ShootAt("Finish");
        hunt.Await("the darts", [] { return BearWolfController::instance->startTranquilizer; });
        hunt.Await("control", [] { return !BearWolfController::instance->disablecontrols; });
    } else {
        hunt.Await("the sniper", [] { return !FindFirst<Sniper>()->disablecontrols; });
    }
    hunt.Wait(0.1f);
}

TEST(Snipers, AFingerHeldThroughTheReloadBringsTheScopeBackOnlyInTheBearPhaseAndTheBulletCamera) {
    for (const auto& [level, comesBack] : {std::pair(0, false), {22, true}, {37, true}}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        AwaitTheSniper(hunt, level);
        hunt.ShootAtTheGround();
        EXPECT_EQ(hunt.Ticks(), level == 22) << "a miss";
        hunt.Press(kThumbRest);
        hunt.Await("the scope to drop", [] { return !Hunt::ScopeIsUp(); });
        EXPECT_EQ(hunt.WaitFor(Hunt::ScopeIsUp, 2.5f), comesBack);
        hunt.Release();
    }
}

TEST(Snipers, ZoomOnceForARisingScopeWhereTheyGuardIt) {
    for (const auto& [level, zooms] : {std::pair(0, 1), {37, 2}}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        AwaitTheSniper(hunt, level);
        TimesHeard(shell::SoundManager::instance->zoomClip);
        hunt.Hold(kThumbRest, 0.1f);
        hunt.Wait(0.1f);
        hunt.Press(kThumbRest);
        hunt.Wait(0.5f);
        EXPECT_EQ(TimesHeard(shell::SoundManager::instance->zoomClip), zooms);
        hunt.Release();
    }
}

TEST(Snipers, LabelTheLevelsCountingFromOne) {
    for (const int level : {0, 37}) {
        Hunt hunt(level);
        shell::LevelLeadger::SetInfiniteLevel(6);
        hunt.Load(Scenes::Current());
        hunt.Step();
        EXPECT_EQ(FindFirst<Sniper>()->levelText->text, "LEVEL 7") << level;
    }
}

// Each opening looks at the animal close up, then widens to the hunt's view.
TEST(Capture, EachOpeningLooksCloseAndThenWidens) {
    for (const auto& [level, opening] : {std::pair(1, 15.f), {7, 38.f}, {22, 45.f}, {29, 35.f}, {37, 15.f}}) {
        SCOPED_TRACE(level);
        Hunt hunt(level);
        hunt.SecondsUntil([] { return Time::SinceSceneLoad() >= 1; });
        EXPECT_EQ(Camera::Main()->fieldOfView, opening);
        hunt.SecondsUntil([&] { return Camera::Main()->fieldOfView != opening; });
        EXPECT_NEAR(Camera::Main()->fieldOfView, opening, 3) << "it widens from there, without a jump";
        hunt.SecondsUntil([] { return Time::SinceSceneLoad() >= 5; });
        EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    }
}

}  // namespace
}  // namespace tolvo::capture
