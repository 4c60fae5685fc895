/*
 * Springs the trap when the wound touches it. levelMode chooses the model on creation, and later
 * the sound and the way of closing, so it must be set beforehand and left alone.
 */
#include "capture/dart/trap.h"

#include "capture/dart/wound.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "shell/haptics.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr Vec3 kSprungRingPosition{42.145f, -10.65f, -126.671f};
constexpr Vec3 kSprungRingAngles{-185, -3.1f, -3.3f};

}  // namespace

void Trap::OnCreate() {
    const Ref<Object> model = levelMode == LevelMode::trap ? trapObj : ropeObj;
    model->Show();
    anim = model->Get<Animator>();
    // The extra objects belong only to a rope trap on the bear ring level.
    if (levelMode == LevelMode::trap || !shell::LevelLeadger::BearRingTrapLevel()) return;
    for (const Ref<Object>& extra : bearLevelObjs) extra->Show();
}

void Trap::OnTriggerEnter(Ref<Collider> other) {
    // The wound is recognised by its object's name, so renaming that object would keep the trap
    // from closing.
    if (other->object->name != "Wound") return;
    LogError("Trapped");
    other->object->Get<Wound>()->Trap();
    shell::Yorv_HapticFeedBack::Generate(shell::HapticTypes::HeavyImpact);
    if (levelMode == LevelMode::trap) {
        shell::SoundManager::instance->BearTrapClose();
        Close();
    } else {
        shell::SoundManager::instance->TigerTrap();
        CloseRing();
    }
}

void Trap::CloseRing() {
    // Detached first, so that the ring no longer follows its old parent. It is then hidden, and
    // the two placed rings appear instead.
    ringObj->SetParent({});
    ringObj->SetPosition(kSprungRingPosition);
    ringObj->SetEulerAngles(kSprungRingAngles);
    ringObj->Hide();
    ringPos->Show();
    bearRingPos->Show();
}

void Trap::Close() {
    anim->SetTrigger("Close");
}

void Trap::Open() {
    anim->SetTrigger("Open");
}

}  // namespace tolvo::capture
