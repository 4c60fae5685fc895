// Synthesises every sound of the game into a folder of WAV files: `bake_sounds ASSETS_FOLDER OUTPUT_FOLDER`.
// The species of ASSETS_FOLDER/species.json each get a call.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/sculpt/species.h"
#include "art/synth/clips.h"

namespace {

using std::filesystem::path;

std::vector<tolvo::synth::Caller> Cast(const path& assets) {
    std::ostringstream text;
    const path file = assets / "species.json";
    // An empty file fails here as well as a missing one, since streaming no characters sets the
    // fail bit.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    std::vector<tolvo::synth::Caller> cast;
    for (const auto& row : tolvo::art::sculpt::ParseSpecies(text.str()))
        cast.push_back({row.name, row.plan, row.height});
    return cast;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: bake_sounds ASSETS_FOLDER OUTPUT_FOLDER");
    // Clips are written one by one, and the first that fails ends the run with exit code 1; the
    // files written before it stay in the folder.
    for (const tolvo::synth::Clip& clip : tolvo::synth::AllClips(Cast(arguments[1]))) {
        const path file = path(arguments[2]) / (clip.name + ".wav");
        // Binary mode keeps the bytes of the WAV from being translated as line ends, and the flush
        // brings write errors out before the stream is tested.
        if (!(std::ofstream(file, std::ios::binary) << tolvo::synth::EncodeWav(clip.wave) << std::flush)) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
