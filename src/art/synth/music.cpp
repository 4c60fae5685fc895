/*
 * Renders the looping music from a table of songs. Record plays the melody through the lead
 * instrument, then lays one bar of accompaniment under it for each chord. Accompaniment reads the
 * song's one-bar patterns step by step and mixes bass, strums and drums. The finished mix is
 * folded into a loop of exactly the song's bars, so notes that ring past the end sound over the
 * beginning.
 */
#include <cmath>
#include <stdexcept>

#include "art/synth/clips.h"
#include "art/synth/instruments.h"

namespace tolvo::synth {
namespace {

constexpr std::size_t kStepsPerBar = 8;
constexpr float kMusicLevel = 0.36f;
// Seconds between one string of a strum and the next.
constexpr float kStrumSpread = 0.011f;

// The three patterns are one bar long and repeat under every chord; "." rests.
struct Song {
    // Serves as the clip's name and opens the message when the song's lengths do not match.
    const char* name;
    float beatsPerMinute;
    Instrument lead;
    std::string_view melody;
    std::string_view chords;  // One for each bar: a root, with "m" for minor.
    std::string_view bass;    // "1" is the root, "5" the fifth, "8" the octave.
    std::string_view strums;  // "x" strums.
    std::string_view drums;   // "k" is the kick, "w" the woodblock, "s" the shaker.
};

// A melody needs eight steps for each chord, or Record throws. The bass, strum and drum patterns
// are indexed by step without a check, so each must have eight characters.
constexpr Song kSongs[] = {
    {"music_home", 104, Flute,
     "E5 - G5 - C6 - G5 - | A5 - - G5 E5 - . . | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - . . |"
     "E5 - G5 - C6 - D6 E6 | C6 - A5 - E5 - G5 - | F5 - A5 - G5 - D5 - | C5 - - - . . E5 G5 |"
     "A5 - - G5 A5 - C6 - | G5 - - E5 C5 - . . | F5 - - E5 F5 - A5 - | G5 - B5 - D6 - . . |"
     "C6 - - B5 A5 - E5 - | F5 - A5 - C6 - A5 - | G5 - F5 - D5 - B4 - | C5 - - - - - . .",
     "C Am F G C Am Dm C F C Dm G Am F G C", "1..5..1.", "x.xx.x.x", "k.s.w.ss"},
    {"music_board_1", 116, Marimba,
     "A5 . C6 A5 . F5 G5 A5 | F5 . D5 . . A5 F5 . | Bb5 . D6 Bb5 . F5 G5 A5 | G5 . E5 . C5 . . . |"
     "A5 . C6 A5 . F5 G5 A5 | D6 . A5 . F5 . A5 . | G5 Bb5 . G5 E5 . G5 . | F5 . . C5 F5 . . . |"
     "D6 . D6 C6 . Bb5 . F5 | C6 . C6 A5 . F5 . . | Bb5 . Bb5 A5 . G5 . D5 | E5 G5 C6 . E6 . . . |"
     "F6 . D6 . A5 . D6 . | D6 . Bb5 . F5 . Bb5 . | C6 . G5 . E5 F5 G5 . | F5 . A5 . F5 . . .",
     "F Dm Bb C F Dm C F Bb F Gm C Dm Bb C F", "1..15.8.", ".x.x.x.x", "kswsksws"},
    {"music_board_2", 108, Bell,
     "B5 . . D6 . . G5 . | A5 . . F#5 . . D5 . | G5 . . B5 . . E6 D6 | C6 . . G5 . . . . |"
     "B5 . . D6 . . G6 . | F#6 . . D6 . . A5 . | C6 . E6 . G5 . A5 . | G5 . . . . . . . |"
     "E5 G5 B5 . E6 . B5 . | E5 G5 C6 . E6 . C6 . | D5 G5 B5 . D6 . B5 . | A5 . . F#5 A5 . . . |"
     "C6 . . B5 A5 . E5 . | G5 . . A5 C6 . E6 . | D6 . A5 . F#5 . A5 . | G5 . . . . . D5 G5",
     "G D Em C G D C G Em C G D Am C D G", "1..5..8.", "x..x..x.", "k.sw.sws"},
    {"music_boss", 138, Horn,
     "A4 . A4 C5 E5 - D5 C5 | A4 - . E4 A4 - . . | F4 . F4 A4 C5 - B4 A4 | G#4 - B4 - E5 - . . |"
     "A4 . A4 C5 E5 - A5 - | F5 - E5 D5 A4 - D5 - | E5 . E5 D5 B4 - G#4 - | A4 - - - . . . . |"
     "D5 - F5 - A5 - F5 D5 | C5 - E5 - A5 - E5 C5 | A4 C5 F5 - E5 - C5 - | B4 . E5 . G#5 - E5 .",
     "Am Am F E Am Dm E Am Dm Am F E", "11815181", "..x...xx", "kswkksws"},
    {"music_win", 132, Marimba,
     "C5 E5 G5 C6 . G5 C6 . | A5 C6 F6 . C6 . A5 . | B5 D6 G6 . D6 B5 G5 B5 | C6 . E6 . C6 . . .", "C F G C",
     "1.5.8.5.", "x.xx.xxx", "kswsksws"},
    {"music_lose", 80, Flute, "E5 - - D5 C5 - A4 - | F5 - - E5 D5 - A4 - | B4 - - C5 B4 - G#4 - | A4 - - - - - . .",
     "Am Dm E Am", "1...5...", "x...x...", "....s..."},
};

float Above(float pitch, int semitones) {
    return pitch * std::exp2(static_cast<float>(semitones) / 12);
}

// Moves a pitch by octaves into the one that starts at `lowest`, which keeps chords from leaping about.
float InOctave(float pitch, float lowest) {
    // The result lies from `lowest` up to, but not including, its double. With 70 as the lowest,
    // C2 at 65.4 Hz has a logarithm just under 0, which floors to -1, so it is doubled to 130.8
    // Hz.
    return pitch * std::exp2(-std::floor(std::log2(pitch / lowest)));
}

Wave Drum(char kind) {
    switch (kind) {
        case 'k': return Sine(0.14f, {140, 70, 52}).Struck() * 0.5f;
        case 'w': return Sine(0.05f, {950, 880}).Struck() * 0.2f;
        case 's': return Hiss(0.07f).BandPass(7000, 1.5f).Struck(0.012f) * 0.22f;
        // A rest gives an empty wave, which adds no sound to the bar.
        default: return {};
    }
}

Wave Accompaniment(const Song& song, std::string_view chord, float step) {
    const bool minor = chord.ends_with('m');
    // The flag counts as 1 when subtracted, which drops the "m": "Am" becomes "A2", 110 Hz,
    // already between 70 and 140. PitchOf wants an octave digit, and InOctave then settles the
    // real octave.
    const float root = InOctave(PitchOf(std::string(chord.substr(0, chord.size() - minor)) + "2"), 70);
    Wave strum;
    int string = 0;
    // Root, third and fifth in semitones; the third is 3 for a minor chord and 4 for a major one.
    for (const int interval : {0, minor ? 3 : 4, 7}) {
        // The strings start at 0, 11 and 22 ms. Each is moved into the octave from 240 Hz on its
        // own, so the root need not be the lowest.
        strum.Add(Ukulele(InOctave(Above(root, interval), 240), step), kStrumSpread * string++);
    }
    Wave bar;
    for (std::size_t i = 0; i < kStepsPerBar; ++i) {
        if (const char degree = song.bass[i]; degree != '.') {
            // A bass note is held to the next one or to the end of the bar. In "1..5..1." the
            // notes last 3, 3 and 2 steps; for the last, the search finds nothing and the minimum
            // turns that into 8.
            const std::size_t held = std::min(song.bass.find_first_not_of('.', i + 1), kStepsPerBar) - i;
            bar.Add(Bass(Above(root, degree == '5' ? 7 : degree == '8' ? 12 : 0), step * held), i * step, 0.45f);
        }
        // The strum is rendered once above and reused, since the chord does not change within a
        // bar.
        if (song.strums[i] == 'x') bar.Add(strum, i * step, 0.2f);
        bar.Add(Drum(song.drums[i]), i * step);
    }
    return bar;
}

Clip Record(const Song& song) {
    // A step is half a beat, hence 30 and not 60: at 104 beats per minute it lasts about 0.29 s
    // and a bar about 2.31 s.
    const float step = 30 / song.beatsPerMinute, bar = step * kStepsPerBar;
    const std::vector<std::string_view> chords = Steps(song.chords);
    // Steps drops the bar lines, so a missing or extra step is caught here instead of shifting the
    // melody against the chords.
    if (Steps(song.melody).size() != chords.size() * kStepsPerBar) {
        throw std::invalid_argument(std::string(song.name) + ": the melody and the chords differ in length");
    }
    // The melody gets its echo before the accompaniment is added, which keeps bass, strums and
    // drums dry.
    Wave mix = Play(song.lead, song.melody, step).Reverberant(0.22f) * 0.55f;
    for (std::size_t i = 0; i < chords.size(); ++i) mix.Add(Accompaniment(song, chords[i], step), i * bar);
    // The length comes from the chords and not from the mix, which is longer because of the echo's
    // tail.
    return {song.name, mix.WrappedLoop(chords.size() * bar, kMusicLevel), true};
}

}  // namespace

std::vector<Clip> Music() {
    std::vector<Clip> clips;
    for (const Song& song : kSongs) clips.push_back(Record(song));
    return clips;
}

}  // namespace tolvo::synth
