/*
 * Synthesises the animal voices and hands them out as named clips. Most calls describe a throat
 * and a mouth in a Voice, which Cry turns into sound; whistles and whale-like calls start from a
 * plain sine instead. Roar, Moo, Grunt and their neighbours are recipes that scale a few curves,
 * and OwnCalls mixes them into the calls of particular species. AnimalCalls starts from that list
 * and lets PlainCall fill in for members of the cast that are not on it.
 */
#include <algorithm>
#include <cmath>

#include "art/synth/clips.h"

namespace tolvo::synth {
namespace {

constexpr float kCallLevel = 0.55f;

// A throat and a mouth. Bigger animals have a lower pitch and a lower, darker mouth.
struct Voice {
    // The recipes below fill these fields by position, so a new field belongs at the end and
    // changing the order would change the sounds. Fields left out at the end keep their defaults.
    float length;
    Curve pitch;
    Curve mouth;          // The main resonance: about 350 is "oo", 800 is "ah", above 1200 a squeal.
    float growlRate = 0;  // Flutters a second.
    // How deep the flutter goes. Recipes for smooth voices set this and the rate to 0.
    float growl = 0;
    // Cry mixes in hiss at twice this figure, so 0.2 adds it at 0.4 of its full level.
    float breath = 0.2f;
    Vibrato vibrato = {6, 0.01f};
};

Wave Cry(const Voice& voice) {
    const Wave throat = Buzz(voice.length, voice.pitch, voice.vibrato) + Hiss(voice.length) * (voice.breath * 2);
    // The same throat is heard through three filters: the moving mouth, a fixed higher resonance,
    // and a low-pass that brings back some body. With a mouth that stays at 1000 they sit at 1000,
    // 2300 and 600. The last two take a single value from the curve and do not follow its
    // movement.
    const Wave sound = throat.BandPass(voice.mouth, 3) + throat.BandPass(voice.mouth.At(0.5f) * 2.3f, 5) * 0.45f +
                       throat.LowPass(voice.mouth.At(0) * 0.6f) * 0.3f;
    // Both fades are fractions of the length, together 0.57 of it, so they fit into a call of any
    // length without meeting.
    return sound.LowPass(4500).Pulsed(voice.growlRate, voice.growl).Faded(voice.length * 0.12f, voice.length * 0.45f);
}

// `size` is 1 for a tiger.
Wave Roar(float size, float length) {
    // Pitch falls with size, but the mouth only with its square root, so big animals get deeper
    // without becoming muffled at the same rate. A lion of 1.25 has a pitch of 100 and a mouth of
    // about 644, against 125 and 720 for a tiger.
    const float pitch = 125 / size, mouth = 720 / std::sqrt(size);
    return Cry({length,
                {pitch * 0.8f, pitch * 1.3f, pitch * 1.1f, pitch * 0.7f},
                {mouth * 0.6f, mouth * 1.1f, mouth, mouth * 0.55f},
                34 / std::sqrt(size),
                0.75f,
                0.6f,
                {17, 0.05f}});
}

// `shake` sets the depth of the growl and, at 0.06 of its value, the second vibrato number: the
// goat's 0.8 gives 0.8 and 0.048.
Wave Bleat(float pitch, float length, float shake) {
    return Cry({length,
                {pitch * 0.9f, pitch * 1.05f, pitch, pitch * 0.9f},
                {700, 1050, 950},
                11,
                shake,
                0.1f,
                {11, shake * 0.06f}});
}

Wave Moo(float pitch, float length) {
    return Cry({length,
                {pitch * 0.85f, pitch, pitch * 1.1f, pitch * 1.05f, pitch * 0.8f},
                {240, 330, 560, 520, 320},
                0,
                0,
                0.04f});
}

// The mouth is a multiple of the pitch, not a fixed frequency, so a grunt keeps its character at
// any pitch. At 100 it moves through 400, 550 and 350.
Wave Grunt(float pitch, float length) {
    return Cry(
        {length, {pitch, pitch * 1.25f, pitch * 0.75f}, {pitch * 4, pitch * 5.5f, pitch * 3.5f}, 30, 0.5f, 0.4f});
}

// The mouth stays within two and a half times the base pitch, which leaves few overtones and a
// hollow tone. The length is fixed at 0.16, so repeats need a longer step than that to be heard
// apart.
Wave Hoot(float pitch) {
    return Cry({0.16f, {pitch * 0.8f, pitch * 1.25f, pitch}, {pitch * 1.5f, pitch * 2.4f, pitch * 1.6f}, 0, 0, 0.15f});
}

Wave Bark() {
    return Cry({0.15f, {330, 470, 360, 230}, {600, 1100, 800, 500}, 70, 0.35f, 0.45f});
}

Wave Whistle(float length, const Curve& pitch) {
    return Sine(length, pitch, {38, 0.015f}).Faded(length * 0.2f, length * 0.4f) * 0.5f;
}

Wave LarkSong() {
    // The phrases start at 0, 0.24, 0.52 and 0.78, each after the one before has ended. The three
    // short chirps run from 0.52 to 0.74.
    return Whistle(0.2f, {2500, 3300, 3200}) + Whistle(0.22f, {3000, 2200}).After(0.24f) +
           Whistle(0.06f, {2600, 3700}).Repeated(3, 0.08f).After(0.52f) +
           Whistle(0.2f, {3200, 2400, 2300}).After(0.78f);
}

// From the kind of animal and its size alone: the bigger, the lower and the longer.
Wave PlainCall(art::BodyPlan plan, float height) {
    // `height` must be above 0, because the pitches below are divided by values derived from it.
    const float size = height / 1.6f, root = std::sqrt(size);  // A tiger is 1.
    switch (plan) {
        // Birds are scaled by the root alone, so a small one does not climb out of hearing: at a
        // height of 0.4 the root is 0.5 and the pitch only doubles, where dividing by size would
        // make it four times as high.
        case art::BodyPlan::Bird: return Whistle(0.12f, {2400 / root, 3300 / root, 2900 / root}).Repeated(3, 0.17f);
        case art::BodyPlan::Swimmer:
            return Sine(1.4f * root, {140 / size, 260 / size, 210 / size}, {5, 0.015f}).Faded(0.3f, 0.6f);
        case art::BodyPlan::Reptile:
            return Hiss(0.5f).BandPass(2400 / root, 1.5f).Shaped({0, 0.3f, 0.2f, 0}) +
                   Grunt(170 / size, 0.3f).After(0.4f);
        case art::BodyPlan::Upright: return Hoot(320 / size).Repeated(3, 0.2f);
        // Leaves the switch for the general four-legged voice below; the other plans have returned
        // by then.
        case art::BodyPlan::FourLegged: break;
    }
    const float pitch = 300 / size, mouth = 950 / root;
    // Only animals taller than about 1.76 growl. At a height of 3.2 the size is 2, which gives a
    // pitch of 150, a length of 1.05 and a growl of 0.5.
    const bool gruff = size > 1.1f;
    return Cry({0.45f + 0.3f * size,
                {pitch * 0.9f, pitch * 1.15f, pitch, pitch * 0.8f},
                {mouth * 0.7f, mouth * 1.1f, mouth * 0.9f, mouth * 0.6f},
                gruff ? 24.f : 0.f,
                gruff ? 0.5f : 0.f,
                0.2f});
}

Clip Call(const std::string& species, const Wave& wave) {
    return {"call_" + species, wave.OneShot(kCallLevel)};
}

// A species is matched by its name behind "call_", so a misspelt entry here would go unused and
// the species would get a plain call instead. Entries made without Call lack the prefix and can
// never be matched that way. Layers are often tuned to each other: the sabre tooth is two roars of
// sizes 0.8 and 1.6, exactly an octave apart.
std::vector<Clip> OwnCalls() {
    return {
        Call("tiger", Roar(1, 0.95f)),
        Call("lion", Roar(1.25f, 1.1f) + Grunt(85, 0.25f).After(1.1f) * 0.6f),
        Call("puma", Roar(0.42f, 0.7f)),
        Call("sabre_tooth", Roar(0.8f, 1) + Roar(1.6f, 1) * 0.6f),
        Call("bear", Roar(1.5f, 0.85f)),
        Call("short_faced_bear", Grunt(70, 0.25f) + Roar(1.8f, 0.95f).After(0.22f)),
        Call("dinosaur", Moo(165, 1.1f).Pulsed(21, 0.5f) + Moo(247, 1.1f) * 0.4f),
        Call("big_dinosaur", (Roar(2.2f, 1.4f) + Roar(0.5f, 1.3f) * 0.35f).Reverberant(0.2f)),
        Call("crocodile", Roar(2.8f, 0.8f) + Hiss(0.7f).BandPass(2600, 1.5f).Shaped({0, 0.3f, 0.2f, 0})),
        Call("elephant", Cry({1, {330, 560, 600, 590, 480}, {1000, 1700, 1800, 1300}, 42, 0.45f, 0.15f, {9, 0.02f}})),
        Call("gorilla", Hoot(150).Repeated(3, 0.2f) + Grunt(105, 0.4f).After(0.62f)),
        Call("monkey", Hoot(430).Repeated(2, 0.19f) + Hoot(760).Repeated(3, 0.17f).After(0.4f)),
        Call("cow", Moo(135, 1.15f)),
        Call("moose", Moo(105, 0.9f).Pulsed(26, 0.4f) + Grunt(95, 0.22f).After(0.9f)),
        Call("giraffe", Cry({0.9f, {95, 120, 110, 90}, {260, 340, 260}, 0, 0, 0.05f})),
        Call("camel", Cry({0.95f, {120, 150, 115, 95}, {450, 750, 620, 450}, 15, 0.85f, 0.3f})),
        Call("hippo", Moo(120, 0.4f) + Grunt(78, 0.2f).Repeated(3, 0.22f).After(0.42f)),
        Call("rhino", Hiss(0.25f).BandPass({900, 500}, 2).Struck(0.02f) + Grunt(92, 0.55f).After(0.18f)),
        Call("kangaroo", Grunt(190, 0.12f).Repeated(3, 0.16f)),
        Call("turtle", Grunt(240, 0.35f)),
        Call("deer", Bleat(430, 0.5f, 0.2f)),
        Call("goat", Bleat(310, 0.85f, 0.8f)),
        Call("panda", Bleat(520, 0.3f, 0.6f).Repeated(2, 0.36f)),
        Call("horse",
             Cry({1.1f, {650, 1050, 900, 700, 520, 380}, {1300, 1700, 1200, 800}, 11, 0.6f, 0.15f, {11, 0.09f}})),
        Call("zebra", (Hoot(620) + Grunt(210, 0.16f).After(0.14f)).Repeated(3, 0.32f)),
        Call("cat", Cry({0.7f, {520, 720, 740, 620, 480}, {700, 1700, 1400, 900, 600}, 0, 0, 0.03f})),
        Call("dog", Bark().Repeated(2, 0.24f)),
        Call("wolf", Cry({1.4f, {300, 450, 480, 470, 460, 360}, {420, 560, 520, 400}, 0, 0, 0.04f}).Reverberant(0.25f)),
        Call("rabbit", Whistle(0.1f, {1300, 1900, 1500}).Repeated(2, 0.15f)),
        Call("raccoon", Cry({0.6f, {800, 1050, 950, 1100}, {1500, 1900}, 19, 1, 0.1f})),
        Call("sloth", Cry({1, {760, 900, 860, 640}, {900, 1200, 800}, 0, 0, 0.06f})),
        Call("meadowlark", LarkSong()),
        Call("parrot", Cry({0.26f, {700, 1150, 850}, {1500, 2300, 1700}, 85, 0.7f, 0.3f}).Repeated(2, 0.33f)),
        Call("penguin", Cry({0.2f, {330, 420, 380}, {1100, 1500}, 55, 0.6f}).Repeated(3, 0.21f)),
        Call("rescuer", Whistle(0.16f, {1500, 2300}) + Whistle(0.34f, {2100, 2300, 1500}).After(0.2f)),
        Call("whale", Sine(1.7f, {180, 330, 520, 480, 260, 220}, {5, 0.015f}).Faded(0.3f, 0.6f).Reverberant(0.5f)),
        {"bark", Bark().OneShot(kCallLevel)},
        {"puzzle_cow", Moo(190, 0.6f).OneShot(kCallLevel)},
        {"birds_loop",
         (LarkSong().After(0.2f) + Whistle(0.07f, {3400, 4200}).Repeated(4, 0.13f).After(2.1f) * 0.4f)
             .WrappedLoop(3.6f, 0.2f),
         true},
    };
}

}  // namespace

std::vector<Clip> AnimalCalls(const std::vector<Caller>& cast) {
    std::vector<Clip> calls = OwnCalls();
    for (const Caller& caller : cast) {
        const std::string name = "call_" + caller.species;
        // The search includes calls added by earlier rounds, so a species listed twice gets one
        // clip, made from its first entry. An entry in OwnCalls always wins over the cast's plan
        // and height.
        if (std::ranges::count(calls, name, &Clip::name) == 0) {
            calls.push_back(Call(caller.species, PlainCall(caller.plan, caller.height)));
        }
    }
    return calls;
}

}  // namespace tolvo::synth
