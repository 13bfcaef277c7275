#include "engine/Engine.h"
#include "engine/content/NodeSwitch.h"
#include "engine/content/Registry.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/layout/Layout.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"

void RegisterEngineClasses(Registry& registry) {
    // Content
    registry.Add<NodeSwitch>();

    // Graphics
    registry.Add<Camera>();
    registry.Add<LightningLine>();
    registry.Add<LineRenderer>();
    registry.Add<ParticleSystem>();
    registry.Add<SpriteRenderer>();
    registry.Add<TrailRenderer>();

    // Animation

    // Physics

    // Interface
    registry.Add<Box>();
    registry.Add<Layout>();

    // Audio
}
