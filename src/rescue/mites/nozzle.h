// The suction nozzle, which runs while the screen is held and sucks in every mite it touches. The scene moves it.
// `SucktionPipe` is a level of its own, and `Pipe` is the second step of the surgery.
#pragma once

#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/mites/vacuum_particles.h"

namespace tolvo::rescue {

class Nozzle : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
    void CheckTarget();
    void SetCitcleCoordinates(Vec3 point);

    Ref<Object> enteringPoint;
    Ref<VacuumParticles> vacuumParticles;
    int noOfMites = 0;
    Ref<Object> pipeTrans;  // The part that turns, between these local angles.
    Vec3 staticPos;
    Vec3 pressedPos;
    Ref<Object> rayOrign;

    bool done = false;

protected:
    void SetSucking(bool sucking);

    Ref<AudioSource> myAudio;

private:
    void Start() override;
    void Update() override;
    void SuckIn(Ref<Object> mite);

    virtual Ref<Object> Marker() const = 0;
    virtual void SetMarkerShown(bool shown) = 0;
    virtual void OnLastMite() = 0;
};

class Pipe : public Nozzle {
public:
    void WorkDone();

    Ref<Object> targetArea;

private:
    Ref<Object> Marker() const override { return targetArea; }
    void SetMarkerShown(bool shown) override { targetArea->SetActive(shown); }
    void OnLastMite() override { WorkDone(); }
};

class SucktionPipe : public Nozzle {
public:
    void LC();
    void LoadNextScene();

    Ref<SpriteRenderer> targetArea;
    Ref<Object> confetti;

private:
    Ref<Object> Marker() const override { return targetArea->object; }
    void SetMarkerShown(bool shown) override { targetArea->SetEnabled(shown); }
    void OnLastMite() override { LC(); }
};

}  // namespace tolvo::rescue
