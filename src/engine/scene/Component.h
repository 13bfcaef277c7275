#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class Collider;
class DrawQueue;
struct ClassInfo;
struct Collision;
struct Location;
template <class T>
class Schema;

/// A piece of behaviour on a node. It runs while it is enabled and its node is live.
///
/// Every kind of call goes to components by their class's order (`Schema::Order`), then by age.
class Component : public Referent {
public:
    /// The order of the engine's own components, which are thus ready before any of the game's is created.
    static constexpr int ENGINE_ORDER = -1000;

    static void Describe(Schema<Component>&) {}

    virtual ~Component() = default;

    /// The name its class is registered under.
    std::string_view ClassName() const;

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no calls, but its routines go on.
    void SetEnabled(bool value);
    bool IsRunning() const { return running; }

    /// Runs a routine up to its first wait. It ends early when the node is switched off, and on a node that is not
    /// live it does not start. One that is stopped while it executes runs on to its next wait.
    RoutineId Start(Routine routine);
    void Stop(RoutineId routine);
    /// Stops the routine that `slot` names and starts another in its place.
    void Restart(RoutineId& slot, Routine routine);
    void StopAllRoutines();
    bool IsRunning(RoutineId routine) const;

    /// Calls one of this component's own functions after some game time, even if the node is off by then.
    template <class Self>
    void CallLater(void (Self::*method)(), float seconds) {
        Schedule(static_cast<Method>(method), seconds);
    }
    template <class Self>
    void CancelCall(void (Self::*method)()) {
        Unschedule(static_cast<Method>(method));
    }
    void CancelAllCalls() { Unschedule(nullptr); }

    // Notices from physics, drawing and input, which send them with `Node::Notify`.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnParticleHit(Node& /*emitter*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// A finger that no control took went down on one of the node's colliders. Later it comes up over them again
    /// (`OnTouchUp`), or elsewhere, or it is cancelled (`OnTouchLost`).
    virtual void OnTouchDown() {}
    virtual void OnTouchUp() {}
    virtual void OnTouchLost() {}

    /// The node it sits on, for its whole life. Not yet set in the constructor.
    Node* node = nullptr;

protected:
    /// Subscribes one of this component's own functions until the component is destroyed.
    template <class Self, class... Args, class... Params>
    void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
        Listen(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    /// For `OnLoad`: reports a `ContentError` at the place where this component is written unless `condition` holds.
    void Require(bool condition, std::string_view message) const;

private:
    friend class Builder;
    friend class CallList;
    friend class DrawQueue;
    friend class Node;
    friend class Scheduler;
    friend class World;

    using Method = void (Component::*)();

    enum Pass : uint8_t { FRAME = 1, STEP = 2, LATE_FRAME = 4 };

    /// Content has set the fields of all that was loaded with it. Runs even on a node that is off: check data here.
    virtual void OnLoad() {}
    /// The node is live for the first time. For the own node and for what others need first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after every `OnCreate` of the moment and before the first frame or step. For whatever reads others.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only follows an `OnCreate`.
    virtual void OnDestroy() {}

    /// A frame is being put together: for drawables, canvases and masks.
    virtual void OnGather(DrawQueue&) {}

    // A class that does not override one of these is called once and then dropped from that pass.
    virtual void OnFrame() { wantedPasses &= ~FRAME; }
    /// Before each physics step.
    virtual void OnStep() { wantedPasses &= ~STEP; }
    /// After every `OnFrame` and routine of the frame.
    virtual void OnLateFrame() { wantedPasses &= ~LATE_FRAME; }

    void Schedule(Method method, float seconds);
    void Unschedule(Method method);
    void Create();
    /// Enables or disables it, if it does not match its node.
    void FollowNode();
    void Retire();
    bool RunsBefore(const Component& other) const {
        return order != other.order ? order < other.order : serial < other.serial;
    }

    const ClassInfo* info = nullptr;
    const Location* written = nullptr;
    std::vector<Subscription> subscriptions;
    uint64_t serial = 0;
    int order = 0;
    int routineCount = 0;
    uint8_t wantedPasses = FRAME | STEP | LATE_FRAME;
    uint8_t listedPasses = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
};

template <class... Params, class... Args>
void Node::Notify(void (Component::*notice)(Params...), Args&&... args) {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsRunning()) (components[i].get()->*notice)(args...);
    }
}
