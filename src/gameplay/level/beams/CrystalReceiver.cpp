/*
 * Turns the coming and going of a beam into held or released targets, with particles, light and
 * sound. Both public calls end in `SetTriggered`, which passes real changes on to the list that
 * `OnStart` gathered.
 */
#include "gameplay/level/beams/CrystalReceiver.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float SOUND_REST = 0.1f;
constexpr float FADE_MARGIN = 0.01f;

}  // namespace

void CrystalReceiver::Describe(Schema<CrystalReceiver>& schema) {
    schema.Field("type", &CrystalReceiver::type)
        .Required("lightSR", &CrystalReceiver::lightSR)
        .Required("ps", &CrystalReceiver::ps)
        .Field("pressSFX", &CrystalReceiver::pressSFX)
        .Field("releaseSFX", &CrystalReceiver::releaseSFX);
}

// Unlike a lever, it holds only what is in play when it starts.
void CrystalReceiver::OnStart() {
    triggerListenners = TriggerableObject::WiredTo(*node, type);
    std::erase_if(triggerListenners, [](const TriggerableObject* target) { return !target->node->IsLive(); });
}

void CrystalReceiver::SetTriggered(bool value) {
    if (isTriggered == value || !node->IsLive()) return;
    isTriggered = value;
    TriggerableObject::Hold(triggerListenners, *node, value);

    value ? ps->Play() : ps->Stop();
    // An older fade would go on writing the same alpha as the new one.
    StopAllRoutines();
    Start(DoFadeLight(value ? 1 : 0));

    // Limits only the sound; the targets have already been told of the change.
    if (Time::Now() - lastTime <= SOUND_REST) return;
    lastTime = Time::Now();
    SoundManager::Instance->PlaySFX(value ? pressSFX : releaseSFX);
}

Routine CrystalReceiver::DoFadeLight(float to) {
    float& alpha = lightSR->color.a;
    // Starts at the opposite end, whatever the alpha was: a fade to 1 begins at 0 and takes about
    // a second.
    for (alpha = 1 - to; std::abs(to - alpha) > FADE_MARGIN; alpha = MoveTowards(alpha, to, Time::Delta())) {
        co_await NextFrame();
    }
    alpha = to;
}
