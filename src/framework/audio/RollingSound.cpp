/*
 * Starts or stops a sound when its rolling state changes.
 */
#include "framework/audio/RollingSound.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float CRAWL = 0.5f;

}  // namespace

void FollowRolling(AudioSource& sound, bool& isPlaying, Vec2 velocity) {
    const bool rolls = SoundManager::IsSFXEnabled() && std::abs(velocity.x) > CRAWL;
    // The exchange stores the new state and yields the old one, so a steady state calls neither
    // Play nor Stop.
    if (std::exchange(isPlaying, rolls) != rolls) rolls ? sound.Play() : sound.Stop();
}
