/*
 * Carries a dart from launch to its effect on the animal. Update spins it and watches the
 * distance, and arrival leads through RayTargetting to Hit. An ordinary dart gives the animal its
 * speed back and hides its camera a little later. The last one goes through KnockOut, which marks
 * the snipers as done, raises OnDeath and starts the timed sequence to the next scene.
 */
#include "capture/dart/bullet_script.h"

#include "capture/dart/animal_controller.h"
#include "capture/dart/game_controller.h"
#include "capture/dart/patrol.h"
#include "capture/staging.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/navigation.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::capture {
namespace {

constexpr float kLingerTime = 0.71f;
constexpr float kDrowsySpeed = 0.8f;

// The knock-out: each wait follows the one before.
constexpr float kUntilFall = 0.21f;
constexpr float kUntilRoar = 0.7f;
constexpr float kUntilPreload = 2.2f;
constexpr float kUntilCameraMove = 2;
constexpr float kUntilFade = 0.4f;
constexpr float kUntilTreatment = 0.4f;
constexpr float kCameraMoveTime = 1.2f;

constexpr Vec3 kGoatRoll{0, 0, 90};
constexpr Vec3 kGoatBounce{0, 0.5f, 0};
constexpr float kGoatFallTime = 1;

constexpr Vec3 kRestPosition{40.69f, -11, -128.22f};
constexpr Vec3 kRestAngles{0, 270.82f, 0};

// Turns each sniper's bullet camera to its animal, whose object must carry an AnimalController.
void WatchAnimal() {
    for (const Ref<DartSniper>& sniper : DartSniper::Existing()) {
        sniper->bulletCam->LookAt(sniper->targetedAnimal->Get<AnimalController>()->cameraLookObject->Position());
    }
}

}  // namespace

void BulletScript::Update() {
    if (!hitFlag) bulletTrans->Rotate({0, 0, rotationSpeed * Time::Delta()});
    if (lastHit) WatchAnimal();
    if (isFollowing) return;
    // Whole units hide small changes: distances of 5.2, 0.8 and 1.4 become 5, 0 and 1, and the
    // step from 0 to 1 counts as arrival.
    const float distance = std::trunc(Distance(object->Position(), targetTrans->Position()));
    // The exchange stores the new distance and compares the old one. The huge starting value keeps
    // the first frame from looking like growth.
    if (std::exchange(lastDistance, distance) < distance) RayTargetting();
}

void BulletScript::RayTargetting() {
    // Set before Hit, so a dart arrives only once.
    isFollowing = true;
    LogError("It Hit the object");
    Hit(targetTrans);
}

void BulletScript::Hit(Ref<Object> target) {
    if (target->tag != "Animal") return;
    bulletObj->Hide();
    orignalBulletObj->Show();
    shell::SoundManager::instance->BodyHit();
    hitFlag = true;
    const Ref<Body> rig = object->Get<Body>();
    // Takes the dart out of the physics, so that it stops where it is.
    rig->isKinematic = true;
    rig->Destroy();

    if (lastbullet) {
        KnockOut(target);
    } else {
        // Undoes DartSniper::SlowMo and makes the same choice between walker and plain animator,
        // so the two must change together.
        if (const Ref<elephantcontroller> walker = target->GetInParents<elephantcontroller>()) {
            walker->ResumeMovement();
        } else {
            target->GetInParents<Animator>()->speed = 1;
        }
        StartRoutine(Shoot());
    }
    Jolt(cam);
}

Routine BulletScript::Shoot() {
    co_await Seconds(kLingerTime);
    cam->Hide();
}

void BulletScript::KnockOut(const Ref<Object>& target) {
    // From here Update keeps the cameras on the animal each frame, until CameraMove clears the
    // flag.
    lastHit = true;
    anim = target->GetInParents<Animator>();
    anim->speed = kDrowsySpeed;
    for (const Ref<DartSniper>& sniper : DartSniper::Existing()) {
        // This also ends the walk of an elephantcontroller, which checks the flag in its Update.
        sniper->firstLevelCompleted = true;
        sniper->HeadParticles->Show();
    }
    OnDeath();
    // The exchange lets the sequence start only once for this dart.
    if (!std::exchange(levelCompleteFlag, true)) StartRoutine(Animations());
}

Routine BulletScript::Animations() {
    co_await Seconds(kUntilFall);
    DeathAnim();
    co_await Seconds(kUntilRoar);
    shell::SoundManager::instance->Roar();
    WatchAnimal();
    co_await Seconds(kUntilPreload);
    StartRoutine(LoadScene());
    co_await Seconds(kUntilCameraMove);
    CameraMove();
    co_await Seconds(kUntilFade);
    for (const Ref<DartSniper>& sniper : DartSniper::Existing()) sniper->FadePannel->Get<Animator>()->SetEnabled(true);
    co_await Seconds(kUntilTreatment);
    asyncOperation.Activate();
}

void BulletScript::DeathAnim() {
    const Ref<Object> animal = anim->object;
    // A goat is tipped over by tweens instead of the Death trigger. Its animator and navigation
    // agent are switched off so that they do not drive the transform as well.
    if (animal->name.find("Goat") == std::string::npos) return anim->SetTrigger("Death");
    tween::Spin(animal, kGoatRoll, kGoatFallTime);
    tween::MoveBy(animal, kGoatBounce, kGoatFallTime).Eased(Ease::OutBounce);
    anim->SetEnabled(false);
    animal->Get<NavAgent>()->SetEnabled(false);
}

Routine BulletScript::LoadScene() {
    LogError("Error");
    // Only loads the scene into asyncOperation; Animations activates it once the fade is under
    // way.
    return PreloadInto(&asyncOperation, shell::LevelLeadger::MedowLark() ? "Level Medow Lark" : TreatmentScene());
}

void BulletScript::CameraMove() {
    // Otherwise Update would go on turning the cameras while the tweens move them.
    lastHit = false;
    for (const Ref<DartSniper>& sniper : DartSniper::Existing()) {
        tween::MoveTo(sniper->bulletCam, sniper->infectedAnimalBodyArea->Position(), kCameraMoveTime)
            .Eased(Ease::OutQuad)
            .OnComplete(this, &BulletScript::SetCameraPosition);
    }
}

void BulletScript::SetCameraPosition() {
    for (const Ref<DartSniper>& sniper : DartSniper::Existing()) {
        sniper->bulletCam->SetPosition(sniper->DummyCamPosition->Position());
    }
}

void BulletScript::ResetAnimal() {
    const Ref<Object> animal = GameController::instance->targetedAnimal;
    animal->SetParent({});
    animal->SetPosition(kRestPosition);
    animal->SetEulerAngles(kRestAngles);
}

}  // namespace tolvo::capture
