#include "engine/Engine.h"
#include "engine/content/NodeSwitch.h"
#include "engine/content/Registry.h"

void RegisterEngineClasses(Registry& registry) {
    // Content
    registry.Add<NodeSwitch>();

    // Graphics

    // Animation

    // Physics

    // Interface

    // Audio
}
