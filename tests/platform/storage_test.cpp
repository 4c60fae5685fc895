// Saved progress, and what becomes of a save that cannot be used.
#include <unistd.h>

#include <fstream>

#include "platform/probe.h"
#include "platform/storage/json_asset.h"
#include "platform/storage/prefs.h"
#include "platform/storage/save_file.h"
#include "platform/storage/temporary_folder.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Collects log lines in the journal. It holds no engine, because the tests start several on one
// folder to play a relaunch.
class Saves : public testing::Test {
protected:
    Saves() {
        journal.clear();
        SetLogListener([](LogLevel, std::string_view line) { journal.emplace_back(line); });
    }
    // The listener is shared by the whole program and would otherwise go on writing into the
    // journal during later tests.
    ~Saves() override { SetLogListener({}); }

    TemporaryFolder folder;
    // Declared after the folder, whose path it reads when it is initialized.
    EngineOptions options{.saveFolder = folder.path};
};

TEST_F(Saves, ValuesKeepTheirTypeAndCaseAcrossARelaunch) {
    {
        const Engine engine(options);
        Prefs::SetInt("coins", 7);
        Prefs::SetFloat("Coins", 2);
        // A quote, a comment mark and a letter outside ASCII must pass through storage as plain
        // data.
        Prefs::SetString("name'; --", "Zoë");
        Prefs::SetInt("gone", 1);
        Prefs::Commit();
        // Deleted after the commit, so the engine's end has to save this change too.
        Prefs::Delete("gone");
    }
    const Engine engine(options);
    EXPECT_EQ(Prefs::GetFloat("Coins"), 2);
    // "Coins" was stored as a float, and asking for an int gives the default instead of a
    // converted 2.
    EXPECT_EQ(Prefs::GetInt("Coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("name'; --"), "Zoë");
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Prefs::AddInt("coins", 1), 8);
    // The sum 8 + INT32_MAX would overflow and is held at the maximum.
    EXPECT_EQ(Prefs::AddInt("coins", INT32_MAX), INT32_MAX);
}

TEST_F(Saves, ACrashKeepsEveryFinishedFrameAndNothingOfTheLast) {
    const auto playAndCrash = [&] {
        Engine engine(options);
        Prefs::SetInt("a", 1);
        Prefs::SetInt("b", 1);
        engine.Step();
        Prefs::SetInt("a", 2);
        // Leaves without running destructors, so nothing after the last finished step gets a
        // chance to be saved. The value 2 for "a" is lost, while the pair from the first frame is
        // whole.
        _exit(0);
    };
    // The crash happens in a child process; this one goes on and opens what was left in the
    // folder.
    EXPECT_EXIT(playAndCrash(), testing::ExitedWithCode(0), "");
    const Engine engine(options);
    EXPECT_EQ(std::pair(Prefs::GetInt("a"), Prefs::GetInt("b")), std::pair(1, 1));
}

TEST_F(Saves, ADamagedOneIsKeptAsideAndAFreshOneWorks) {
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // an engine opens it.
    std::ofstream(folder.path + "/save.db") << std::string(5000, 'x');
    {
        const Engine engine(options);
        Prefs::SetInt("level", 3);
    }
    EXPECT_THAT(journal, ElementsAre(HasSubstr("damaged")));
    // The full size shows that the bad file was moved aside and not cut short or overwritten.
    EXPECT_EQ(std::filesystem::file_size(folder.path + "/save.db.damaged-1"), 5000u);
    const Engine engine(options);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST_F(Saves, AFolderThatCannotBeWrittenIsDoneWithout) {
    // A plain file stands where a folder would be needed, so the save folder below it cannot be
    // made.
    std::ofstream(folder.path + "/file") << "in the way";
    Engine engine({.saveFolder = folder.path + "/file/save"});
    Prefs::SetInt("level", 3);
    engine.Step();
    // The value is still held in memory for this run, and the trouble is logged just once.
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_THAT(journal, ElementsAre(HasSubstr("without saving")));
}

TEST_F(Saves, ASecondCopyIsRefused) {
    SaveFile::Values values;
    // Holds the folder until the end of the test, so the engine's own attempt to open it must
    // throw.
    const SaveFile first(folder.path, values);
    EXPECT_THAT([&] { Engine second(options); }, testing::ThrowsMessage<std::exception>(HasSubstr("another copy")));
}

TEST_F(Saves, BadAssetsAreReportedByName) {
    // An opened brace that is not closed is no valid JSON. The error has to quote the asset's
    // name.
    std::ofstream(folder.path + "/privacy.txt") << "{";
    const Engine engine({.assetOverrides = folder.path});
    EXPECT_THAT([] { Assets::ReadJson("privacy.txt"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("malformed asset \"privacy.txt\"")));
    EXPECT_THAT([] { Assets::ReadJson("none.json"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("missing asset \"none.json\"")));
}

}  // namespace
}  // namespace tolvo
