#include "framework/Classes.h"

#include "engine/content/Registry.h"
#include "framework/audio/AudioSourceSmall.h"
#include "framework/audio/SoundManager.h"

void RegisterFrameworkClasses([[maybe_unused]] Registry& registry) {
    // Audio
    registry.Add<AudioSourceSmall>();
    registry.Add<SoundManager>();
}
