// Synthesises every sound of the game into a folder of WAV files: `bake_sounds ASSETS_FOLDER OUTPUT_FOLDER`.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/synth/clips.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bake_sounds ASSETS_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    for (const tolvo::synth::Clip& clip : tolvo::synth::AllClips()) {
        const auto path = std::filesystem::path(argv[2]) / (clip.name + ".wav");
        std::ofstream file(path, std::ios::binary);
        if (!(file << tolvo::synth::EncodeWav(clip.wave) << std::flush)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
}
