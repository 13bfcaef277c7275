/*
 * Hands the engine's component classes to a Registry, one Add per class, grouped into content,
 * graphics, animation, physics, interface and audio.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/NodeSwitch.h"
#include "engine/content/Registry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "engine/physics/Body.h"
#include "engine/physics/OneWayEffector.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "engine/physics/colliders/TerrainCollider.h"
#include "engine/physics/joints/DistanceJoint.h"
#include "engine/physics/joints/HingeJoint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Blocker.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/layout/Layout.h"

// Add gets the type alone, with no name or object beside it; what a class offers to content is set
// out in the class itself, as Animator does in Describe. A new component needs its header included
// above and a line in the group that it belongs to.
void RegisterEngineClasses(Registry& registry) {
    // Content
    registry.Add<NodeSwitch>();

    // Graphics
    registry.Add<Camera>();
    registry.Add<LightningLine>();
    // LineRenderer has no include of its own name above, so its declaration arrives through one of
    // the other headers; dropping an include that seems unneeded can break this line.
    registry.Add<LineRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<SpriteRenderer>();
    // Terrain takes two classes: this one for graphics, and TerrainCollider among the physics.
    registry.Add<TerrainShape>();
    registry.Add<TrailRenderer>();

    // Animation
    registry.Add<Animator>();
    registry.Add<Rig>();

    // Physics
    registry.Add<Body>();
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<CircleCollider>();
    registry.Add<HingeJoint>();
    registry.Add<DistanceJoint>();
    registry.Add<OneWayEffector>();
    registry.Add<PointEffector>();
    registry.Add<TerrainCollider>();

    // Interface
    registry.Add<Blocker>();
    registry.Add<Box>();
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<Image>();
    registry.Add<Label>();
    registry.Add<Layout>();
    registry.Add<ScrollView>();
    registry.Add<TextField>();

    // Audio
    registry.Add<AudioSource>();
}
