#pragma once

#include "gameplay/enemies/bosses/Boss.h"

class FireGround;
class Fireball;
class LavaGround;

/// What the two dragons share: a volley of fireballs that leaves them choking, and the fire in the floor.
class DragonBoss : public Boss {
public:
    static void Describe(Schema<DragonBoss>& schema);

    void ShootFireball() { Restart(action, DoShootFireball()); }
    void GroundFire() { Start(DoGroundFire()); }
    /// Fire that is already in the floor burns out by itself.
    void Die(std::string_view animName) override;

protected:
    /// Seconds from the first glow of the lava to the first column's warning.
    static constexpr float LAVA_LEAD = 2;

    void OnLoad() override;

    virtual Routine DoShootFireball() = 0;
    virtual Routine DoGroundFire() = 0;

    /// Stands and faces the hero. False when it is in no state to shoot.
    bool BeginVolley();
    /// Opens its jaws; `Spit` follows.
    Routine DrawBreath();
    void Spit(Fireball& fireball) const;
    Routine Choke(int seconds);

    std::vector<Ref<FireGround>> fireGrounds;
    Ref<LavaGround> lavaGround;
    /// Seconds until the next volley.
    float shootTimer = NEVER;
    /// The volley or the stun that is under way.
    RoutineId action{};

private:
    Ref<Node> shootPos;
    AudioClip throwSFX, spitSFX, chokeSFX, fireSFX;
};
