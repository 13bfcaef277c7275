#include "engine/Engine.h"
#include "engine/content/NodeSwitch.h"
#include "engine/content/Registry.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/layout/Layout.h"

void RegisterEngineClasses(Registry& registry) {
    // Content
    registry.Add<NodeSwitch>();

    // Graphics

    // Animation

    // Physics

    // Interface
    registry.Add<Box>();
    registry.Add<Layout>();

    // Audio
}
