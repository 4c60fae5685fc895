/*
 * Mixes the short sounds of the campaign and the puzzles from a small set of building blocks.
 * Thump, Tick, Knock, Clang, Bubble, Swish, Burst, Crunch and Whirr each turn a pitch or a
 * brightness into one kind of noise, and the two lists at the end layer them with `+`, weight them
 * with `*` and place them in time with After and Repeated. Effect then gives each mix its name and
 * one of a few loudness levels. Weights inside a mix therefore set the balance between layers,
 * while the level belongs to the clip.
 */
#include "art/synth/clips.h"
#include "art/synth/instruments.h"

namespace tolvo::synth {
namespace {

constexpr float kLoud = 0.6f;
constexpr float kMedium = 0.42f;
constexpr float kSoft = 0.26f;
// At 60 frames a second a clip of 0.2 seconds can have about 12 copies sounding at once, so each
// has to be far quieter than a single effect.
constexpr float kStacking = 0.09f;  // For effects that are started again every frame.

// `loops` keeps its default, so everything built here plays once.
Clip Effect(std::string name, float level, const Wave& wave) {
    return {std::move(name), wave.OneShot(level)};
}

// The pitch drops quickly and then settles, which is what makes it sound heavy: 90 runs through
// 180, 90, 67.5 and 54. The burst of hiss marks the impact and stays at 0.05 however long the tone
// is.
Wave Thump(float pitch, float length = 0.18f) {
    return Sine(length, {pitch * 2, pitch, pitch * 0.75f, pitch * 0.6f}).Struck() +
           Hiss(0.05f).LowPass(pitch * 8).Struck();
}

Wave Tick(float pitch) {
    return Hiss(0.03f).BandPass(pitch, 4).Struck(0.0005f) * 2 + Sine(0.025f, pitch).Struck(0.0005f) * 0.4f;
}

// All parts hang on one pitch, so a single number picks the material: 380 puts the body at 418
// falling to 380, the overtone at 988 and the tick at 1520.
Wave Knock(float pitch) {
    return Sine(0.1f, {pitch * 1.1f, pitch}).Struck() + Sine(0.05f, pitch * 2.6f).Struck() * 0.5f +
           Tick(pitch * 4) * 0.6f;
}

// Overtones that are no multiples of the pitch make it metal, or glass when high.
Wave Clang(float pitch, float length) {
    // Higher overtones are shorter and weaker, so the sound starts bright and rings out on the
    // plain pitch. Clang(520, 0.35f) has 520 for 0.35, about 827 for 0.245 and about 1435 for
    // 0.175.
    return Sine(length, pitch).Struck() + Sine(length * 0.7f, pitch * 1.59f).Struck() * 0.6f +
           Sine(length * 0.5f, pitch * 2.76f).Struck() * 0.4f + Tick(pitch * 2);
}

// The opposite of Thump: the pitch rises, from 0.6 to 1.7 times the given one, so 500 runs from
// 300 up to 850.
Wave Bubble(float pitch, float length = 0.09f) {
    return Sine(length, {pitch * 0.6f, pitch, pitch * 1.7f}).Struck(0.004f);
}

Wave Swish(float length, const Curve& pitch) {
    // The curve moves the filter, not a tone. The shape begins and ends at 0, so the noise neither
    // starts nor stops with a click.
    return Hiss(length).BandPass(pitch, 2.5f).Shaped({0, 2, 3, 1, 0});
}

Wave Burst(float length, float brightness) {
    // The noise gets duller as it dies away, like a blast: a brightness of 6000 falls through 2000
    // and 1000 to 600.
    return Hiss(length).LowPass({brightness, brightness / 3, brightness / 6, brightness / 10}).Struck() * 1.5f;
}

Wave Crunch(float length, float pitch) {
    return Crackle(length, 260).BandPass(pitch, 1).Struck() * 4;
}

// `grit` scales only the rattling hiss on top, and 0 leaves the bare motor, as in the zoom. The
// fades are fixed at 0.05 and 0.1, so a length should stay above 0.15; the shortest used here is
// 0.22.
Wave Whirr(float length, const Curve& pitch, float grit) {
    const Wave motor = Buzz(length, pitch, {31, 0.012f}).LowPass(2400);
    return (motor + Hiss(length).BandPass(3800, 3).Pulsed(47, 0.7f) * grit).Faded(0.05f, 0.1f);
}

// Six quick notes, the last starting at 0.225. Several rewards share it, so a change here is heard
// in all of them.
Wave Sparkle() {
    return Play(Bell, "G6 C7 A6 E7 D7 G7", 0.045f) * 0.3f;
}

}  // namespace

// Many delays are worked out from other layers and have to change with them. Each entry in a note
// string takes one step, dots and dashes included: in "puzzle_complete" the ninth entry starts at
// 8 * 0.09 = 0.72, just where the bells come in, and in "level_up" the seventh starts at 6 * 0.1 =
// 0.6. In "tree_fall" the crash at 0.65 overlaps the last 0.05 of the creaking, so no gap opens
// between them.
std::vector<Clip> CampaignEffects() {
    return {
        Effect("button", kMedium, Bubble(620) + Tick(1800) * 0.2f),
        Effect("button_reward", kMedium, Bubble(700) + Play(Bell, "E6 G6 C7", 0.06f) * 0.5f),
        Effect("beep", kSoft, Sine(0.1f, 1050).Faded(0.008f, 0.03f)),
        Effect("coin", kSoft, Sine(0.1f, PitchOf("B5")).Struck() + Bell(PitchOf("E6"), 0).After(0.06f)),
        Effect("confetti", kLoud, Thump(210, 0.1f) + Burst(0.2f, 6000) * 0.6f + Crunch(0.7f, 5000) * 0.3f + Sparkle()),
        Effect("level_up", kLoud,
               (Play(Horn, "G4 C5 E5 G5 - E5 G5 - - -", 0.1f) + Play(Horn, "E4 G4 C5 E5 - C5 E5 - - -", 0.1f) * 0.6f +
                Play(Bell, "C6 E6 G6 C7", 0.06f).After(0.6f) * 0.5f)
                   .Reverberant(0.2f)),
        Effect("wake_up", kMedium, Play(Marimba, "C5 D5 E5 G5 A5 C6 D6 E6", 0.06f).Reverberant(0.25f)),
        Effect("puzzle_complete", kLoud,
               (Play(Marimba, "F5 A5 C6 . G5 B5 D6 . C6", 0.09f) + Play(Bell, "E6 G6 C7", 0.03f).After(0.72f) * 0.6f)
                   .Reverberant(0.2f)),

        Effect("zoom", kSoft,
               Swish(0.25f, {700, 2600}) + Whirr(0.22f, {300, 520}, 0) * 0.25f + Tick(2400).After(0.23f)),
        Effect("shoot", kLoud, Thump(170) + Burst(0.16f, 5000) + Swish(0.32f, {3200, 1100}) * 0.35f),
        Effect("reload", kMedium,
               Tick(1500) + Swish(0.12f, {1200, 2200}).After(0.04f) * 0.3f + Tick(2300).After(0.2f) +
                   Knock(380).After(0.26f)),
        Effect("body_hit", kLoud, Thump(150) + Bubble(330, 0.07f) * 0.6f),
        Effect("ring_trap", kLoud,
               Swish(0.18f, {600, 2800}) + Sine(0.45f, {170, 260, 240}, {22, 0.12f}).Struck().After(0.14f)),
        Effect("bear_trap", kLoud, Tick(1900) + (Clang(520, 0.35f) + Thump(140)).After(0.05f)),
        Effect("trap_unlock", kMedium, Tick(1700).Repeated(4, 0.055f) + Clang(880, 0.4f).After(0.25f) * 0.7f),

        Effect("cut", kMedium, Swish(0.1f, {2500, 5000}) + Tick(2800).After(0.08f)),
        Effect("blade", kSoft, Hiss(0.3f).BandPass({2600, 3600, 3000}, 4).Pulsed(18, 0.6f).Faded(0.05f, 0.1f)),
        Effect("ring_cutting", kSoft, Whirr(0.9f, {260, 480, 440, 460, 400}, 2.5f)),
        Effect("teeth_grinder", kStacking, Whirr(0.3f, {820, 860, 820}, 1)),
        Effect("spray", kStacking, Hiss(0.2f).BandPass(5200, 1.2f).Faded(0.06f, 0.1f)),
        Effect("nail_pop", kLoud, Bubble(520, 0.11f) + Knock(300) * 0.4f),
        Effect("mite_suck", kMedium, Swish(0.22f, {500, 2800}) * 0.6f + Bubble(900).After(0.18f)),
        Effect("suction", kSoft, Swish(0.6f, {500, 900, 1500}).Pulsed(24, 0.5f)),
        Effect("injection", kSoft, Tick(2600) * 0.5f + Sine(0.35f, {700, 1300}).Shaped({0, 0.5f, 0.4f, 0})),
        Effect("stitching", kSoft, (Tick(3000) + Swish(0.13f, {1800, 4200})).Repeated(2, 0.2f)),
        Effect("bandage_roll", kSoft, Swish(0.7f, {1100, 2000, 1500, 2300}).Pulsed({28, 46}, 0.8f)),
        Effect("hoof_cleaning", kSoft, (Swish(0.16f, {1300, 2100}) + Crunch(0.16f, 2200) * 0.5f).Repeated(2, 0.2f)),

        Effect("axe_hit", kLoud, Knock(260) + Thump(120) * 0.7f + Crunch(0.2f, 1600) * 0.5f),
        Effect("tree_fall", kLoud,
               Buzz(0.7f, {28, 45, 80}).BandPass({500, 800}, 5).Faded(0.1f, 0.1f) * 2 +
                   (Thump(75, 0.5f) + Crunch(0.7f, 1400)).After(0.65f)),
        Effect("rope_cut", kMedium, Crunch(0.1f, 2600) + Sine(0.25f, {320, 190}, {30, 0.1f}).Struck().After(0.05f)),
        Effect("log_throw", kMedium,
               Swish(0.3f, {300, 900, 400}) + Knock(210).After(0.32f) + Knock(240).After(0.45f) * 0.4f),
        Effect("turtle_flip", kMedium,
               Sine(0.3f, {220, 520, 620}, {18, 0.08f}).Struck(0.01f) + Knock(420).After(0.24f) * 0.5f),
        Effect("splash", kMedium,
               Hiss(0.6f).BandPass({900, 2600, 3400}, 1).Struck(0.02f) * 2 + Bubble(260, 0.15f) +
                   Bubble(700).After(0.18f) * 0.4f + Bubble(950).After(0.3f) * 0.25f),
        Effect("munch", kMedium, (Crunch(0.12f, 1500) + Thump(190, 0.08f) * 0.5f).Repeated(2, 0.17f)),
        Effect("whoosh", kSoft, Swish(0.35f, {400, 1700, 600})),
        Effect("thud", kLoud, Thump(90, 0.3f) + Burst(0.2f, 1200)),
    };
}

// The same timing rules hold here: in "puzzle_reward" the sparkle at 0.48 meets the seventh note,
// 6 * 0.08. The three bubbles of "puzzle_eat" climb by about a third each, 0.04 apart, so they
// blend into one rising gulp. In "puzzle_blend" the last of six bubbles starts at 0.65 and ends at
// 0.74, inside the 0.9 of the motor. "puzzle_drop" uses twice the stacking level, 0.18, which is
// still below kSoft.
std::vector<Clip> PuzzleEffects() {
    return {
        Effect("puzzle_click", kMedium, Knock(760) * 0.5f + Bubble(820, 0.06f)),
        Effect("puzzle_swap", kSoft, Swish(0.14f, {900, 2200}) * 0.5f + Bubble(480, 0.12f)),
        Effect("puzzle_wrong", kMedium, Play(Marimba, "Eb4 C4", 0.11f)),
        Effect("puzzle_eat", kMedium,
               Bubble(560) + Bubble(750).After(0.04f) + Bubble(1000).After(0.08f) + Crunch(0.1f, 2400) * 0.2f),
        Effect("puzzle_drop", kStacking * 2, Bubble(340, 0.06f)),
        Effect("puzzle_ice", kMedium,
               Crunch(0.25f, 4500) + Clang(2300, 0.2f) * 0.4f + Clang(3100, 0.2f).After(0.06f) * 0.25f),
        Effect("puzzle_hammer", kLoud, Knock(330) + Thump(130) + Crunch(0.15f, 2000) * 0.4f),
        Effect("puzzle_bomb", kLoud, Thump(80, 0.5f) + Burst(0.7f, 3000) + Crunch(0.5f, 1200) * 0.4f),
        Effect("puzzle_line", kMedium,
               Buzz(0.35f, {1500, 600, 300}, {45, 0.1f}).LowPass(2800).Struck() + Swish(0.35f, {4200, 900}) * 0.5f),
        Effect("puzzle_rocket", kMedium,
               Swish(0.55f, {500, 3200}) + Sine(0.55f, {600, 1700}).Shaped({0, 0.3f, 0.25f, 0})),
        Effect("puzzle_blend", kSoft, Whirr(0.9f, {110, 230, 250, 140}, 0.5f) + Bubble(520).Repeated(6, 0.13f) * 0.7f),
        Effect("puzzle_order", kMedium, Play(Bell, "G5 E6", 0.12f)),
        Effect("puzzle_glass", kSoft, Clang(1760, 0.3f) * 0.6f + Bubble(600).After(0.03f)),
        Effect("puzzle_star", kSoft, Sparkle()),
        Effect("puzzle_score_star", kMedium, Play(Bell, "C6 G6 C7", 0.07f)),
        Effect("puzzle_win_star", kLoud,
               (Thump(180) * 0.7f + Play(Bell, "C6 E6 G6", 0.015f) * 0.5f + Sparkle().After(0.08f)).Reverberant(0.2f)),
        Effect("puzzle_popsicle", kMedium, Bubble(450, 0.16f) + Play(Marimba, ". A5 D6 F#6", 0.07f) * 0.7f),
        Effect("puzzle_reward", kLoud,
               (Play(Marimba, "C5 E5 G5 C6 . G5 C6", 0.08f) + Sparkle().After(0.48f)).Reverberant(0.2f)),
    };
}

}  // namespace tolvo::synth
