// The life of components, handles to them, and scene changes.
#include "platform/probe.h"
#include "platform/scene/event.h"
#include "platform/tween/tween.h"

namespace tolvo {
namespace {

using LifeCycle = WithEngine;

// Every phase leaves one mark, so the expected list is the frame's schedule. The delay of 0 on the
// call and on the tween falls due in this same frame, because both are made before it begins.
TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Scenes::Register("Next", [](Scene&) { journal.push_back("scene"); });
    const auto probe = Create({}, "A").Add<Probe>("a");
    probe->notesFrames = true;
    probe->After(0, Note("call"));
    tween::After(probe->object, 0, Note("tween"));
    // Destruction and the load are both asked for before the step, yet the object still gets its
    // whole first frame. Both wait for the frame's end, where the old object goes before the new
    // scene is built.
    probe->object->Destroy();
    Scenes::Load("Next");
    Step();
    EXPECT_EQ(Taken(), (Lines{"a create", "a enable", "a start", "a fixed", "a update", "call", "tween", "a late",
                              "a disable", "a destroy", "scene"}));
}

TEST_F(LifeCycle, CreationWaitsForTheFirstShowingAndHappensInsideIt) {
    const Node parent = Create({}, "Parent").Hidden();
    parent.Child("Child").Add<Probe>("a");
    Step();
    // A whole frame under a hidden parent brings no callback at all, not even creation.
    EXPECT_EQ(Taken(), Lines{});
    parent->Show();
    EXPECT_EQ(Taken(), (Lines{"a create", "a enable"}));
    // Showing what is already shown adds nothing to the journal. Hiding and showing again later
    // repeats only disable and enable, not create or start.
    parent->Show();
    Step();
    parent->Hide();
    parent->Show();
    Step();
    EXPECT_EQ(Taken(), (Lines{"a start", "a disable", "a enable"}));
}

TEST_F(LifeCycle, ATemplateIsWiredAndPosedBeforeAnyCallbackAndPeersGoInTheOrderAdded) {
    Ref<Probe> disabled;
    const Template recipe = [&](Place place) {
        const Node root = Create(place, "Root");
        // The child's probe is added before those of the root, so "a" comes first: the order
        // follows the adding and not the depth in the tree.
        const auto first = root.Child("Child").Add<Probe>("a");
        root.Add<Probe>("b");
        disabled = root.Add<Probe>("c");
        // A disabled component is still created with its peers, but its enable and start wait
        // until it is switched on.
        disabled->SetEnabled(false);
        first->on["create"] = [root] { EXPECT_EQ(root->Position(), kOne); };
        return root;
    };
    Instantiate(recipe, kOne);
    Step();
    EXPECT_EQ(Taken(), (Lines{"a create", "a enable", "b create", "b enable", "c create", "a start", "b start"}));
    disabled->SetEnabled(true);
    Step();
    EXPECT_EQ(Taken(), (Lines{"c enable", "c start"}));
}

TEST_F(LifeCycle, DestructionWaitsForTheFrameEndAndTheEarliestDelayWins) {
    const auto probe = Create({}, "A").Add<Probe>("a");
    const Ref<Object> object = probe->object;
    const Node child = Create(object, "Child");
    probe->Destroy();
    EXPECT_TRUE(probe);
    // Delays of 5 and twice 0.1 compete. Five frames at sixty a second make 0.083 seconds, so the
    // object still stands; the sixth reaches 0.1 and takes the child along.
    object->Destroy(5);
    object->Destroy(0.1f);
    object->Destroy(0.1f);
    Step(5);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object || child);
    // The probe went first, by its own call, and must not hear of destruction again when its
    // object follows.
    EXPECT_EQ(std::ranges::count(journal, "a destroy"), 1);
    EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(LifeCycle, AHandleNeverComesBackToLifeAndMisuseEndsOnlyThatCallback) {
    const Node gone = Create({}, "Gone");
    gone->DestroyNow();
    // The heir is made right after the destruction, so that the old handle would show it if it
    // could take a successor for its own object.
    const Node heir = Create({}, "Heir");
    EXPECT_FALSE(gone);

    // Each misuse sits in a probe of its own. The third one still runs, so an error ends one
    // callback and not the frame.
    Silent()->on["update"] = [gone] { gone->Show(); };
    Silent()->on["update"] = [heir] { heir->Child(0); };
    Silent()->on["update"] = Note("ran");
    Step();
    EXPECT_EQ(Taken(), Lines{"ran"});
    EXPECT_THAT(Failures(), testing::ElementsAre(testing::HasSubstr("empty handle"), testing::HasSubstr("no child 0")));
    // Needed because the fixture's teardown expects that no failure is left.
    ClearFailures();
}

TEST_F(LifeCycle, HandlersMayComeAndGoWhileAnEventFires) {
    Event<> event;
    const auto second = Silent();
    const auto third = Silent();
    // The first handler changes the list while it is being walked: one owner is removed, one
    // destroyed and a new handler added. Only "fourth" is heard, so a handler added during a
    // firing has to wait for a later one.
    event.Add([&] {
        event.Remove(second.Get());
        third->DestroyNow();
        event.Add(Note("late"));
    });
    event.Add(second, Note("second"));
    event.Add(third, Note("third"));
    event.Add(Note("fourth"));
    event();
    EXPECT_EQ(Taken(), Lines{"fourth"});
}

// Starts each test inside scene "One" (build index 1) with "Two" (index 2) registered. Two frames
// let the load finish and the probe start, and the last call drops those lines from the journal.
class SceneChanges : public WithEngine {
protected:
    SceneChanges() {
        for (const std::string name : {"One", "Two"})
            Scenes::Register(
                name, [name](Scene& scene) { Create(scene, name).Add<Probe>(name); }, name == "Two" ? 2 : 1);
        Scenes::Load(1);
        Step(2);
        Taken();
    }
};

TEST_F(SceneChanges, TheOldSceneEndsBeforeTheNewBeginsAndKeptObjectsStay) {
    const Node kept = Create({}, "Kept").Child("Child");
    // Only the child is asked to stay, yet it is later found under "Kept/Child", so its root is
    // kept with it.
    kept->KeepAcrossScenes();
    // A path is accepted as well as a bare name and leads to the scene registered as "Two".
    Scenes::Load("Scenes/Two");
    Step();
    // There is no "Two start" yet: the new scene is built at the end of the frame, and starting
    // belongs to the next one.
    EXPECT_EQ(Taken(), (Lines{"One disable", "One destroy", "Two create", "Two enable"}));
    EXPECT_EQ(FindObject("Kept/Child"), kept);
    EXPECT_EQ(Scenes::CurrentBuildIndex(), 2);
    EXPECT_THROW(Scenes::Load("Three"), std::exception);
}

TEST_F(SceneChanges, AHeldPreloadRestsUntilActivatedAndAnyOtherLoadDiscardsIt) {
    const SceneLoad held = Scenes::Preload("Two");
    Step(30);
    // A held load stops at exactly 0.9 however many frames pass, and the present scene hears
    // nothing of it.
    EXPECT_EQ(held.Progress(), 0.9f);
    EXPECT_EQ(Taken(), Lines{});
    held.Activate();
    Step();
    EXPECT_TRUE(held.IsDone());

    const SceneLoad discarded = Scenes::Preload("One");
    // The reload of "Two" drops the waiting load of "One", so activating that one afterwards
    // changes nothing.
    Scenes::Reload();
    Step();
    discarded.Activate();
    Step(30);
    EXPECT_EQ(Scenes::Current(), "Two");
}

}  // namespace
}  // namespace tolvo
