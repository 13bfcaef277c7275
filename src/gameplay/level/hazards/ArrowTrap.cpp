/*
 * Shoots its arrows one by one, in volleys without end. `DoShoot` waits for `idleTimer` before the
 * first volley and for `delay` before each later one, and `DoVolley` returns when no arrow is
 * flying.
 */
#include "gameplay/level/hazards/ArrowTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "gameplay/level/hazards/Arrow.h"

namespace {

constexpr float SHOT_INTERVAL = 0.1f;
constexpr float CHECK_INTERVAL = 0.3f;

}  // namespace

void ArrowTrap::Describe(Schema<ArrowTrap>& schema) {
    schema.Required("arrows", &ArrowTrap::arrows)
        .Required("audioSource", &ArrowTrap::audioSource)
        .Field("power", &ArrowTrap::power)
        .Field("idleTimer", &ArrowTrap::idleTimer)
        .Field("delay", &ArrowTrap::delay);
}

Routine ArrowTrap::DoShoot() {
    for (float wait = idleTimer;; wait = delay) {
        co_await Seconds(wait);
        co_await DoVolley();
    }
}

Routine ArrowTrap::DoVolley() {
    for (const Ref<Arrow>& arrow : arrows) {
        if (SoundManager::IsSFXEnabled()) audioSource->Play();
        arrow->Shoot(power);
        co_await Seconds(SHOT_INTERVAL);
    }
    // Looks every 0.3 seconds. An arrow that has hit counts as landed while it still slides into
    // place, so `delay` can overlap with the loading.
    do {
        co_await Seconds(CHECK_INTERVAL);
    } while (std::ranges::any_of(arrows, &Arrow::IsActive));
}
