#include "gameplay/Classes.h"

#include "engine/content/Registry.h"

void RegisterGameplayClasses([[maybe_unused]] Registry& registry) {
    // By folder.
}
