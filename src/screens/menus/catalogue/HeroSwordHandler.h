#pragma once

#include "engine/scene/Component.h"

class Rig;

/// Puts the current sword, or one that it is told to show, in the hand of the hero preview on its node.
class HeroSwordHandler : public Component {
public:
    static inline Event<int> onUpdate;

    static void Describe(Schema<HeroSwordHandler>& schema);

    /// Tells every preview on show that the current sword has changed.
    static void UpdateAll(int sword) { onUpdate.Raise(sword); }
    void SetUp(int sword);

private:
    void OnLoad() override;
    void OnEnable() override { Start(DoFollowCurrentSword()); }
    void OnDisable() override { updates = {}; }

    Routine DoFollowCurrentSword();
    void UpdateSword();

    /// It does not start with the current sword.
    bool overrideSword = false;

    Ref<Rig> anim;
    int sword = 0;
    Subscription updates;
};
