/*
 * Strikes a line between two points again and again until its time is up. `Active` sets both ends,
 * plays the sparks there and loads `timer`; `OnFrame` counts it down, then stops the sparks,
 * clears the line and makes the effect free again.
 */
#include "framework/effects/lightning/LightningEffect.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/particles/ParticleSystem.h"

namespace {

constexpr float SECONDS = 1;

void PlayAt(ParticleSystem& sparks, Vec2 position) {
    sparks.node->SetPosition(position);
    sparks.Play();
}

}  // namespace

void LightningEffect::Describe(Schema<LightningEffect>& schema) {
    schema.Required("lightning", &LightningEffect::lightning)
        .Required("startPs", &LightningEffect::startPs)
        .Required("endPS", &LightningEffect::endPS)
        .Field("delay", &LightningEffect::delay);
}

void LightningEffect::Active(Vec2 pos, Vec2 direction) {
    node->SetActive(true);
    lightning->start = pos;
    lightning->end = direction;
    PlayAt(*startPs, pos);
    PlayAt(*endPS, direction);
    isUsing = true;
    timer = SECONDS;
}

void LightningEffect::OnFrame() {
    if (!isUsing) return;
    if (timer <= 0) {
        startPs->Stop();
        endPS->Stop();
        lightning->Clear();
        isUsing = false;
        return;
    }
    timer -= Time::Delta();
    // `t` gathers frame time until it exceeds `delay`. With frames of 0.02 seconds and a delay of
    // 0.03 it goes from 0 to 0.02 to 0.04, and the third frame strikes.
    if (delay < t) {
        t = 0;
        lightning->Strike();
    } else {
        t += Time::Delta();
    }
}
