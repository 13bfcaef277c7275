#pragma once

#include "gameplay/enemies/walkers/Monster20_SmallBug.h"

/// A crawler that waits in its egg until the hero comes near.
class Monster21_SmallBugEgg : public Monster20_SmallBug {
public:
    static void Describe(Schema<Monster21_SmallBugEgg>& schema);

private:
    void OnLoad() override;
    void Init() override;
    void OnFrame() override;

    void Hatch();

    AudioClip breakSFX;
    /// The hero who was selected when it came into play.
    Ref<PlayerController> pc;
    bool isEgg = false;
};
