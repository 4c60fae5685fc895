// The campaign's ledger: the level being played, the win counters, the settings and the test flags, each read from
// and written to the save at every use. Its one instance lasts for the whole run and names the current level's scene.
#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/storage/prefs.h"
#include "shell/static_scene_flow.h"

namespace tolvo::shell {

// The static members work straight on `Prefs` and need no component. `ReturnSceneName` is an
// ordinary member, so callers reach it through `instance`.
class LevelLeadger : public Component, public Catalogues {
public:
    // `OnCreate` offers its component for this place through `BecomeService`, and one that is
    // turned down destroys itself. Callers such as `LevelManager::ReopenLevel` use it without a
    // null check, so it has to be set before they run.
    static inline Ref<LevelLeadger> instance;

    // Levels run from 0 to `kLevelCount - 1`, so both -1 and `kLevelCount` itself are refused.
    static bool IsLevel(int level) { return level >= 0 && level < kLevelCount; }
    // From 0. A stored number that is no level reads as 0.
    static int Level();
    // Stores the number as given, with no range check, because `Level` sorts out bad values on
    // reading. `AdvanceLevel` cannot store a bad one: it starts from a valid level and takes the
    // sum modulo `kLevelCount`.
    static void SetLevel(int level) { Prefs::SetInt("level", level); }
    // After the last level comes the first.
    static void AdvanceLevel() { SetLevel((Level() + 1) % kLevelCount); }
    // Both count wins. The first never wraps.
    static int InfiniteLevel() { return Prefs::GetInt("InfiniteLevel"); }
    // `LevelThree::SetValues` raises this count through `Prefs::AddInt`, not through this setter.
    // `LevelManager::StartGame` shows it plus one, so a player with 4 wins reads "Level 5",
    // whatever `Level` says.
    static void SetInfiniteLevel(int value) { Prefs::SetInt("InfiniteLevel", value); }
    // `LevelThree::SetValues` adds one for a win until the cap of 44444, then starts again: 44443
    // becomes 44444, and 44444 becomes 0.
    static int CircularLevel() { return Prefs::GetInt("CircularLevel"); }
    static void SetCircularLevel(int value) { Prefs::SetInt("CircularLevel", value); }

    // The default of 1 makes a new save start with the setting on. Any stored value other than 1
    // reads as off. The sound and vibration settings work the same way.
    static bool MusicState() { return Prefs::GetInt("MusicState", 1) == 1; }
    // The bool is stored as 1 or 0, which the `== 1` in the getter relies on.
    static void SetMusicState(bool on) { Prefs::SetInt("MusicState", on); }
    static bool SFXState() { return Prefs::GetInt("SFXState", 1) == 1; }
    static void SetSFXState(bool on) { Prefs::SetInt("SFXState", on); }
    static bool VibrationState() { return Prefs::GetInt("VibrationState", 1) == 1; }
    static void SetVibrationState(bool on) { Prefs::SetInt("VibrationState", on); }

    // Start-up sets at most one of these to 1.
    static int ControlVariant() { return Prefs::GetInt("ControlVariant"); }
    // Setting one variant leaves the others as they are, so a caller that switches variants must
    // clear the old one itself.
    static void SetControlVariant(int value) { Prefs::SetInt("ControlVariant", value); }
    static int LevelRedesignVariant() { return Prefs::GetInt("LevelRedesignVariant"); }
    // At 1, `LevelManager` gives levels 24, 39 and 59 one shared task set; at any other value they
    // use their own.
    static void SetLevelRedesignVariant(int value) { Prefs::SetInt("LevelRedesignVariant", value); }
    static int WeaponsUnlockVariant() { return Prefs::GetInt("WeaponsUnlockVariant"); }
    static void SetWeaponsUnlockVariant(int value) { Prefs::SetInt("WeaponsUnlockVariant", value); }
    static int CancleMatch3Variant() { return Prefs::GetInt("CancleMatch3Variant"); }
    // At 1, `LevelManager::EnableSafariBtn` hides the notification even if an animal is waiting to
    // be healed.
    static void SetCancleMatch3Variant(int value) { Prefs::SetInt("CancleMatch3Variant", value); }

    // The first scene of the current level.
    std::string ReturnSceneName();

    // The tests from here on compare the level counted from 0 and read the save at every call, so
    // an answer changes as soon as a win is booked. A stored number that is no level makes this
    // one true, since `Level` then gives 0.
    static bool TigerLevel() { return Level() == 0; }
    static bool DeerLevel() { return Level() == 1; }
    static bool BearLevel() { return Level() == 2; }
    static bool ElephantLevel() { return Level() == 3; }
    static bool GorillaLevel() { return Level() == 4; }
    // The tests do not exclude one another: level 5 satisfies this one and `BearRingTrapLevel`,
    // and levels 10, 30, 39 and 64 satisfy two each. In a chain of `if` and `else`, the first of
    // such a pair wins.
    static bool LionNet() { return Level() == 5; }
    static bool BearRingTrapLevel() { return Level() == 5; }
    static bool DeerWoodRemovalLevel() { return Level() == 6; }
    // The numbers have gaps. Levels 7, 9, 45, 49, 50, 53, 56 and 58 satisfy no test here, so code
    // that branches on these needs a default.
    static bool RabbitMitesLevel() { return Level() == 8; }
    static bool PandaLevel() { return Level() == 10; }
    static bool GiraffeLevel() { return Level() == 10; }
    static bool CatTreatLevel() { return Level() == 11; }
    static bool HoarseFootLevel() { return Level() == 12; }
    static bool LionTeeth() { return Level() == 13; }
    static bool DogMitesLevel() { return Level() == 14; }
    static bool BearNailLevel() { return Level() == 15; }
    static bool CatTreatWoundInjLevel() { return Level() == 16; }
    static bool RabbitWolfTrapLevel() { return Level() == 17; }
    static bool CowTrapLevel() { return Level() == 18; }
    static bool DinosaurNetLevel() { return Level() == 19; }
    static bool CowCutTreeLevel() { return Level() == 20; }
    static bool CatMitesRemovalLevel() { return Level() == 21; }
    static bool BearWolfNetlevel() { return Level() == 22; }
    static bool MooseBushLevel() { return Level() == 23; }
    // Goes by the level number alone, so it holds for level 24 whichever task set the redesign
    // variant picks.
    static bool GorillaOperate() { return Level() == 24; }
    static bool BirdFeed() { return Level() == 25; }
    static bool ElephantCutTreeLevel() { return Level() == 26; }
    static bool KangrooFire() { return Level() == 27; }
    static bool ZebraTyreLevel() { return Level() == 28; }
    static bool TigerZebraFollowNailLevel() { return Level() == 29; }
    static bool HorseCraneLevel() { return Level() == 30; }
    static bool WolfBandaidLevel() { return Level() == 30; }
    static bool DinosaurRinoLevel() { return Level() == 31; }
    static bool DogTreatLevel() { return Level() == 32; }
    static bool TurtleLevel() { return Level() == 33; }
    static bool CrocodileLevel() { return Level() == 34; }
    static bool DogLiftLevel() { return Level() == 35; }
    static bool WolfMitesRemovalLevel() { return Level() == 36; }
    static bool LionDeerNailLevel() { return Level() == 37; }
    static bool BirdStuckLevel() { return Level() == 38; }
    static bool KangrooTigerNetLevel() { return Level() == 39; }
    static bool ElephantCraneLevel() { return Level() == 39; }
    static bool MedowLark() { return Level() == 40; }
    static bool Racoon() { return Level() == 41; }
    static bool DeerBushCuttingLevel() { return Level() == 42; }
    static bool TigerDeerChaseLevel() { return Level() == 43; }
    static bool CamelNail() { return Level() == 44; }
    static bool TigerL1() { return Level() == 46; }
    static bool DeerWolf() { return Level() == 47; }
    static bool ElephantNail() { return Level() == 48; }
    static bool SlothLevel() { return Level() == 51; }
    static bool PumaEye() { return Level() == 52; }
    static bool TigerL12() { return Level() == 54; }
    static bool ShortFaceBear() { return Level() == 55; }
    static bool GoatInjured() { return Level() == 57; }
    static bool Dinosaur() { return Level() == 59; }
    static bool Monkey() { return Level() == 60; }
    static bool Penguin() { return Level() == 61; }
    static bool SaberTooth() { return Level() == 62; }
    static bool Hippo() { return Level() == 63; }
    static bool Goat() { return Level() == 64; }
    static bool DeerDuplicated() { return Level() == 64; }
    static bool RabbitTiger() { return Level() == 65; }
    static bool Whale() { return Level() == 66; }
    // The highest number tested. It can be true only if `kLevelCount` is above 67, as `Level`
    // never returns a number that `IsLevel` refuses.
    static bool ElephantNailSnow() { return Level() == 67; }

private:
    void OnCreate() override;
};

}  // namespace tolvo::shell
