#pragma once

#include "engine/scene/Component.h"

class Arrow;
class AudioSource;

/// Shoots its arrows one after another, and reloads once the last has hit something.
class ArrowTrap : public Component {
public:
    static void Describe(Schema<ArrowTrap>& schema);

private:
    void OnEnable() override { Start(DoShoot()); }

    Routine DoShoot();
    Routine DoVolley();

    std::vector<Ref<Arrow>> arrows;
    Ref<AudioSource> audioSource;
    /// The impulse of a shot.
    float power = 5;
    /// Seconds before the first volley, and from the end of one to the next.
    float idleTimer = 1;
    float delay = 2;
};
