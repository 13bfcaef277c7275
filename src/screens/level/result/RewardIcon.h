#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class ParticleSystem;

/// The result panel's gift bar, which first clears fill. It holds the panel's buttons while it counts.
class RewardIcon : public Component {
public:
    static void Describe(Schema<RewardIcon>& schema);

    void SetUp();

private:
    void OnEnable() override { SetUp(); }

    void Draw(float clears);
    Routine DoCount();
    Routine DoGive();
    Routine DoDrain();

    Ref<Image> progressImg;
    Ref<Label> progressText;
    Ref<ParticleSystem> ps;
    /// The first clears that fill it.
    int require = 4;
    float current = 0;
    float progress = 0;
};
