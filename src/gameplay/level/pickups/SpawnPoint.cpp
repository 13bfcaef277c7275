/*
 * Waits one frame after start, takes an object from the pool, gives it this node's transform and
 * keeps it; switching off only deactivates it, and does nothing before the first spawn.
 */
#include "gameplay/level/pickups/SpawnPoint.h"

#include "engine/content/Schema.h"
#include "framework/pool/Spawner.h"

void SpawnPoint::Describe(Schema<SpawnPoint>& schema) {
    schema.Field("id", &SpawnPoint::id);
}

Routine SpawnPoint::DoSpawn() {
    co_await NextFrame();
    if (!obj) {
        obj = &Spawner::Instance->Get(id);
        obj->SetLocalPosition(node->Position());
        obj->SetLocalScale(node->LocalScale());
        obj->SetLocalRotation(node->LocalRotation());
    }
    obj->SetActive(true);
}

void SpawnPoint::OnDisable() {
    if (obj) obj->SetActive(false);
}
