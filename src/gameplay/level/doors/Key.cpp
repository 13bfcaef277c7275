/*
 * Takes a key from its appearance to its collection. `Show` places it and starts `DoShow`, which
 * grows the key while it hops to its target. `DoFall` then lets physics drop it until a floor is
 * felt, and makes it bob there. The collider stays off until the hop is over.
 */
#include "gameplay/level/doors/Key.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"

namespace {

const Easing POP{0.14f};
constexpr Pulse THROB{1.0f / 25, PI / 25};
constexpr float BOB_HEIGHT = 1.0f / 15;
constexpr Vec2 FEELER{0, -0.6f};
constexpr float FEELER_RADIUS = 0.1f;
constexpr float WALL_CLEARANCE = 0.3f;

/// Cuts a hop short of a wall, inside which no hero could reach the key.
Vec2 EndOfHop(Vec2 from, Vec2 offset) {
    // Looks sideways from the height of the hop's end. For an offset of (1, 1) and a wall 0.8
    // away, the key stops at 0.8 - 0.3 = 0.5 to the side.
    const Vec2 ahead{Sign(offset.x), 0};
    const RayHit wall =
        Physics::Raycast(from + UP * offset.y, ahead, std::abs(offset.x) + WALL_CLEARANCE, LayerMask::Of({"Ground"}));
    // A hit at distance 0 is ignored, and the full offset stands.
    return wall && wall.distance > 0 ? wall.point - ahead * WALL_CLEARANCE : from + offset;
}

}  // namespace

void Key::Describe(Schema<Key>& schema) {
    schema.Field("id", &Key::id)
        .Field("sfx", &Key::sfx)
        .Field("showSFX", &Key::showSFX)
        .Required("bc2d", &Key::bc2d)
        .Required("body", &Key::body);
}

void Key::OnLoad() {
    Require(id >= 0 && id < ID_COUNT, "there is no slot for the key id " + std::to_string(id));
}

void Key::Show(Vec2 pos, Vec2 offset) {
    bc2d->SetEnabled(false);
    node->SetPosition(pos);
    node->SetActive(true);
    Start(DoShow(EndOfHop(pos, offset)));
}

Routine Key::DoShow(Vec2 target) {
    // Must be read before the scale is set to 0, as it is what the key grows back to.
    const Vec2 fullScale = node->LocalScale();
    node->SetLocalScale(0);
    // The scale alone decides when the hop ends. Easing covers a fraction of the rest each frame
    // and would only creep towards its goal, hence the margin.
    while (node->LocalScale().x < fullScale.x - POP.margin) {
        node->SetLocalScale(Lerp(node->LocalScale(), fullScale, POP.fraction));
        node->SetPosition(Lerp(node->Position(), target, POP.fraction));
        co_await NextFrame();
    }
    SoundManager::Instance->PlaySFX(showSFX);
    bc2d->SetEnabled(true);
    co_await DoFall();
}

Routine Key::DoFall() {
    const LayerMask floors = LayerMask::Of({"Ground", "Static", "Dynamic"});
    Pulse throb = THROB;

    body->type = BodyType::Dynamic;
    // Feels for a floor with a small circle 0.6 below the body's position.
    while (!Physics::OverlapCircle(body->Position() + FEELER, FEELER_RADIUS, floors)) {
        throb.Advance(*node);
        co_await NextFrame();
    }
    body->Halt();
    // Takes the body out of gravity's hands, which would otherwise work against the bobbing.
    body->type = BodyType::Kinematic;

    const Vec2 rest = node->Position();
    // Has no end of its own, so `DoShow`, which awaits it, does not finish either.
    while (true) {
        throb.Advance(*node);
        // The throb is already under way on landing, so its sine need not be 0; easing avoids a
        // jump to that height.
        node->SetPosition(Lerp(node->Position(), rest + UP * std::sin(throb.angle) * BOB_HEIGHT, POP.fraction));
        co_await NextFrame();
    }
}

void Key::OnCollected(PlayerController&) {
    node->SetActive(false);
    SoundManager::Instance->PlaySFX(sfx);
}
