#pragma once

#include "engine/scene/Component.h"

struct TerrainStyle;

/// The holder of a level's terrain. On the node named "Ground" it dresses the terrain for the chapter, and bounds the
/// camera by its first shape.
class Ground : public Component {
public:
    static void Describe(Schema<Ground>& schema);

private:
    void OnCreate() override;

    std::vector<const TerrainStyle*> fillTextures;
};

/// Seconds from its creation until a door or a checkpoint settles.
inline constexpr float SETTLE_DELAY = 0.3f;
/// Puts a node on the ground, or `depth` into it, if there is any within a unit above or below.
void SettleOnGround(Node& node, float depth = 0);
