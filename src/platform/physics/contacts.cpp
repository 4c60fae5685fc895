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
// Below this many shapes a sweep along one axis pairs them quickly enough.
constexpr std::size_t kLeastForGrid = 64;
constexpr float kSmallestCell = 0.01f;
// A shape as large as this many cells is paired with all the others instead.
constexpr float kMostCellsAcross = 4;
// Cells are counted from the origin within this many either way, which leaves room in the key.
constexpr float kGridReach = 1 << 19;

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

Ref<Object> MoverOf(const Ref<Collider>& collider, const Ref<Body>& body) {
    return body ? body->object : collider->object;
}

// Both sides hear of a contact, even if the first to hear switches a collider off.
void Report(const Contact& contact, Phase phase) {
    if (!BothLive(contact)) return;
    const Collision first{contact.first, MoverOf(contact.first, contact.firstBody), contact.point, -contact.normal,
                          -contact.relativeVelocity};
    const Collision second{contact.second, MoverOf(contact.second, contact.secondBody), contact.point, contact.normal,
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

// A pair needs a body, two of them apart, and a trigger. Between two that have not changed, what stood stands.
bool MayPair(const Candidate& a, const Candidate& b) {
    return (a.changed || b.changed) && a.body != b.body && (a.isTrigger || b.isTrigger) && Intersects(a.swept, b.swept);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float LargestSide(const Bounds& box) {
    const Vec3 size = box.Size();
    return std::max({size.x, size.y, size.z});
}

// Calls `pair(i, j)` once for each two candidates that may pair. A few shapes are swept along x; more are sorted into
// a grid of cells about twice the size of a typical one, which also keeps a tight cluster of them apart. Shapes much
// larger than a cell are tried against all the others. The order of the calls does not matter: the caller sorts.
template <class Pair>
void ForEachOverlap(const std::vector<Candidate>& candidates, const Pair& pair) {
    const std::size_t count = candidates.size();
    if (count < kLeastForGrid) {
        std::vector<std::size_t> alongX(count);
        std::iota(alongX.begin(), alongX.end(), std::size_t{0});
        std::ranges::sort(alongX, {}, [&](std::size_t i) { return std::pair(candidates[i].swept.min.x, i); });
        for (std::size_t first = 0; first < count; ++first) {
            const Candidate& own = candidates[alongX[first]];
            for (std::size_t next = first + 1; next < count; ++next) {
                const Candidate& other = candidates[alongX[next]];
                if (other.swept.min.x > own.swept.max.x) break;
                if (MayPair(own, other)) pair(alongX[first], alongX[next]);
            }
        }
        return;
    }

    std::vector<float> sides(count);
    for (std::size_t i = 0; i < count; ++i) sides[i] = LargestSide(candidates[i].swept);
    std::vector<float> sorted = sides;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(count / 2));
    const float cell = std::max(2 * sorted[count / 2], kSmallestCell);
    const auto cellOf = [cell](float coordinate) {
        return static_cast<std::int64_t>(std::floor(Clamp(coordinate / cell, -kGridReach, kGridReach)));
    };
    const auto keyOfCell = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        constexpr int kBits = 21;
        constexpr std::int64_t kMiddle = std::int64_t{1} << (kBits - 1);
        return static_cast<std::uint64_t>(x + kMiddle) << (2 * kBits) |
               static_cast<std::uint64_t>(y + kMiddle) << kBits | static_cast<std::uint64_t>(z + kMiddle);
    };
    const auto keyOf = [&](Vec3 point) { return keyOfCell(cellOf(point.x), cellOf(point.y), cellOf(point.z)); };

    std::vector<std::size_t> large;
    std::vector<std::pair<std::uint64_t, std::size_t>> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const Bounds& box = candidates[i].swept;
        const bool finite = IsFinite(box.min) && IsFinite(box.max);
        if (!finite || box.IsEmpty() || sides[i] > kMostCellsAcross * cell) {
            large.push_back(i);
            continue;
        }
        for (std::int64_t x = cellOf(box.min.x); x <= cellOf(box.max.x); ++x) {
            for (std::int64_t y = cellOf(box.min.y); y <= cellOf(box.max.y); ++y) {
                for (std::int64_t z = cellOf(box.min.z); z <= cellOf(box.max.z); ++z)
                    entries.emplace_back(keyOfCell(x, y, z), i);
            }
        }
    }
    std::ranges::sort(entries);
    for (std::size_t run = 0; run < entries.size();) {
        std::size_t end = run;
        bool changed = false;
        for (; end < entries.size() && entries[end].first == entries[run].first; ++end)
            changed = changed || candidates[entries[end].second].changed;
        if (!changed) {
            run = end;
            continue;
        }
        for (std::size_t a = run; a < end; ++a) {
            for (std::size_t b = a + 1; b < end; ++b) {
                const Candidate& own = candidates[entries[a].second];
                const Candidate& other = candidates[entries[b].second];
                // Two boxes share every cell of their overlap: the one at its lowest corner speaks for them.
                if (MayPair(own, other) && keyOf(glm::max(own.swept.min, other.swept.min)) == entries[run].first)
                    pair(entries[a].second, entries[b].second);
            }
        }
        run = end;
    }
    std::vector<bool> isLarge(count);
    for (std::size_t i : large) isLarge[i] = true;
    for (std::size_t i : large) {
        for (std::size_t j = 0; j < count; ++j) {
            if (j != i && (!isLarge[j] || j > i) && MayPair(candidates[i], candidates[j])) pair(i, j);
        }
    }
}

}  // namespace

Contact Contact::Between(const Shape& a, const Shape& b) {
    return {
        {a.serial, b.serial}, &a.collider, &b.collider, a.body, b.body, a.collider.isTrigger || b.collider.isTrigger};
}

void Contacts::FindTriggers(const std::vector<Shape*>& shapes, std::vector<Contact>& found) const {
    std::vector<Candidate> candidates;
    candidates.reserve(shapes.size());
    for (Shape* shape : shapes) candidates.push_back(Track(*shape));

    const auto indexOf = [&](std::uint64_t serial) -> std::optional<std::size_t> {
        const auto at = std::ranges::lower_bound(shapes, serial, {}, &Shape::serial);
        if (at == shapes.end() || (*at)->serial != serial) return {};
        return at - shapes.begin();
    };
    for (const Contact& contact : standing) {
        if (!contact.isTrigger) continue;
        const auto i = indexOf(contact.serials.first), j = indexOf(contact.serials.second);
        if (i && j && !candidates[*i].changed && !candidates[*j].changed) {
            found.push_back(contact);
            found.back().time = 0;
        }
    }
    const auto examine = [&](std::size_t i, std::size_t j) {
        const Shape& a = *shapes[std::min(i, j)];
        const Shape& b = *shapes[std::max(i, j)];
        Contact contact = Contact::Between(a, b);
        std::optional<float> time;
        if (!std::binary_search(standing.begin(), standing.end(), contact, BySerials)) {
            time = FirstTouch(a, b);
        } else if (a.Touches(a.pose, b, b.pose)) {
            time = 0;
        }
        if (!time) return;
        contact.time = *time;
        found.push_back(contact);
    };
    ForEachOverlap(candidates, examine);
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
