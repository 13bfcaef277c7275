#pragma once

#include <array>
#include <vector>

#include "engine/content/Layers.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Solver.h"

/// Decides which colliders meet, lists those that do in each step, and turns the difference between two steps into
/// enter, stay and exit calls. It goes by pairs of colliders, so the solver's fixtures may come and go unnoticed.
class ContactTracker final : public b2ContactFilter, public b2ContactListener {
public:
    ContactTracker();

    /// Lends the velocity of each body that is about to be moved to a position to those that stand on it.
    void CarryRiders() const;
    void BeginStep();
    /// After the solver's step: lists the colliders that are inside a trigger. Does nothing for a solid one.
    void FindWhatEnters(Collider& trigger);
    /// Makes the calls: all exits first, then enters and stays, each by the age of their colliders.
    void Deliver();
    /// Whether the two touched solidly in the step that was delivered last.
    bool Holds(const Collider& collider, const Body& body) const;

private:
    /// Two colliders that meet. `first` is the older one.
    struct Pair {
        uint64_t key;
        /// Its place among those listed in this step.
        uint32_t sequence;
        bool isTrigger;
        /// Whether the enter call was made.
        bool isAnnounced;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec2 point;
        /// From `first` to `second`.
        Vec2 normal;
        float relativeSpeed;
        float impulse;
    };

    struct Blow {
        uint64_t key;
        float impulse;
    };

    struct Calls {
        void (Component::*solid)(const Collision&);
        void (Component::*trigger)(Collider&);
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static float GripOf(const Collider& collider, Vec2 surfaceNormal);
    static uint64_t KeyOf(const Collider& a, const Collider& b);
    static Pair* Find(std::vector<Pair>& sorted, uint64_t key);
    static void Announce(const Pair& pair, const Calls& calls);

    bool LayersMeet(const Collider& a, const Collider& b);
    /// `normal` points from the platform to the other, which closes in on it at `approach`.
    bool LetsThrough(const Collider& platform, const Collider& other, Vec2 point, Vec2 normal, float approach);
    Pair& List(Collider& a, Collider& b);
    void Tidy();

    std::array<std::optional<LayerMask>, LAYER_COUNT> layersMet;
    /// Those of the last finished step are sorted by key.
    std::vector<Pair> pairs;
    std::vector<Pair> earlierPairs;
    std::vector<Blow> blows;
};
