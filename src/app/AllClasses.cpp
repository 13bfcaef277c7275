/*
 * Gathers the classes of the engine, the framework, the gameplay, the screens and the services
 * into one registry, which the caller receives by value.
 */
#include "app/AllClasses.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "gameplay/Classes.h"
#include "screens/Classes.h"
#include "services/Classes.h"

Registry AllClasses() {
    Registry registry;
    RegisterEngineClasses(registry);
    RegisterFrameworkClasses(registry);
    RegisterGameplayClasses(registry);
    RegisterScreenClasses(registry);
    RegisterServiceClasses(registry);
    return registry;
}
