#pragma once

#include "gameplay/enemies/bosses/summoners/SummoningBoss.h"

/// The warlord. He calls squires and stands guard over them; at two stretches of his HP he chases the hero instead,
/// and charges with four swings of his sword.
class Boss4 : public SummoningBoss {
public:
    enum class Phase { Summoning, Charging };

    static void Describe(Schema<Boss4>& schema);

    bool ReleaseMonster() override;
    void Die(std::string_view animName) override;
    /// Releases his clones, if he has any.
    void Deactive() override { Release(clones); }
    /// A salute, after which he is free to walk.
    Routine DoReady();

    Phase attackType = Phase::Summoning;

private:
    void OnLoad() override;
    void OnFrame() override;
    void OnStep() override { Walk(); }
    void Init() override;
    void SetIdle() override;
    bool IsPushing() override;
    void Flinch() override;
    void OnHurt(Vec2 from) override;
    Routine DoAttack() override;

    void March();
    Routine DoReleaseMonster();
    Routine CallMinions();
    Routine Guard();
    Routine Shove();
    void AnimationState_Event(std::string_view event);

    float speed = 1.5f;
    /// His minions, hidden until they are called. They must not be his children.
    std::vector<Ref<Monster>> monsters;
    std::vector<Ref<Monster>> clones;
    /// He swings with the first.
    std::vector<std::string> attackAnims{"attack3", "attack4"};
    std::vector<AudioClip> swingSFXs;

    /// Where he marches to; only x counts.
    Vec2 destination;
    /// He is on the march.
    bool checkMove = false;
    /// The last swing has ended.
    bool attack = false;
};
