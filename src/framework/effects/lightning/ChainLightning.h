#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "framework/effects/lightning/LightningBolt.h"

/// A decoration: a chain of bolts that leaps from its node through ever new points around it.
class ChainLightning : public Component {
public:
    static void Describe(Schema<ChainLightning>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;
    void BuildChain();

    Template lineTemplate;
    Template glowTemplate;
    int chainLength = 0;
    /// Lines in each bolt.
    int lightnings = 0;
    float segmentLength = 0.2f;

    double nextRefresh = 0;
    std::vector<LightningBolt> LightningBolts;
    std::vector<Vec2> Targets;
};
