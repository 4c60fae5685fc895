/*
 * Holds the creatures to what scenes rely on: closed meshes of limited size, bodies that rest on
 * the ground, motions that join up, and named points and colliders that lie close to the skin. The
 * checks of shape run over `SpeciesNames()`, so a new species is covered without a change here,
 * while those of behaviour pick a few animals.
 */
#include "art/creatures/creature.h"

#include <gtest/gtest.h>

#include "art/creatures/breed.h"
#include "art/creatures/choreography.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/services/log.h"

namespace tolvo::art {
namespace {

// Gives each test an engine of its own, and fails a test that left an entry in `Failures()` even
// if its own expectations held.
class CreatureTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Failures(), std::vector<std::string>{}); }
    Engine engine;
};

// A closed surface uses each edge as often one way as the other. Eyes are open discs, and are left out.
int CountOpenEdges(const InkedMesh& mesh) {
    using Place = std::array<int, 3>;
    std::map<std::pair<Place, Place>, int> uses;
    // Corners are matched by place, not by index, because one place may be stored as several
    // vertices. Places snap to steps of 0.0001. The shift moves a neat value such as 0.00005 from
    // 0.5, where a rounding error would decide, to 0.637, which rounds to 1.
    const auto place = [&](std::size_t i) {
        const glm::ivec3 p = glm::round(mesh.vertices[mesh.indices[i]].position * 1e4f + 0.137f);
        return Place{p.x, p.y, p.z};
    };
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Bone bone{mesh.vertices[mesh.indices[i]].skin.bones[0]};
        if (bone == Bone::EyeRight || bone == Bone::EyeLeft) continue;
        // The next corner of the same triangle: index 4 goes on to 5, and 5 wraps round to 3.
        const Place from = place(i), to = place(i - i % 3 + (i + 1) % 3);
        // A shared edge gets 1 from one triangle and -1 from its neighbour, which runs along it
        // the other way, so it ends at 0. A missing or flipped neighbour leaves a remainder. An
        // edge whose ends snap to one place is skipped, since it would count -1 with no partner.
        if (from != to) uses[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::count_if(uses, [](const auto& edge) { return edge.second != 0; });
}

TEST_F(CreatureTest, EverySpeciesIsWatertightAndWithinItsBudget) {
    const Per<Detail, std::size_t> budgets{{1400, 4000, 12000}};
    for (const std::string& species : SpeciesNames()) {
        for (const Detail detail : AllOf<Detail>()) {
            const InkedMesh mesh = LoadModel(species, detail).meshes[detail];
            EXPECT_LE(mesh.indices.size() / 3, budgets[detail]) << species;
            EXPECT_EQ(CountOpenEdges(mesh), 0) << species;
        }
    }
}

TEST_F(CreatureTest, EverySpeciesRestsOnTheGround) {
    for (const std::string& species : SpeciesNames()) {
        for (const Motion motion : {Motion::Idle, Motion::Limp, Motion::Sit, Motion::Sleep, Motion::Lie, Motion::Eat}) {
            const Creature creature({}, species, {.motion = motion, .height = 1});
            // With a height of 1 the limits are shares of the body: at most 0.03 above the ground
            // and 0.09 below it.
            const float lowest = creature.PosedBounds().min.y;
            EXPECT_LT(lowest, 0.03) << species << " floats in " << NameOf(motion);
            EXPECT_GT(lowest, -0.09) << species << " sinks in " << NameOf(motion);
            creature->DestroyNow();
        }
    }
}

TEST_F(CreatureTest, MotionsEndWhereTheirSequelsBegin) {
    for (const char* species : {"tiger", "kangaroo", "parrot", "crocodile", "whale"}) {
        const auto breed = Breed::Of(species, 1);
        const auto pose = [&](Motion motion, float t) {
            return breed->skeleton.Pose(Perform(motion, t, breed->model.anatomy, breed->stances));
        };
        for (const Motion motion : AllOf<Motion>()) {
            if (!Loops(motion) && motion != Motion::FallAsleep) continue;
            // A loop's end is held against its own start; `FallAsleep` runs into another motion,
            // so its end is held against the start of `Sleep`.
            const auto last = pose(motion, 1), next = pose(Loops(motion) ? motion : Motion::Sleep, 0);
            EXPECT_LT(Distance(last[Bone::Body].position, next[Bone::Body].position), 0.005)
                << species << NameOf(motion);
            for (const Bone bone : AllOf<Bone>()) {
                EXPECT_LT(Angle(last[bone].rotation, next[bone].rotation), 1)
                    << species << NameOf(motion) << NameOf(bone);
            }
        }
    }
}

TEST_F(CreatureTest, NamedPointsLieOnTheSkinAndFaceOut) {
    for (const std::string& species : SpeciesNames()) {
        const Creature creature({}, species, {.detail = Detail::CloseUp, .height = 1});
        // Moved and turned, so that a point given in the creature's own space instead of the
        // world's would miss.
        creature.KeepStill().At({3, 1, -2}).Turned({0, 70, 0});
        for (const Spot spot : {Spot::Head, Spot::Mouth, Spot::Back, Spot::Belly, Spot::FlankLeft, Spot::FlankRight,
                                Spot::FrontPawRight, Spot::FrontLegLeft, Spot::HindPawLeft, Spot::HindSoleRight}) {
            const Node point = creature.Point(spot);
            // Looks back from 0.03 along the point's own direction, and has to meet the skin
            // within 0.025 of the point.
            const auto hit = creature.RaycastSkin({point->Position() + point->Forward() * 0.03f, -point->Forward()});
            EXPECT_TRUE(hit && Distance(hit->position, point->Position()) < 0.025f) << species << " " << NameOf(spot);
        }
        creature->DestroyNow();
    }
}

TEST_F(CreatureTest, AWoundStaysOnTheBodyAsItFallsAsleep) {
    const auto tiger = Creature({}, "tiger").Turned({0, 90, 0});
    const Node wound = tiger.PointAlong({{-0.1f, 0.7f, -5}, kForward});
    EXPECT_LT(wound->Forward().z, -0.7);
    tiger.Play(Motion::FallAsleep);
    engine.Run(3);
    const auto hit = tiger.RaycastSkin({wound->Position() + wound->Forward() * 0.1f, -wound->Forward()});
    // The ray ran level at a height of 0.7, so the wound began there; a height below 0.55 proves
    // that it sank with the body.
    EXPECT_LT(wound->Position().y, 0.55);
    EXPECT_LT(Distance(hit.value().position, wound->Position()), 0.04);
    EXPECT_THROW(tiger.PointAlong({{0, 9, 0}, kUp}), std::runtime_error);
}

TEST_F(CreatureTest, ScenesMapTheirOwnParametersOntoMotions) {
    int steps = 0;
    const auto bear = Creature({}, "bear")
                          .While("Go", Motion::Walk)
                          .OnTrigger("Ouch", Motion::Hit)
                          .OnTrigger("Death", Motion::FallAsleep)
                          .Cue(Motion::Walk, 0.2f, [&] { ++steps; });
    const Ref<Animator> animator = bear.GetAnimator();
    animator->SetTrigger("Ouch");
    engine.Run(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Hit");
    engine.Run(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetBool("Go", true);
    engine.Run(1.5f);
    animator->SetBool("Go", false);
    engine.Run(2);
    // Read after two seconds of standing, so a cue that went on firing past the walk would raise
    // the count too.
    EXPECT_EQ(steps, 2);

    animator->SetBool("Go", true);
    engine.Run(0.5f);
    animator->SetTrigger("Death");
    engine.Run(4);
    EXPECT_EQ(animator->CurrentState(), "Sleep") << "a boolean left set must not wake it";
    EXPECT_LT(bear.BoneNode(Bone::EyeLeft)->LocalScale().y, 0.1);
}

TEST_F(CreatureTest, AHeldPawStaysPutWhileTheEyesBlink) {
    const auto lion = Creature({}, "lion").KeepStill().RaisePaw();
    const Vec3 raised = lion.Point(Spot::FrontSoleRight)->Position();
    EXPECT_GT(raised.y, 0.25);
    float narrowest = 1;
    // A hundred steps of 0.04 make four seconds, looked at often enough to catch the eye nearly
    // shut.
    for (int i = 0; i < 100; ++i) {
        engine.Run(0.04f);
        narrowest = std::min(narrowest, lion.BoneNode(Bone::EyeRight)->LocalScale().y);
        ASSERT_LT(Distance(lion.Point(Spot::FrontSoleRight)->Position(), raised), 1e-3);
    }
    EXPECT_LT(narrowest, 0.3);
    lion.LowerPaw(Bone::FrontPawRight, 0.5f);
    engine.Run(0.6f);
    EXPECT_NEAR(lion.Point(Spot::FrontSoleRight)->Position().y, 0, 0.02);
}

TEST_F(CreatureTest, CollidersFitTheBody) {
    for (const std::string& species : SpeciesNames()) {
        const auto creature = Creature({}, species, {.height = 1}).KeepStill().WithColliders("Animal");
        for (const Spot spot : {Spot::FlankRight, Spot::CheekLeft, Spot::Forehead}) {
            const Node point = creature.Point(spot);
            // The same ray is shot at the colliders and at the skin, and the two hits may lie up
            // to 0.17 apart.
            const Ray ray{point->Position() + point->Forward() * 3.f, -point->Forward()};
            const auto hit = Physics::Raycast(ray);
            ASSERT_TRUE(hit) << species << " " << NameOf(spot);
            EXPECT_EQ(hit->object->tag, "Animal");
            EXPECT_EQ(Creature::Of(hit->object)->name, species);
            EXPECT_LT(Distance(hit->point, creature.RaycastSkin(ray).value().position), 0.17)
                << species << " " << NameOf(spot);
        }
        // The creatures are all built in one spot, so one left standing could catch the rays meant
        // for the next.
        creature->DestroyNow();
    }
}

}  // namespace
}  // namespace tolvo::art
