/*
 * Tells the `Water` above its target when the frost comes and goes, and scrolls the beam's picture
 * before the base class traces.
 */
#include "gameplay/level/beams/FrostLaser.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "gameplay/level/beams/Water.h"

void FrostLaser::Describe(Schema<FrostLaser>& schema) {
    schema.Extends<BeamEmitter>().Field("scrollSpeed", &FrostLaser::scrollSpeed);
}

void FrostLaser::OnReached(Node& target) {
    if (auto* water = target.GetInParents<Water>()) water->OnFreeze();
}

void FrostLaser::OnLeft(Node& target) {
    if (auto* water = target.GetInParents<Water>()) water->OnNormal();
}

void FrostLaser::OnFrame() {
    // Keeps the fraction only, with its sign: -2 pictures a second give -0.5 after 0.75 seconds.
    lr->textureOffset = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1));
    BeamEmitter::OnFrame();
}
