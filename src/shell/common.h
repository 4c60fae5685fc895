// A toolbox of look-ups and simple motions. A component starts a motion on itself; each ends exactly on its goal once
// it is within `epsilon` of it, and ends quietly if its object is destroyed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace tolvo::zelq::com::common {

struct Common {
    // These three cover the object itself, then its active descendants.
    static std::vector<Ref<Object>> GetTransformsOfChilds(Ref<Object> fromGameObject);
    static Ref<Object> GetChildGameObjectByName(Ref<Object> fromGameObject, std::string_view withName);
    static Ref<Object> GetChildGameObjectByTagName(Ref<Object> fromGameObject, std::string_view withTagName);
    static bool CompareTwoObject(Ref<Object> a, Ref<Object> b) { return a && a == b; }
    static Vec3 MidPoint(Vec3 u, Vec3 v) { return (u + v) * 0.5f; }

    // These slow down as they near the goal, and take `t` seconds at most; one second if `t` is not above 0.
    static Routine MoveObject(Ref<Object> obj, Vec3 dest, float t, float epsilon);
    static Routine MoveLocalObject(Ref<Object> obj, Vec3 dest, float t, float epsilon);
    // Only x and y decide whether it has arrived.
    static Routine ScaleLocalObject(Ref<Object> obj, Vec3 scale, float t, float epsilon);
    static Routine MoveLocalObjectBySpeed(Ref<Object> obj, Vec3 dest, float speed, float epsilon);
};

}  // namespace tolvo::zelq::com::common
