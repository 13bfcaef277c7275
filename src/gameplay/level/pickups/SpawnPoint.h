#pragma once

#include "engine/scene/Component.h"

/// Puts one object from the pool in its own place, and takes it away when it is switched off.
class SpawnPoint : public Component {
public:
    static void Describe(Schema<SpawnPoint>& schema);

private:
    void OnStart() override { Start(DoSpawn()); }
    void OnDisable() override;
    Routine DoSpawn();

    /// The type number in the pool.
    int id = 0;
    Ref<Node> obj;
};
