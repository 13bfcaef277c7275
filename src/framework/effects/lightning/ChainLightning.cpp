/*
 * Redraws a chain of bolts through random points whenever its refresh time has passed. Creation
 * makes the bolts and gives each its place in the chain as `Index`. A refresh first rolls one
 * target for each bolt, then draws them in order, each from the end of the one before.
 * `BuildChain` has to come before the drawing, which looks up `Targets` by that index.
 */
#include "framework/effects/lightning/ChainLightning.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace {

constexpr float REACH = 2;
constexpr double REFRESH_SECONDS = 0.01;

}  // namespace

void ChainLightning::Describe(Schema<ChainLightning>& schema) {
    schema.Required("lineTemplate", &ChainLightning::lineTemplate)
        .Required("glowTemplate", &ChainLightning::glowTemplate)
        .Required("chainLength", &ChainLightning::chainLength)
        .Required("lightnings", &ChainLightning::lightnings)
        .Field("segmentLength", &ChainLightning::segmentLength);
}

void ChainLightning::OnLoad() {
    // `LightningBolt` divides by this length to work out how many vertices a line gets.
    Require(segmentLength > 0, "segmentLength must be above 0");
}

void ChainLightning::OnCreate() {
    for (int i = 0; i < chainLength; ++i) {
        LightningBolts.emplace_back(segmentLength, i).Init(lightnings, lineTemplate, glowTemplate, *node);
    }
    BuildChain();
}

void ChainLightning::BuildChain() {
    Targets.clear();
    for (LightningBolt& bolt : LightningBolts) {
        Targets.push_back({CosmeticRandom().Range(-REACH, REACH), CosmeticRandom().Range(-REACH, REACH)});
        bolt.Activate();
    }
}

void ChainLightning::OnFrame() {
    if (Time::Now() <= nextRefresh) return;
    BuildChain();
    Vec2 source;
    for (LightningBolt& bolt : LightningBolts) {
        bolt.DrawLightning(source, Targets[bolt.Index]);
        source = Targets[bolt.Index];
    }
    nextRefresh = Time::Now() + REFRESH_SECONDS;
}
