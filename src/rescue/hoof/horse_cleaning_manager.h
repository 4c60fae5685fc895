// The two steps of the farrier's game: it counts the dirt that is scraped off, brings in the shoe, and ends the level
// once that is on.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/scene/event.h"
#include "platform/ui/graphics.h"
#include "rescue/hoof/scale_animation.h"

namespace tolvo::rescue {

class HorseCleaningManager : public Component {
public:
    static inline Ref<HorseCleaningManager> instance;

    void RemovedDirtPiece();
    void DirtPiecesRemoved();
    void PlaceShoe();
    void CleaningComplete();
    void AllDone();
    void Clebrations();
    void LoadLevel();

    Ref<Object> piecesParent;  // Every child counts as a piece.
    Ref<Object> horseShoe;
    Ref<Object> chisel;
    Ref<Object> placementHint;
    Ref<ui::Text> onBoarding;
    Ref<ScaleAnimation> scaleAnimation;
    int maxPercentage = 100;
    Ref<ParticleSystem> confetee;
    Ref<ParticleSystem> dustP;
    Ref<Object> cameraTrans;
    Event<> placeShoe;

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void HideLeftovers();

    int piecesCounter = 0;
    int totalPieces = 0;
    bool cleaned = false;
};

}  // namespace tolvo::rescue
