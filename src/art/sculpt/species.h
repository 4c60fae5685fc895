// One row of assets/species.json: a body plan, its proportions, the features added to it and its colours.
// Lengths are in the row's own units; the finished model is scaled to `height`. Only the right half of a body is
// described, and the left mirrors it. docs/creatures.md explains the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/sculpt/coat.h"

namespace tolvo::art::sculpt {

// What a feature's coordinates are relative to. Each anchor has its own origin and unit.
// clang-format off
enum class Anchor : std::uint8_t {
    Model, Body, Chest, Hips, Neck, Head, Muzzle, Jaw, Ear, Eye, Shoulder, FrontPaw, HindPaw, Tail, Count
};
// clang-format on

enum class Medium : std::uint8_t {
    Flesh,   // Blends into the skin.
    Hollow,  // Is carved out of it.
    Paint,   // Colours what was added before it.
    Solid,   // Is a mesh of its own with a sharp edge: a horn, a nose, a feather.
};

// A ball, or a tapered tube through several balls.
struct Feature {
    Medium medium = Medium::Flesh;
    Anchor anchor = Anchor::Head;
    std::vector<Ball> beads;
    Vec3 squash = kOne;  // Around the first bead, before `turn`.
    Quat turn = kNoRotation;
    Ink ink = Ink::Coat;
    float blend = 0.15f;
    bool snap = false;  // The beads move to the nearest skin.
    bool isTrunk = false;
    bool closeUpOnly = false;
};

struct Limb {
    float spread = 0;  // From the middle of the body.
    float topRadius = 0;
    float endRadius = 0;
    Vec3 reach;  // Where an arm ends, from its shoulder.
};

struct Species {
    std::string name;
    BodyPlan plan = BodyPlan::FourLegged;
    bool hops = false;
    float height = 1;  // In metres, ears and horns included.
    Ball hips;
    Ball chest;
    Ball head;
    float width = 1;  // Of the torso, relative to its depth.
    Vec3 skull = kOne;
    Vec2 neckRadii;
    Limb front;
    Limb hind;
    std::vector<Ball> tail;  // From the middle of the hips.

    // These are in head radii, from the middle of the head.
    struct Muzzle {
        Vec3 center;
        Vec3 radii;
        Ink ink = Ink::Light;
        Ink jawInk = Ink::Light;
        float blend = 0.2f;
    };
    std::optional<Muzzle> muzzle;
    Ball ear;
    Quat earTurn = kNoRotation;
    Vec3 eyeDirection;
    float eyeRadius = 0;

    std::vector<Feature> features;
    Coat coat;
};

// Throws std::runtime_error naming the species and the field of the first thing that is wrong.
std::vector<Species> ParseSpecies(std::string_view json);

}  // namespace tolvo::art::sculpt
