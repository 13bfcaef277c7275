#pragma once

#include "framework/effects/particles/SmokeEffect2.h"

class Animator;

/// Smoke and debris with an animated blast. It frees itself after two seconds, and stays shown.
class ExplodeEffect : public SmokeEffect2 {
public:
    static void Describe(Schema<ExplodeEffect>& schema);

    using SmokeEffect2::Active;
    void Active(Vec2 pos) override;

    void DonePlay() override { isUsing = false; }

private:
    Ref<Animator> anim;
};
