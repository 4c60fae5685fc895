// A piece of behaviour on an object. The engine calls the private virtuals below; a class overrides those it needs.
// A component is *live* while it is enabled and its object is active. Its fields and methods are usable at any time,
// also before it has been created. To take pointer events, also derive from `PointerHandler` or `DragHandler`.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace tolvo {

class Collider;
class Object;
struct Collision;

class Component : public Entity {
public:
    // The object that carries it; set once the constructor has run.
    Ref<Object> object;

    bool IsEnabled() const { return lifeCycle.enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return lifeCycle.live; }

    // Removes the component and leaves its object: at the end of the frame in which `delay` runs out, or at once.
    void Destroy(float delay = 0);
    void DestroyNow();

    // Runs the routine up to its first wait. It dies when the object is hidden or destroyed, but not when the
    // component is disabled. On a hidden object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls survive hiding and disabling, but not destruction. `call` is a lambda or `&Class::Method`.
    Timer After(float seconds, std::function<void()> call);
    Timer Every(float firstDelay, float period, std::function<void()> call);
    template <class T>
    Timer After(float seconds, void (T::*method)()) {
        return After(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <class T>
    Timer Every(float firstDelay, float period, void (T::*method)()) {
        return Every(firstDelay, period, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void CancelDelayedCalls();

    // These reach a disabled component too, as long as its object is active.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Heard on both sides, once a frame: `other` is the object that was hit, or the one that carries the particles.
    virtual void OnParticleContact(Ref<Object> /*other*/) {}

    // Runs `call` as one callback of this component: an exception ends it and is counted as a failure.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }

private:
    friend class World;

    // Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    // Before each physics step.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    // Only if it was created. Handles to it and its object are still good.
    virtual void OnDestroy() {}

    void ReportError(const std::exception& error) const;

    struct {
        std::uint64_t serial = 0;
        bool enabled = true;
        bool wired = false;
        bool created = false;
        bool live = false;
        bool started = false;
        bool dying = false;
        bool ranRoutines = false;
        // The default per-frame callbacks clear these, so that only their overriders stay on the lists.
        bool fixedUpdates = true;
        bool updates = true;
        bool lateUpdates = true;
    } lifeCycle;
};

}  // namespace tolvo
