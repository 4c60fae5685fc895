/*
 * Keeps the object tree and its poses, and searches both for objects and components. Local
 * position, rotation and scale are the source of truth; the world matrix and rotation are caches,
 * marked stale by the local setters and rebuilt on the next read. World-space setters convert to
 * local values and go through those same setters. Changes to the tree, to visibility and to
 * lifetime are handed to `World`, which also owns the list of roots.
 */
#include "platform/scene/object.h"

#include "platform/journal.h"
#include "platform/scene/world.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

// An axis scaled to nothing cannot be undone, so it is read as unscaled.
Vec3 Invertible(Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) < 1e-9f) scale[axis] = 1;
    }
    return scale;
}

std::vector<Ref<Object>> ActiveObjects() {
    std::vector<Ref<Object>> all;
    // One root's whole tree comes before the next root, which gives the searches by name and tag
    // their order.
    for (Object* root : World::Roots()) {
        const std::vector<Ref<Object>> tree = root->Descendants();
        all.insert(all.end(), tree.begin(), tree.end());
    }
    return all;
}

}  // namespace

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool shown) {
    // Only the object's own flag is set here. `IsActive` reads `activeInHierarchy`, which also
    // depends on the ancestors.
    if (std::exchange(activeSelf, shown) == shown) return;
    Journal::Note(Journal::Kind::Sight, *this, shown ? "show" : "hide");
    World::Refresh(*this);
}

void Object::Destroy(float delay) {
    World::Doom(this, {}, delay);
}

void Object::DestroyNow() {
    // An object that is already dying is left alone, so a second call starts no second
    // destruction.
    if (!dying) World::DestroyNow({this});
}

void Object::KeepAcrossScenes() {
    Root()->kept = true;
}

Ref<Object> Object::Root() {
    return parent ? parent->Root() : this;
}

void Object::SetParent(Ref<Object> newParent) {
    if (dying || newParent.Get() == parent) return;
    // `IsWithin` is true for the object itself, so that case throws too. A cycle would make upward
    // walks such as `Path` and `Root` recurse without end.
    if (newParent && newParent->IsWithin(this)) Fail("\"{}\" cannot become its own descendant", Path());
    // The world pose has to be read before the move, while the old ancestors still define it.
    // Scale is carried over axis by axis as a product along the chain: a local 2 under a parent of
    // 3 makes 6, which becomes a local 3 under a new parent of 2.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = localScale;
    for (const Object* above = parent; above; above = above->parent) scale *= Invertible(above->localScale);
    World::Reparent(*this, newParent.Get());
    for (const Object* above = parent; above; above = above->parent) scale /= Invertible(above->localScale);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(scale);
    World::Refresh(*this);
}

void Object::SetParentKeepingLocalPose(Ref<Object> newParent) {
    if (dying || newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(this)) Fail("\"{}\" cannot become its own descendant", Path());
    World::Reparent(*this, newParent.Get());
    World::Refresh(*this);
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}", Path(), index);
    return children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    return {children.begin(), children.end()};
}

Ref<Object> Object::FindChild(std::string_view path) const {
    // For "Panel/Title" this compares "Panel" and passes "Title" down. Without a slash, `npos`
    // makes the whole path the name. If a matching child lacks the rest of the path, later
    // siblings of the same name are still tried.
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

std::vector<Ref<Object>> Object::Descendants(Include include) {
    std::vector<Ref<Object>> found;
    std::vector<Object*> open{this};
    while (!open.empty()) {
        Object* next = open.back();
        open.pop_back();
        // The children of a hidden object are not pushed, so its whole branch is left out, and a
        // hidden starting object gives an empty list.
        if (include == Include::Active && !next->activeInHierarchy) continue;
        found.emplace_back(next);
        // Pushed in reverse, so that the first child is on top of the stack and comes out next.
        open.insert(open.end(), next->children.rbegin(), next->children.rend());
    }
    return found;
}

bool Object::IsWithin(Ref<Object> ancestor) const {
    return this == ancestor.Get() || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = World::SiblingsOf(*this);
    // The object is taken out first, so the index counts among the others. In A, B, C, moving A to
    // 1 gives B, A, C; an index of 5 puts it last and a negative one first.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkPoseStale();
}

Quat Object::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    // Reading the matrix also brings `worldRotation` up to date, which the next line uses
    // directly. Projecting each column onto its rotated axis keeps the sign of a mirrored axis,
    // which a plain length would lose.
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])), glm::dot(axes[2], Vec3(matrix[2]))};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    // About a shared axis, a world turn of 120 under a parent at 90 becomes a local 30.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Object::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Object::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Self) {
        // A turn multiplied on the right is about the object's own axes; on the left, as below, it
        // is about the world's.
        SetLocalRotation(Renormalized(localRotation * Euler(degrees)));
    } else {
        SetRotation(Renormalized(Euler(degrees) * Rotation()));
    }
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(glm::normalize(turn * Rotation()));
}

void Object::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // The ancestors undo their poses first, from the root down; then this object undoes its
    // position, rotation and scale, in that order. For an unrotated root at x = 1 with scale 2,
    // world x = 5 gives (5 - 1) / 2 = 2.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return glm::conjugate(localRotation) * (inParent - localPosition) / Invertible(localScale);
}

// A stale object's descendants are always stale too, which is what lets this stop early.
void Object::MarkPoseStale() {
    // Several setters in a row therefore walk the subtree only once, until a read refreshes the
    // pose.
    if (std::exchange(poseStale, true)) return;
    for (Object* child : children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // This call must come first: it refreshes a stale parent, whose `worldRotation` is read
        // directly on the next line. It also ensures that no fresh pose is left below a stale one.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    poseStale = false;
    ++poseVersion;
}

std::vector<Ref<Component>> Object::Components() const {
    return {components.begin(), components.end()};
}

void Object::Adopt(Component* component) {
    World::Adopt(*this, component);
}

Component* Object::FirstOwn(Matcher matches) const {
    const auto found = std::ranges::find_if(components, matches);
    return found == components.end() ? nullptr : *found;
}

Component* Object::FirstBelow(Matcher matches, Include include) const {
    // A hidden object ends the search of its branch, even if the match is further down.
    if (include == Include::Active && !activeInHierarchy) return nullptr;
    if (Component* own = FirstOwn(matches)) return own;
    for (const Object* child : children) {
        if (Component* found = child->FirstBelow(matches, include)) return found;
    }
    return nullptr;
}

Component* Object::FirstAbove(Matcher matches) const {
    // Hidden objects are not skipped on the way up, unlike in the default search downwards.
    if (Component* own = FirstOwn(matches)) return own;
    return parent ? parent->FirstAbove(matches) : nullptr;
}

void Object::CollectBelow(Matcher matches, Include include, std::vector<Component*>& found) const {
    if (include == Include::Active && !activeInHierarchy) return;
    std::ranges::copy_if(components, std::back_inserter(found), matches);
    for (const Object* child : children) child->CollectBelow(matches, include, found);
}

std::vector<Ref<Object>> RootObjects() {
    return {World::Roots().begin(), World::Roots().end()};
}

int LiveObjectCount() {
    return World::ObjectCount();
}

Ref<Object> FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<Object>& object : ActiveObjects()) {
        if (object->name != path.substr(0, slash)) continue;
        // `FindChild` also looks through hidden children, so the result is tested again. If it is
        // hidden or missing, the search goes on with the next object of that name.
        const Ref<Object> found = slash == path.npos ? object : object->FindChild(path.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return {};
}

Ref<Object> FindWithTag(std::string_view tag) {
    const std::vector<Ref<Object>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found = ActiveObjects();
    std::erase_if(found, [&](const Ref<Object>& object) { return object->tag != tag; });
    return found;
}

}  // namespace tolvo
