/*
 * Takes tagged rocks out of play by switching off their nodes.
 */
#include "gameplay/level/hazards/rocks/RockCollector.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

void RockCollector::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Saw")) return;
    // The collider may sit on a child of the body's node, and switching off that child alone would
    // leave the rest of the rock active.
    const Body* body = other.AttachedBody();
    (body ? body->node : other.node)->SetActive(false);
}
