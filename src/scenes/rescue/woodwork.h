// What the cutting rescues share: a chainsaw that runs, wood to put it to, debris that tumbles away, and the bar and
// hint that keep the player holding on.
#pragma once

#include <functional>

#include "art/creatures/creature.h"
#include "art/shapes/shape.h"
#include "art/widgets/widget.h"
#include "platform/audio/audio.h"

namespace tolvo::ui {
class Image;
}

namespace tolvo::scenes::woodwork {

using Condition = std::function<bool()>;

// Laid out as `art::Chainsaw`. It shudders and its chain runs while `isRunning`.
Node Chainsaw(Place place, Color housing, Condition isRunning);

// None of them plays by itself.
struct MotorSounds {
    Ref<AudioSource> idle;
    Ref<AudioSource> running;
    Ref<AudioSource> off;
};
MotorSounds Motor(Place place, std::string_view loop);

art::Shape Bough(const std::vector<Vec3>& path, float startRadius, float endRadius);
// The pale face that a saw leaves.
art::Shape CutFace(Vec3 center, Vec3 normal, float radius);
// Layer `index` of `count`, from the top, of a round bar along x. It lies where it does in the bar.
art::Shape Slice(float radius, float width, int index, int count);
// A prop whose origin is in the middle of its shape, as a body's has to be.
Node LoosePiece(Place place, std::string name, const art::Shape& shape);
// Once the piece has a body that is free to fall, throws it, and clears it away after `seconds`.
void TumblesWhenLoose(Node piece, Vec3 velocity, Vec3 spin, float seconds);

// The part is the fill, and its parent is the whole bar.
art::Widget<ui::Image> ProgressBar(Place hud, std::string_view icon);
// Shows the hint whenever the finger has been off the screen for a while and `stillWanted`.
void RemindWhenIdle(Node hint, Condition stillWanted);
void Once(Condition condition, std::function<void()> call);
// A smile and hearts, and from then on this motion.
void Rejoice(art::Creature animal, art::Motion motion = art::Motion::Celebrate);

}  // namespace tolvo::scenes::woodwork
