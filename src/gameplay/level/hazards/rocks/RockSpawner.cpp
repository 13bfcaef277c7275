/*
 * Takes rocks from the shared pool on a countdown, and once more whenever content calls Drop. The
 * active flag follows visibility but does not hold up the countdown.
 */
#include "gameplay/level/hazards/rocks/RockSpawner.h"

#include "engine/content/Assets.h"
#include "engine/graphics/terrain/TerrainStyle.h"
#include "engine/physics/Body.h"
#include "framework/pool/Spawner.h"
#include "gameplay/level/terrain/ChapterLook.h"

void RockSpawner::Describe(Schema<RockSpawner>& schema) {
    schema.Required("fillTextures", &RockSpawner::fillTextures)
        .Field("delay", &RockSpawner::delay)
        .Field("timer", &RockSpawner::timer);
    schema.Operation("Drop", &RockSpawner::Drop);
}

// Leaves the timer alone, so a drop called by content comes on top of the regular ones.
void RockSpawner::Drop() {
    Node& rock = Spawner::Instance->Get(Spawner::ROCK);
    // A local position is copied to a local position, so the rock appears at the spawner when
    // their parents share the same frame.
    rock.SetLocalPosition(node->LocalPosition());
    // A rock from the pool may still carry the speed of its last fall, so it is stopped before it
    // is switched on.
    rock.Get<Body>()->Halt();
    rock.SetActive(true);
}

void RockSpawner::OnCreate() {
    ApplyChapterStyle(*node, fillTextures);
}

void RockSpawner::OnFrame() {
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    timer = delay;
    Drop();
}
