// Sculpts every row of species.json into OUTPUT/NAME.creature, and lists the names in OUTPUT/species.txt.
#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "art/sculpt/sculptor.h"

namespace {

using namespace tolvo::art::sculpt;
using std::filesystem::path;

// Streaming a buffer that yields no characters sets the fail bit, so an empty file is reported as
// unreadable, just like a missing one.
std::string ReadFile(const path& file) {
    std::ostringstream text;
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

void WriteFile(const path& file, const std::string& bytes) {
    // The flush comes before the test of the stream, because an error while the buffer drains in
    // the destructor would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Bake(const path& assets, const path& output) {
    const std::vector<Species> all = ParseSpecies(ReadFile(assets / "species.json"));
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to exactly one worker, so no two write the same
        // species, and a slow sculpture holds up only its own thread.
        for (std::size_t i = next++; i < all.size(); i = next++) {
            WriteFile(output / (all[i].name + ".creature"), Sculpt(all[i]).ToBytes());
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, and without a worker nothing
    // would be sculpted.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get rethrows what a worker threw, so the list of names is written only once every creature
    // is.
    for (auto& worker : workers) worker.get();
    std::string names;
    for (const Species& species : all) names += species.name + '\n';
    WriteFile(output / "species.txt", names);
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: bake_creatures ASSETS_FOLDER OUTPUT_FOLDER");
    Bake(arguments[1], arguments[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
