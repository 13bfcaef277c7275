#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Solver.h"
#include "engine/physics/joints/Joint.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

}  // namespace

/// Tells colliders and joints when a solver body takes their parts with it. They make new ones at the next sync.
class Physics::Mourner final : public b2DestructionListener {
    void SayGoodbye(b2Fixture* fixture) override { ColliderOf(*fixture).fixtureCount = 0; }
    void SayGoodbye(b2Joint* joint) override { *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr; }
};

Physics::Physics()
    : contacts(std::make_unique<ContactTracker>()),
      mourner(std::make_unique<Mourner>()),
      world(std::make_unique<b2World>(ToSolver(GRAVITY))) {
    // A sleeping body would get no stay calls, and would not notice when what it rests on is moved away.
    world->SetAllowSleeping(false);
    world->SetContactFilter(contacts.get());
    world->SetContactListener(contacts.get());
    world->SetDestructionListener(mourner.get());
    const b2BodyDef definition;
    earth = world->CreateBody(&definition);
}

Physics::~Physics() = default;

void Physics::Step() {
    Sync();
    for (Joint* joint : joints) joint->Sync();
    contacts->CarryRiders();
    for (Body* body : bodies) body->BeginStep();

    contacts->BeginStep();
    world->Step(Time::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    for (Body* body : bodies) body->EndStep();
    for (Collider* collider : colliders) contacts->FindWhatEnters(*collider);
    contacts->Deliver();
}

bool Physics::Holds(const Collider& collider, const Body& body) {
    return Get().contacts->Holds(collider, body);
}

void Physics::Sync() {
    hasNewColliders = false;
    for (Body* body : bodies) body->Sync();
    for (Collider* collider : colliders) collider->Sync();
}

const b2World& Physics::ReadyWorld() {
    Physics& physics = Get();
    if (physics.hasNewColliders) physics.Sync();
    return *physics.world;
}
