#include "screens/Classes.h"

#include "engine/content/Registry.h"

void RegisterScreenClasses([[maybe_unused]] Registry& registry) {
    // By folder.
}
