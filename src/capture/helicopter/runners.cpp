/*
 * Runs the two animals and deals with a dart that strikes one. Runner checks the hit, leaves its
 * meaning to OnHit, and swaps the real dart for a small copy stuck to the animal. The chaser
 * counts hits and moves the game on after a pause; the escaper ends it at once.
 */
#include "capture/helicopter/runners.h"

#include "capture/helicopter/bullet.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_follower.h"
#include "platform/physics/collider.h"
#include "platform/services/log.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace tolvo::HeliShooting {
namespace {

constexpr float kAbsorbedScale = 0.1f;
constexpr float kHitPause = 0.25f;

}  // namespace

void Runner::Start() {
    splineFollower = object->Get<SplineFollower>();
    animator->SetBool("isAlive", true);
}

void Runner::Update() {
    splineFollower->follow = GameManager::IsIn(GameState::Aim_Idle) || GameManager::IsIn(runsOnIn);
    // Only the flight stops the animator. It has to run again afterwards for the death animation
    // to play.
    animator->SetEnabled(!GameManager::IsIn(GameState::Shot_Fired));
}

void Runner::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != "bullet") return;
    const Ref<Bullet> bullet = collision.object->Get<Bullet>();
    // A dart that has already hit or missed has canMove cleared and does not count again.
    if (!bullet->canMove) return;
    Log("{} was hit", object->name);
    OnHit(bullet);

    collision.object->Hide();
    const Ref<Object> dummy = Instantiate(absorbedBullet, collision.point, collision.object->Rotation());
    dummy->SetParent(object);
    dummy->SetLocalScale(Vec3(kAbsorbedScale));
    absorbedBulletsList.push_back(dummy);
}

void Chaser::OnHit(Ref<Bullet> bullet) {
    ++hitCount;
    bullet->BulletHitChaser();
    StartRoutine(AfterHit(bullet->object));
}

Routine Chaser::AfterHit(Ref<Object> bullet) {
    // The state stays Shot_Fired through the pause, which keeps the gun shut and the animals
    // still. By its end OnCollisionEnter has listed the new copy, so the last one is hidden with
    // the rest.
    co_await Seconds(kHitPause);
    shell::LevelManager::instance->OnTaskComplete();
    if (bullet) bullet->Destroy();
    if (hitCount < hitsToKill) {
        GameManager::Instance->UpdateState(GameState::Aim_Idle);
        co_return;
    }
    for (const Ref<Object>& dummy : absorbedBulletsList) dummy->Hide();
    animator->SetTrigger("Die");
    shell::SoundManager::instance->Roar();
    GameManager::Instance->UpdateState(GameState::Level_Win);
}

void Escaper::OnHit(Ref<Bullet> bullet) {
    bullet->BulletHitEscaper();
    // This goes through to GameOver and LevelFailed before it returns.
    GameManager::Instance->UpdateState(GameState::Shot_Hit_Escaper);
    animator->SetBool("isAlive", false);
    animator->SetTrigger("Die");
}

}  // namespace tolvo::HeliShooting
