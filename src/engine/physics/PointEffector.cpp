/*
 * Turns trigger calls into force, once per collider, so a body with two colliders inside is pushed
 * twice.
 */
#include "engine/physics/PointEffector.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

void PointEffector::Describe(Schema<PointEffector>& schema) {
    schema.Order(ENGINE_ORDER).Field("force", &PointEffector::force);
}

void PointEffector::OnTriggerStay(Collider& other) {
    if (other.IsTrigger() || !other.AttachedBody()) return;
    // Aims at the middle of the collider, not of its body.
    other.AttachedBody()->AddForce((other.Bounds().Centre() - node->Position()).Normalized() * force);
}
