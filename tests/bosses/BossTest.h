#pragma once

#include <ostream>

#include "gameplay/enemies/bosses/Boss.h"
#include "support/GameTest.h"

class Arena;
class PlayerController;

/// One of the campaign's first fights against each boss.
struct Bout {
    std::string boss;
    int level = 0;
    /// Of a sword that the coins of the levels before it pay for.
    int rank = 0;

    friend std::ostream& operator<<(std::ostream& out, const Bout& bout) { return out << bout.boss; }
};

inline const Bout MINOTAUR{"Boss1", 8, 0};
inline const Bout SLIME_KING{"Boss2", 16, 1};
inline const Bout DRAGON{"Boss3", 24, 1};
inline const Bout WARLORD{"Boss4", 32, 1};
inline const Bout SPIDER_QUEEN{"Boss5", 40, 2};
inline const Bout ELDER_DRAGON{"Boss3Ver2", 48, 2};
inline const std::array ALL_BOUTS{MINOTAUR, SLIME_KING, DRAGON, WARLORD, SPIDER_QUEEN, ELDER_DRAGON};

class BossTest : public GameTest {
protected:
    /// Starts the bout's level with three hearts, and with its `deadCallback` counted.
    void StartLevel(const Bout& bout);
    /// Also puts the hero into the arena, and runs until the fight has opened.
    void StartFight(const Bout& bout);
    void EnterArena();

    /// `x` is on the arena's floor.
    void PlaceHero(float x);
    /// Keeps the hero where he is, and out of the reach of everything.
    void ShelterHero();
    /// From the hero's side.
    void Hit(int damage);
    /// Runs until the boss plays that clip on that track.
    void AwaitClip(std::string_view clip, float maxSeconds = 20, int track = 0);

    static PlayerController& Hero();
    static std::string_view Clip(int track = 0);
    static Vec2 ArenaCentre();
    /// Those that are in play and alive, in the level or from the pool.
    static std::vector<Monster*> Minions();
    static int Victories();

    static inline Ref<Boss> boss;
};
