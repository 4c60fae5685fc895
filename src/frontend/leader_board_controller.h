// The top five in the level popup. It reads the tapped level's table from the leaderboard service, and on the way back
// from a new best score merges that into the level's table and sends the whole of it. With no service it sends nothing
// and shows made-up rivals.
#pragma once

#include "frontend/leaderboard_record.h"
#include "platform/ui/graphics.h"

namespace tolvo::frontend {

class LeaderboardObjCtr : public Component {
public:
    Ref<ui::Text> name, score;
    Ref<ui::Image> icon;
};

class LeaderBoardController : public Component {
public:
    static constexpr int numberLb = LeaderboardRecord::kRows;

    // The table read last, which outlives the scene.
    struct Cache {
        LeaderboardRecord table;
        int level;
        bool isConnect;
        bool isHasData;
    };

    void ShowLeaderBoard();
    void PostData();

    static inline int numberClick = 0;     // The level to read.
    static inline int oldNumberClick = 0;  // The level whose best is sent.
    static inline Cache cache{};
    static inline int runOneTime = 0;  // 1 once the process has made its cache.

    std::array<Sprite, numberLb> defaultImage;
    std::array<std::string, numberLb> defaultName;
    Template obj;  // A row, with a `LeaderboardObjCtr`.
    Ref<Object> parentObj;

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine LeaderTable();
    // These two carry on while the popup is hidden, which would end a routine.
    void Request(int level, std::function<void(const Http::Response&)> then);
    void CreateData(int level, bool updateValue);
    static void GetData(int level, const Http::Response& reply);
    void MergeBest();
    void ShowData();
    void ClearRows();

    std::vector<Ref<Object>> allHighScore;
    RoutineHandle reading;
    int uploadSteps = 0;  // Requests of an upload that have still to be answered.
};

}  // namespace tolvo::frontend
