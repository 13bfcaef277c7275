#pragma once

#include "engine/scene/Component.h"

struct TerrainStyle;

/// Drops a pooled rock at once, and then at a steady interval, on screen or not.
class RockSpawner : public Component {
public:
    static void Describe(Schema<RockSpawner>& schema);

    void Drop();

    /// It is on screen.
    bool active = true;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnBecameVisible() override { active = true; }
    void OnBecameInvisible() override { active = false; }

    /// For the terrain shapes below its node, by chapter.
    std::vector<const TerrainStyle*> fillTextures;
    float delay = 3;
    /// Until the next drop.
    float timer = 0;
};
