#pragma once

#include "gameplay/enemies/bosses/Boss.h"

class ParticleSystem;

/// What `Boss4` and `Boss5` share: by their HP they either attack the hero themselves, or call minions and wait until
/// those are dead.
class SummoningBoss : public Boss {
public:
    static void Describe(Schema<SummoningBoss>& schema);

    void Attack() { Start(DoAttack()); }
    /// Starts a summoning. False if there is nobody to call.
    virtual bool ReleaseMonster() = 0;
    /// Strikes a hero who is near the kill point.
    void CheckAttack();

    /// Some of those that it called last are still in play.
    bool HasMinions() const;

protected:
    using Boss::DoAttack;

    void OnLoad() override;

    /// Its own attack, as opposed to that on contact.
    virtual Routine DoAttack() = 0;

    /// Whether its HP are down to that share.
    bool IsDownTo(int percent) const { return hp <= int64_t{maxHP} * percent / 100; }
    /// Brings a minion into play, facing the middle of the arena.
    static void Summon(Monster& minion, Vec2 pos) { minion.Spawn(pos, {-Sign(pos.x), 1}); }
    /// Ends all that it does. False if it was dead already.
    bool Collapse();

    std::vector<Ref<Monster>> newList;
    /// How many one summoning calls.
    int maxMonster = 2;

private:
    Ref<ParticleSystem> slashPS;
    std::vector<AudioClip> hitSFXs;
};
