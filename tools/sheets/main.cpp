/*
 * Draws the sheets named on the command line, or all of them if none is named, into one folder.
 * Each Sheet puts itself on a shared list as it is constructed, before main runs, so main names no
 * sheet itself and takes both the allowed names and the work from that list. One Studio serves the
 * whole run, its window and engine reused from picture to picture: a sheet shoots a scene, then
 * saves the result.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/services/log.h"
#include "sheets/sheet.h"

namespace tolvo::sheets {
namespace {

// A function-local static, because Sheets in different files are constructed in no fixed order and
// the list has to exist for whichever comes first.
std::vector<const Sheet*>& AllSheets() {
    static std::vector<const Sheet*> all;
    return all;
}

bool IsAmong(const std::vector<std::string>& chosen, const std::string& name) {
    return chosen.empty() || std::ranges::count(chosen, name) > 0;
}

}  // namespace

Sheet::Sheet(std::string sheetName, std::function<void(Studio&)> sheetMaker)
    : name(std::move(sheetName)), make(std::move(sheetMaker)) {
    // The list keeps the address, so a Sheet must stay where it is for as long as main uses the
    // list, as an object at namespace scope does.
    AllSheets().push_back(this);
}

Studio::Studio(std::string outputFolder, std::vector<std::string> onlyThese)
    : folder(std::move(outputFolder)), only(std::move(onlyThese)), window({.offscreen = true}) {
    std::filesystem::create_directories(folder);
}

Bitmap Studio::Shoot(const SceneBuilder& builder, float seconds) {
    Scenes::Register("Sheet", builder);
    Scenes::Load("Sheet");
    engine.Step();
    return ShootAfter(seconds);
}

Bitmap Studio::ShootAfter(float seconds) {
    engine.Run(seconds);
    // Overwritten by the next picture, so a sheet that needs these counts reads them before it
    // shoots again.
    lastStats = window.Draw();
    return window.Capture();
}

void Studio::Save(const std::string& name, const Bitmap& picture) const {
    const std::string path = fmt::format("{}/{}.png", folder, name);
    picture.SavePng(path);
    fmt::print("{}\n", path);
}

bool Studio::Wants(const std::string& subject) const {
    return IsAmong(only, subject);
}

}  // namespace tolvo::sheets

int main(int argc, char** argv) {
    using namespace tolvo::sheets;
    std::vector<std::string> known;
    for (const Sheet* sheet : AllSheets()) known.push_back(sheet->name);

    std::string folder;
    std::vector<std::string> names;
    std::vector<std::string> only;
    CLI::App app("Draws contact sheets of Tolvo's art kit.", "sheets");
    app.add_option("folder", folder, "Where the pictures go")->required();
    app.add_option("sheets", names, "Which sheets; all if none is named")->check(CLI::IsMember(known));
    app.add_option("--only", only, "Only these subjects, such as tiger,deer")->delimiter(',');
    CLI11_PARSE(app, argc, argv);

    try {
        Studio studio(folder, only);
        for (const Sheet* sheet : AllSheets()) {
            if (IsAmong(names, sheet->name)) sheet->make(studio);
        }
    } catch (const std::exception& error) {
        // An exception skips the sheets still to come, whereas a sheet that calls ReportFailure
        // itself lets them go on.
        tolvo::ReportFailure(error.what());
    }
    return tolvo::Failures().empty() ? 0 : 1;
}
