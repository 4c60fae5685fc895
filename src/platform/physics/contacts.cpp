#include "platform/physics/contacts.h"

#include <numeric>

#include "platform/physics/body.h"
#include "platform/time/time.h"

namespace tolvo::physics {
namespace {

// A move counts as a jump, and is not swept, when it is this many times longer than the one before.
constexpr float kJumpRatio = 6;
// A frame may hold two steps, the second without any movement, so speed is remembered a little.
constexpr float kSpeedMemory = 0.5f;
constexpr int kMostSamples = 128;

enum class Phase { Enter, Stay, Exit };

// What the search for pairs needs of a shape, packed close.
struct Candidate {
    Bounds swept;
    const Body* body;
    bool isTrigger;
    bool changed;
};

bool BySerials(const Contact& a, const Contact& b) {
    return a.serials < b.serials;
}

// Brings the shape's journey up to this step. One that has just been swept is looked at once more, at rest.
Candidate Track(Shape& shape) {
    Shape::Motion& motion = shape.motion;
    const bool isNew = motion.version == 0;
    Candidate candidate{shape.bounds, shape.body.Get(), shape.collider.isTrigger,
                        motion.version != shape.version || motion.travel > 0};
    motion.recentTravel *= kSpeedMemory;
    if (!candidate.changed) return candidate;

    const Pose from = isNew ? shape.pose : motion.to;
    float travel = Distance(from.position, shape.pose.position);
    if (from.rotation != shape.pose.rotation)
        travel += Radians(Angle(from.rotation, shape.pose.rotation)) * shape.reach;
    const bool flies = shape.body && !shape.body->isKinematic;
    const float expected = std::max(motion.recentTravel, flies ? Length(shape.body->velocity) * Time::kFixedDelta : 0);
    const bool swept = travel > 0 && travel <= expected * kJumpRatio;
    motion = {shape.version, swept ? from : shape.pose, shape.pose, swept ? travel : 0,
              std::max(travel, motion.recentTravel)};
    if (swept) {
        const Bounds before = shape.BoundsAt(from);
        candidate.swept.Include(before.min);
        candidate.swept.Include(before.max);
    }
    return candidate;
}

// Walks both along their journeys in strides too short for either to hop over the other.
std::optional<float> FirstTouch(const Shape& a, const Shape& b) {
    const float strides = (a.motion.travel + b.motion.travel) / std::max(a.thickness + b.thickness, 1e-4f);
    const int samples = static_cast<int>(Clamp(std::ceil(strides), 1, kMostSamples));
    for (int sample = 1; sample < samples; ++sample) {
        const float t = static_cast<float>(sample) / static_cast<float>(samples);
        if (a.Touches(Blend(a.motion.from, a.pose, t), b, Blend(b.motion.from, b.pose, t))) return t;
    }
    if (a.Touches(a.pose, b, b.pose)) return 1;
    return {};
}

bool BothLive(const Contact& contact) {
    return contact.first && contact.first->IsLive() && contact.second && contact.second->IsLive();
}

void Tell(Component& listener, Phase phase, bool isTrigger, const Collision& other) {
    if (isTrigger) {
        if (phase == Phase::Enter) listener.OnTriggerEnter(other.collider);
        if (phase == Phase::Stay) listener.OnTriggerStay(other.collider);
        if (phase == Phase::Exit) listener.OnTriggerExit(other.collider);
    } else {
        if (phase == Phase::Enter) listener.OnCollisionEnter(other);
        if (phase == Phase::Stay) listener.OnCollisionStay(other);
        if (phase == Phase::Exit) listener.OnCollisionExit(other);
    }
}

Ref<Object> MoverOf(const Ref<Collider>& collider) {
    const Ref<Body> body = collider->AttachedBody();
    return body ? body->object : collider->object;
}

// Both sides hear of a contact, even if the first to hear switches a collider off.
void Report(const Contact& contact, Phase phase) {
    if (!BothLive(contact)) return;
    const Collision first{contact.first, MoverOf(contact.first), contact.point, -contact.normal,
                          -contact.relativeVelocity};
    const Collision second{contact.second, MoverOf(contact.second), contact.point, contact.normal,
                           contact.relativeVelocity};
    const auto tellObject = [&](const Ref<Object>& object, const Collision& other) {
        if (!object) return;
        for (const Ref<Component>& listener : object->Components()) {
            if (listener && other.collider)
                listener->Guarded([&] { Tell(*listener, phase, contact.isTrigger, other); });
        }
    };
    const auto tellSide = [&](const Collision& own, const Collision& other) {
        if (!own.collider) return;
        const Ref<Object> carrier = own.collider->object;
        tellObject(carrier, other);
        if (own.object != carrier) tellObject(own.object, other);
    };
    tellSide(first, second);
    tellSide(second, first);
}

}  // namespace

Contact Contact::Between(const Shape& a, const Shape& b) {
    return {{a.serial, b.serial}, &a.collider, &b.collider, a.collider.isTrigger || b.collider.isTrigger};
}

void Contacts::FindTriggers(const std::vector<Shape*>& shapes, std::vector<Contact>& found) const {
    std::vector<Candidate> candidates;
    candidates.reserve(shapes.size());
    for (Shape* shape : shapes) candidates.push_back(Track(*shape));

    const auto examine = [&](std::size_t i, std::size_t j) {
        const Shape& a = *shapes[std::min(i, j)];
        const Shape& b = *shapes[std::max(i, j)];
        Contact contact = Contact::Between(a, b);
        std::optional<float> time;
        if (!std::binary_search(standing.begin(), standing.end(), contact, BySerials)) {
            if (candidates[i].changed || candidates[j].changed) time = FirstTouch(a, b);
        } else if (!(candidates[i].changed || candidates[j].changed) || a.Touches(a.pose, b, b.pose)) {
            time = 0;
        }
        if (!time) return;
        contact.time = *time;
        found.push_back(contact);
    };
    // Swept along x, so that only shapes whose spans overlap there are paired. The order in which pairs are found
    // does not matter: the caller sorts them.
    std::vector<std::size_t> alongX(candidates.size());
    std::iota(alongX.begin(), alongX.end(), std::size_t{0});
    std::ranges::sort(alongX, {}, [&](std::size_t i) { return std::pair(candidates[i].swept.min.x, i); });
    for (std::size_t first = 0; first < alongX.size(); ++first) {
        const Candidate& own = candidates[alongX[first]];
        for (std::size_t next = first + 1; next < alongX.size(); ++next) {
            const Candidate& other = candidates[alongX[next]];
            if (other.swept.min.x > own.swept.max.x) break;
            // A pair needs a body, two of them apart, and a trigger.
            if (own.body != other.body && (own.isTrigger || other.isTrigger) && Intersects(own.swept, other.swept))
                examine(alongX[first], alongX[next]);
        }
    }
}

void Contacts::Advance(const std::vector<Shape*>& shapes, std::vector<Contact> collisions) {
    std::vector<Contact> now = std::move(collisions);
    FindTriggers(shapes, now);
    std::stable_sort(now.begin(), now.end(), BySerials);
    now.erase(std::unique(now.begin(), now.end(), [](auto& a, auto& b) { return a.serials == b.serials; }), now.end());

    std::vector<Contact> ended, begun, kept;
    std::set_difference(standing.begin(), standing.end(), now.begin(), now.end(), back_inserter(ended), BySerials);
    std::set_difference(now.begin(), now.end(), standing.begin(), standing.end(), back_inserter(begun), BySerials);
    std::set_intersection(now.begin(), now.end(), standing.begin(), standing.end(), back_inserter(kept), BySerials);
    std::stable_sort(begun.begin(), begun.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // A contact that ends because a collider was switched off, or lost its body, ends in silence. That
    // holds too when it has become a part of the other one's body.
    const auto remains = [&](std::uint64_t serial) {
        return std::ranges::binary_search(shapes, serial, {}, &Shape::serial);
    };
    std::erase_if(ended, [&](const Contact& contact) {
        return !remains(contact.serials.first) || !remains(contact.serials.second) ||
               contact.first->AttachedBody() == contact.second->AttachedBody();
    });
    standing = std::move(now);

    for (const Contact& contact : ended) Report(contact, Phase::Exit);
    for (const Contact& contact : begun) Report(contact, Phase::Enter);
    for (const Contact& contact : kept) Report(contact, Phase::Stay);
}

}  // namespace tolvo::physics
