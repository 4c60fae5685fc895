// The leaderboard client, against a real server on the loopback interface.
#include <httplib.h>

#include "frontend/front_end.h"

namespace tolvo::frontend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

const Strings kDefaultScores{"10000", "5000", "3333", "2500", "2000"};

// Numbers the rows from 1 in the order given, closing each field with a bar and the record with a
// semicolon. RecordOf({"900"}) gives "ID_1:id1|Score_1:900|Name_1:Rival 1|;".
std::string RecordOf(Strings scores) {
    std::string record;
    for (int n = 1; const std::string& score : scores)
        record += fmt::format("ID_{0}:id{0}|Score_{0}:{1}|Name_{0}:Rival {0}|", n++, score);
    return record + ";";
}

// Answers on its own threads while the test steps the player. The handlers take the mutex around
// the tables and posts, while `status` and `hangs` are atomic so that a test can change them at
// any time. Declare it before the Visitor, so that it outlives the player that calls it.
class Service {
public:
    Service() {
        server.Get("/LeaderboardVantrel/Leaderboard.php",
                   [this](const httplib::Request& request, httplib::Response& reply) {
                       while (hangs) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       // Taken only after the wait on `hangs`, so a held request doesn't block
                       // Posted or the other handler.
                       const std::scoped_lock lock(mutex);
                       reply.status = status;
                       // A level with no table gets an empty body under the same status.
                       reply.set_content(tables[request.get_param_value("number")], "text/plain");
                   });
        // Accepts a post to any path and keeps the whole request, so tests can check which script
        // was called.
        server.Post(".*", [this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(mutex);
            posts.push_back(request);
        });
        // The system picks a free port, and binding before the thread starts means the address is
        // known by the time a test reads it.
        url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Service() {
        // Must come first: a handler still looping on `hangs` would keep the server from
        // finishing, and the join would never return.
        hangs = false;
        server.stop();
        thread.join();
    }

    // Reads the first post only, and throws if there is none, so check the count beforehand.
    // "Score_" collects Score_1 to Score_5 in order.
    Strings Posted(const std::string& field) {
        const std::scoped_lock lock(mutex);
        Strings values;
        for (int n = 1; n <= 5; ++n) values.push_back(posts.at(0).get_param_value((field + std::to_string(n)).c_str()));
        return values;
    }

    std::string url;
    std::map<std::string, std::string> tables;
    std::vector<httplib::Request> posts;
    std::atomic<int> status = 200;
    std::atomic<bool> hangs = false;

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
};

// Frames run much faster than the network does.
void AwaitReplies(Visitor& player) {
    // Wants five steps in a row with nothing pending, because one reply can lead to another
    // request, as when a fetched table is followed by a post. A request seen after the fourth
    // quiet step starts the count again. There is no time limit, so don't call it while the
    // service hangs.
    for (int quiet = 0; quiet < 5; quiet = Http::PendingCount() == 0 ? quiet + 1 : 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player.Step();
    }
}

// The member pointer picks the column, so one function reads both names and scores.
Strings Shown(Ref<ui::Text> LeaderboardObjCtr::*column) {
    Strings texts;
    for (const Ref<LeaderboardObjCtr>& row : FindAll<LeaderboardObjCtr>()) texts.push_back(((*row).*column)->text);
    return texts;
}

// Needs the map open, since it starts by tapping the level's button.
Strings ScoresOf(Visitor& player, const char* level) {
    player.Taps({level});
    AwaitReplies(player);
    return Shown(&LeaderboardObjCtr::score);
}

// Everything is set before the map opens, as a finished game would leave it. Call it after
// building the Visitor, whose constructor clears isNewBest.
void ReturnWithBest(Visitor& player, int level, int score) {
    Prefs::SetInt(LevelKey("BestScore", level), score);
    match3::Contance::NUMBER_LEVEL = level;
    match3::PopupGame::isNewBest = true;
    player.OpenMap();
    AwaitReplies(player);
}

TEST(Leaderboard, OfflineItShowsTheDefaultRowsEvenAfterANewBest) {
    Visitor player;
    ReturnWithBest(player, 1, 600);
    EXPECT_EQ(ScoresOf(player, "1"), kDefaultScores);
    EXPECT_EQ(Shown(&LeaderboardObjCtr::name), (Strings{"Banana", "Bamboo", "Clover", "Ginger", "Pip"}));
    EXPECT_FALSE(Prefs::Has("userID"));
    const auto leaders = FindFirst<LeaderBoardController>();
    Beat rows{"the stand-ins", Anytime(), {Clicked()}};
    for (int row = 0; row < LeaderBoardController::numberLb; ++row) {
        rows.seen.push_back(Texted("Leader/Text", leaders->defaultName[row]));
        rows.seen.push_back(Texted("Leader/Text", kDefaultScores[row]));
        rows.seen.push_back(Pictured("Leader/Image", leaders->defaultImage[row]));
    }
    EXPECT_EQ(CheckStoryboard(player.Perceived(), {rows}), "");
}

TEST(Leaderboard, ANewBestIsMergedAndPostedOnce) {
    Service service;
    service.tables["1"] = RecordOf({"900", "700", "500", "300", "100"});
    // The name carries the record's own separators and a nested field name: taking "Score_1:" out
    // of "ScoScore_1:re_2:" leaves "Score_2:", which has to go as well. The ampersand and equals
    // sign must survive the posting, giving "A&b=c9".
    Visitor player({.leaderboardUrl = service.url, .playerName = "A&b=c|ScoScore_1:re_2:;9"});
    player.OpenMap();
    EXPECT_THAT(ScoresOf(player, "1"), ElementsAre("900", "700", "500", "300", "100"));
    Prefs::SetInt("BestScore1", 600);
    match3::Contance::NUMBER_LEVEL = 1;
    player.OpenMap();
    AwaitReplies(player);
    EXPECT_THAT(service.posts, IsEmpty()) << "a best that is not new is not sent";
    ReturnWithBest(player, 1, 600);
    // A second return with no further best must not post again.
    player.OpenMap();
    AwaitReplies(player);

    ASSERT_EQ(service.posts.size(), 1u);
    EXPECT_EQ(service.posts[0].path, "/LeaderboardVantrel/Updatedata.php");
    // 600 goes in third, and the old fifth score, 100, drops out.
    EXPECT_THAT(service.Posted("Score_"), ElementsAre("900", "700", "600", "500", "300"));
    EXPECT_THAT(service.Posted("Name_"), ElementsAre("Rival 1", "Rival 2", "A&b=c9", "Rival 3", "Rival 4"));

    // Index 2 is the player's own row. Serving its ID under another name shows that "you" is
    // chosen by ID.
    service.tables["1"] = fmt::format("ID_1:{}|Score_1:600|Name_1:A;", service.Posted("ID_")[2]);
    ScoresOf(player, "1");
    EXPECT_EQ(Shown(&LeaderboardObjCtr::name).at(0), "you");
}

TEST(Leaderboard, ABestNeverGoesIntoAnotherLevelsTable) {
    Service service;
    service.tables["1"] = RecordOf({"900", "700", "500", "300", "100"});
    Visitor player({.leaderboardUrl = service.url});
    player.OpenMap();
    ScoresOf(player, "1");
    // Level 1's table has already been fetched here and level 2 has none, so the post must hold
    // 600 and four zeros, with nothing carried over from level 1.
    ReturnWithBest(player, 2, 600);
    ASSERT_EQ(service.posts.size(), 1u);
    EXPECT_EQ(service.posts[0].path, "/LeaderboardVantrel/InsertData.php");
    EXPECT_EQ(service.posts[0].get_param_value("Level"), "2");
    EXPECT_THAT(service.Posted("Score_"), ElementsAre("600", "0", "0", "0", "0"));
}

TEST(Leaderboard, EachLevelShowsOnlyItsOwnTableWithNamesCutToFit) {
    Service service;
    service.tables["1"] = RecordOf({"900", "700", "500", "300", "100"});
    service.tables["2"] = fmt::format("ID_1:x|Score_1:50|Name_1:{};", std::string(60, 'N'));
    Visitor player({.leaderboardUrl = service.url});
    player.OpenMap();
    player.HasWon(1);
    ScoresOf(player, "1");
    player.Taps({"Close"});
    // Separates what follows from the rows already seen for level 1.
    player.Mark("level 2");
    EXPECT_THAT(ScoresOf(player, "2"), ElementsAre("50", "0", "0", "0", "0"));
    EXPECT_EQ(Shown(&LeaderboardObjCtr::name).at(0), std::string(48, 'N'));
    // The rows that the record leaves without a name take the stand-ins' names and pictures.
    const auto leaders = FindFirst<LeaderBoardController>();
    Storyboard table = {
        {"level 2", Anytime(), {Marked("level 2")}},
        {"its table", Anytime(), {Texted("Leader/Text", std::string(48, 'N')), Texted("Leader/Text", "50")}}};
    for (int row = 1; row < LeaderBoardController::numberLb; ++row) {
        table[1].seen.push_back(Texted("Leader/Text", leaders->defaultName[row]));
        table[1].seen.push_back(Pictured("Leader/Image", leaders->defaultImage[row]));
    }
    table[1].absent.push_back(Pictured("Leader/Image", leaders->defaultImage[0]));
    EXPECT_EQ(CheckStoryboard(player.Perceived(), table), "");
}

TEST(Leaderboard, AnErrorOrAnOversizedReplyCountsAsNoConnection) {
    const std::string record = RecordOf({"900"});
    // Both bodies hold a readable record, the second behind 1,048,576 spaces, so only the status
    // or the size can be the reason for refusing them.
    for (const auto& [status, body] : {std::pair(500, record), {200, std::string(1 << 20, ' ') + record}}) {
        Service service;
        service.status = status;
        service.tables["1"] = body;
        Visitor player({.leaderboardUrl = service.url});
        ReturnWithBest(player, 1, 600);
        EXPECT_EQ(ScoresOf(player, "1"), kDefaultScores);
        EXPECT_THAT(service.posts, IsEmpty());
    }
}

TEST(Leaderboard, AServerThatHangsOrTalksGarbageLeavesTheMapUsable) {
    Service service;
    service.tables["1"] = "\xff\xfe<html>Name_1:\xc3\n" + std::string(5000, 'W') + "|Score_1:9e99|Score_2:-4;<p>";
    Visitor player({.leaderboardUrl = service.url});
    player.OpenMap();
    EXPECT_EQ(ScoresOf(player, "1").size(), 5u);
    EXPECT_FALSE(FindObject("Awaited")) << "the stand-in rows stay over the table";
    player.Draw();

    service.hangs = true;
    // Taps directly instead of using ScoresOf, which would wait for the held reply.
    player.Taps({"Close", "1"});
    EXPECT_TRUE(FindObject("Awaited"));
    player.Taps({"Close", "1", "Play"});
    player.AwaitBoard();
    // The player is destroyed before the service, so the held request is released here and not
    // left to the service's destructor.
    service.hangs = false;
}

TEST(LeaderboardRecords, TheRecordBeforeTheLastSemicolonIsReadAndItsGapsCountDown) {
    // A zero below a score shows 1000 less than the row above, never under 0: after 5000 come 4000
    // and 3000, and after 800 comes 0. Of several records the last closed one counts, so an
    // unclosed "Score_1:2" is ignored.
    const std::vector<std::pair<std::string, std::array<int, 5>>> cases{
        {RecordOf({"5000", "0", "0", "3000", "0"}), {5000, 4000, 3000, 3000, 2000}},
        {RecordOf({"800", "x", "0"}), {800, 0, 0, 0, 0}},
        {RecordOf({"1"}) + RecordOf({"2"}) + RecordOf({"3"}), {3, 0, 0, 0, 0}},
        {RecordOf({"1"}) + "Score_1:2", {1, 0, 0, 0, 0}},
    };
    for (const auto& [reply, shown] : cases) {
        LeaderboardRecord record;
        EXPECT_TRUE(record.Read(reply));
        EXPECT_EQ(record.ShownScores(), shown) << reply;
    }
    LeaderboardRecord tie;
    EXPECT_FALSE(tie.Read("Score_1:5"));
    tie.Read(RecordOf({"5", "5", "5", "5", "5"}));
    // Equalling the fifth score is not enough to enter a full table.
    EXPECT_FALSE(tie.Merge({"me", 5, "Me"}));
}

}  // namespace
}  // namespace tolvo::frontend
