/*
 * Readies a level's terrain, giving the camera its bounds and the shapes their chapter style, and
 * offers a way to set a node on the ground.
 */
#include "gameplay/level/terrain/Ground.h"

#include "engine/content/Assets.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "engine/physics/Physics.h"
#include "framework/camera/CameraShake.h"
#include "gameplay/level/terrain/ChapterLook.h"

void Ground::Describe(Schema<Ground>& schema) {
    schema.Order(-100).Required("fillTextures", &Ground::fillTextures);
}

void Ground::OnCreate() {
    const TerrainShape* outline = node->GetInChildren<TerrainShape>();
    if (node->name != "Ground" || !outline) return;

    const Rect extent = outline->Space().Bounds(Rect::Enclosing(outline->Points()));
    CameraShake::Instance->RegisterBound(extent.min.x, extent.max.x, extent.max.y, extent.min.y);
    ApplyChapterStyle(*node, fillTextures);
}

void SettleOnGround(Node& node, float depth) {
    // The ray starts a unit above the node and is two long: at y 3 it runs from 4 to 2. Ground hit
    // at 2.5 with a depth of 0.2 puts the node at 2.3; without a hit it stays put.
    const RayHit ground = Physics::Raycast(node.Position() + UP, DOWN, 2, LayerMask::Of({"Ground"}));
    if (ground) node.SetPosition(ground.point + DOWN * depth);
}
