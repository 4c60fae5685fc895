// A component that writes its callbacks into a shared journal, and a fixture around a fresh engine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo {

using Lines = std::vector<std::string>;

// One list for the whole test program, so the constructors of the fixtures clear it of what an
// earlier test left.
inline Lines journal;

// The line is copied into the callback, which may therefore run long after the caller's string is
// gone.
inline std::function<void()> Note(std::string line) {
    return [line] { journal.push_back(line); };
}

class Probe : public Component {
public:
    explicit Probe(std::string probeName = "") : name(std::move(probeName)) {}

    // Runs after the callback of that name is noted.
    std::map<std::string, std::function<void()>> on;
    bool notesFrames = false;

private:
    // The handler runs even when nothing is noted. That lets an unnamed probe, or one that does
    // not note frames, still act in "update".
    void Heard(const std::string& callback, bool noted = true) {
        if (noted && !name.empty()) journal.push_back(name + " " + callback);
        if (on.contains(callback)) on[callback]();
    }
    void OnCreate() override { Heard("create"); }
    void OnEnable() override { Heard("enable"); }
    void Start() override { Heard("start"); }
    void FixedUpdate() override { Heard("fixed", notesFrames); }
    void Update() override { Heard("update", notesFrames); }
    void LateUpdate() override { Heard("late", notesFrames); }
    void OnDisable() override { Heard("disable"); }
    void OnDestroy() override { Heard("destroy"); }

    std::string name;
};

class WithEngine : public testing::Test {
protected:
    WithEngine() { journal.clear(); }
    // Makes any logged failure fail the test. One that provokes failures on purpose has to clear
    // them before it ends.
    void TearDown() override { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    // Hands over the lines and leaves the journal empty, so each check sees only what came since
    // the last.
    static Lines Taken() { return std::exchange(journal, {}); }
    static Ref<Probe> Silent() { return Create({}, "Silent").Add<Probe>(); }
    void Step(int frames = 1) {
        while (frames-- > 0) engine.Step();
    }

    Engine engine;
};

// Also takes anything that a Vec3 can be made from, and allows a distance below a thousandth.
MATCHER_P(IsNear, expected, "") {
    return Distance(Vec3(arg), Vec3(expected)) < 1e-3f;
}

}  // namespace tolvo
