/*
 * Moves the sign and shows it; to mark ground it casts a ray straight down, and acts only when
 * that hits something.
 */
#include "gameplay/enemies/bosses/WarningSign.h"

#include "engine/physics/Physics.h"

namespace {

constexpr float DEEPEST_GROUND = 50;

}  // namespace

void WarningSign::SetPos(Vec2 pos) {
    LeaveCarrier();
    node->SetPosition(pos);
    node->SetActive(true);
}

bool WarningSign::MarkBelow(Vec2 point, LayerMask layers) {
    const RayHit ground = Physics::Raycast(point, DOWN, DEEPEST_GROUND, layers);
    if (ground) SetPos(ground.point);
    return static_cast<bool>(ground);
}
