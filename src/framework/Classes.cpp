#include "framework/Classes.h"

#include "engine/content/Registry.h"

void RegisterFrameworkClasses([[maybe_unused]] Registry& registry) {
    // By folder.
}
