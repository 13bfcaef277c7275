#include "services/Classes.h"

#include "engine/content/Registry.h"

void RegisterServiceClasses([[maybe_unused]] Registry& registry) {
    // By folder.
}
