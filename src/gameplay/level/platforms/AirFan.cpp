/*
 * Sizes its wind zone and stream line from reach, then eases between blowing and rest when it is
 * triggered. ApproachPower moves force, pitch and resistance together, where a resistance of 1 is
 * full power and 10 is rest. The alpha of the line decides when a switch is finished.
 */
#include "gameplay/level/platforms/AirFan.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float STREAM_ALPHA = 40.0f / 255;
constexpr float ALPHA_MARGIN = 0.001f;
constexpr float RESISTANCE_AT_REST = 10;

}  // namespace

void AirFan::Describe(Schema<AirFan>& schema) {
    schema.Extends<TriggerableObject>()
        .Required("audioSource", &AirFan::audioSource)
        .Required("fanSprites", &AirFan::fanSprites)
        .Required("fanSR", &AirFan::fanSR)
        .Required("ps", &AirFan::ps)
        .Required("lr", &AirFan::lr)
        .Required("bc", &AirFan::bc)
        .Required("pointEffector2D", &AirFan::pointEffector2D)
        .Field("reach", &AirFan::reach)
        .Field("isActive", &AirFan::isActive)
        .Field("delta", &AirFan::delta);
}

void AirFan::OnCreate() {
    bc->SetSize({bc->Size().x, reach});
    // The offset is measured from the collider's own node, so that node's position is taken out.
    // With a reach of 4 the box is centred 2 above the fan and spans 0 to 4.
    bc->SetOffset(UP * reach / 2 - bc->node->LocalPosition());
    lr->points = {{}, UP * reach};
    lr->color.a = isActive ? STREAM_ALPHA : 0;
    // The configured force must be saved before ComeToRest sets the effector's force to 0, or the
    // fan could not blow again.
    force = pointEffector2D->force;
    isActive ? BeginBlowing() : ComeToRest();
}

void AirFan::OnFrame() {
    if (resistance >= RESISTANCE_AT_REST) return;
    if (timer < delta) {
        // Dividing by resistance stretches each picture: a delta of 0.05 lasts about 0.05 s at 1
        // and 0.25 s at 5.
        timer += Time::Delta() / resistance;
        return;
    }
    timer = 0;
    fanSR->sprite = fanSprites[index++ % fanSprites.size()];
}

Routine AirFan::DoTrigger(bool isHeld) {
    co_await NextFrame();
    // A fan that starts on switches off when held and on again when released; one that starts off
    // does the reverse.
    Routine change = isActive != isHeld ? DoSwitchOn() : DoSwitchOff();
    co_await change;
}

Routine AirFan::DoSwitchOn() {
    BeginBlowing();
    // Each Lerp covers only a share of what is left, so the margin is what ends the loop. The last
    // ApproachPower then sets the exact values.
    while (lr->color.a < STREAM_ALPHA - ALPHA_MARGIN) {
        lr->color.a = Lerp(lr->color.a, STREAM_ALPHA, 0.04f);
        ApproachPower(1, 0.08f);
        co_await NextFrame();
    }
    ApproachPower(1, 1);
}

Routine AirFan::DoSwitchOff() {
    ps->Stop();
    while (lr->color.a > ALPHA_MARGIN) {
        lr->color.a = Lerp(lr->color.a, 0, 0.025f);
        ApproachPower(0, 0.05f);
        co_await NextFrame();
    }
    ComeToRest();
}

void AirFan::BeginBlowing() {
    ps->Play();
    if (SoundManager::IsSFXEnabled()) audioSource->Play();
    bc->SetEnabled(true);
}

void AirFan::ComeToRest() {
    bc->SetEnabled(false);
    audioSource->Stop();
    pointEffector2D->force = audioSource->pitch = 0;
    resistance = RESISTANCE_AT_REST;
}

void AirFan::ApproachPower(float power, float easing) {
    pointEffector2D->force = Lerp(pointEffector2D->force, force * power, easing);
    resistance = Lerp(resistance, Lerp(RESISTANCE_AT_REST, 1, power), easing);
    audioSource->pitch = Lerp(audioSource->pitch, power, easing);
}
