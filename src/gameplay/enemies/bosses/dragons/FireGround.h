#pragma once

#include "gameplay/enemies/bosses/BossHazard.h"

class BoxCollider;
class CircleCollider;
class ParticleSystem;
class WarningSign;

/// A column of fire. It smokes for two seconds, and then burns for two or three.
class FireGround : public BossHazard {
public:
    static void Describe(Schema<FireGround>& schema);

    /// Somewhere on the arena's floor, under a warning sign.
    void Launch();
    /// Where it stands. Unless `burnsOut`, it burns on until `Hide`.
    void Launch(bool burnsOut);
    void Hide() { autoDeactive = true; }

    /// It smokes or burns.
    bool IsLit() const { return isLit; }

private:
    void OnTriggerEnter(Collider& other) override;

    Routine DoActive();
    void SetHarmful(bool harmful);

    /// The column with id 0 aims at the hero.
    int id = 0;
    Ref<WarningSign> warningSign;
    /// The fire, and the smoke that comes first.
    Ref<ParticleSystem> ps, prePs;
    /// Its triggers; the box is optional.
    Ref<CircleCollider> cc;
    Ref<BoxCollider> bc;
    AudioClip explodeSFX;
    bool autoDeactive = true;
    bool isLit = false;
    RoutineId burning{};
};
