// The care centre's saved state: how many animals were rescued and healed, their hearts, and who stands in which
// slot. An animal's index is the level that rescued it. The campaign adds to it with every win.
#pragma once

#include <string>

#include "platform/storage/prefs.h"

namespace tolvo::Pelmora {

struct GameConstants {
    // Set by a win, and cleared by the care centre once it has taken the animal in. It is not saved.
    static inline bool NewAnimalUnlock = false;

    // The number healed, which is also the index of the animal being healed now.
    static int AnimalHeartGame() { return Prefs::GetInt("AnimalHeartGame"); }
    static void SetAnimalHeartGame(int value) { Prefs::SetInt("AnimalHeartGame", value); }
    static int AnimalsUnlocked() { return Prefs::GetInt("AnimalsUnlocked"); }
    static void SetAnimalsUnlocked(int value) { Prefs::SetInt("AnimalsUnlocked", value); }
    static void BookRescue() {
        NewAnimalUnlock = true;
        Prefs::AddInt("AnimalsUnlocked", 1);
    }

    static bool GetAnimalOccupiedStatus(int index) { return Prefs::GetInt(Key("isOccupiedAnimal", index)) == 1; }
    static void SetAnimalLockedStatus(int index, bool placed) { Prefs::SetInt(Key("isOccupiedAnimal", index), placed); }
    static int GetAnimalSlot(int index) { return Prefs::GetInt(Key("AnimalSlot", index)); }
    static void SetAnimalSlot(int index, int value) { Prefs::SetInt(Key("AnimalSlot", index), value); }
    // The first animal starts with one heart.
    static int GetAnimalHeart(int index) {
        const int hearts = Prefs::GetInt(Key("AnimalHeart", index));
        return index == 0 && hearts == 0 ? 1 : hearts;
    }
    static void SetAnimalHeart(int index, int value) { Prefs::SetInt(Key("AnimalHeart", index), value); }
    static bool GetOccupiedStatus(int slot) { return Prefs::GetInt(Key("isOccupied", slot)) == 1; }
    static void SetOccupiedStatus(int slot, bool isOccupied) { Prefs::SetInt(Key("isOccupied", slot), isOccupied); }

private:
    static std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }
};

}  // namespace tolvo::Pelmora
