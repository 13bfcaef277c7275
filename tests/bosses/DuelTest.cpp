/*
 * Lets a Pilot play whole levels through the controls and checks that the boss is beaten and shows
 * its phases on the way. StartLevel prepares the bout, the seed fixes the fight's random choices,
 * and a per-frame handler samples what is on the stage until Solve returns.
 */
#include <map>
#include <set>

#include "bosses/BossTest.h"
#include "engine/core/Random.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/jumpers/Axe.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/Pilot.h"

namespace {

using testing::IsSupersetOf;

/// What is seen of each boss in a whole fight: its clips, the fire in the floor, and how many minions at once.
const std::map<std::string, std::vector<std::string>> PHASES = {
    {"Boss1", {"jump2", "attack1", "axe", "die"}},
    {"Boss2", {"jump2", "attack2", "separate_idle", "2 minions"}},
    {"Boss3", {"fly_sideway", "attack2", "choke", "up2", "fire", "stunn", "die"}},
    {"Boss4", {"fight", "2 minions", "walk", "fight2", "attack3", "4 minions", "die"}},
    {"Boss5", {"fight", "down", "attack", "6 minions", "shoot", "die2"}},
    {"Boss3Ver2", {"attack2", "choke", "fire", "die"}},
};

class DuelTest : public BossTest, public testing::WithParamInterface<std::tuple<Bout, int>> {
protected:
    static void Look(std::set<std::string>& seen) {
        const Node& fight = *boss->node->Parent();
        for (const int track : {0, 1}) seen.emplace(Clip(track));
        // The number is exact, so "4 minions" is noted only if a sample finds four at once.
        seen.insert(fmt::format("{} minions", Minions().size()));
        if (const auto* axe = fight.GetInChildren<Axe>(); axe && axe->IsRunning()) seen.insert("axe");
        if (const auto* column = fight.GetInChildren<FireGround>(); column && column->IsLit()) seen.insert("fire");
    }
};

TEST_P(DuelTest, IsWonThroughTheControlsAndAllPhases) {
    const auto [bout, seed] = GetParam();
    StartLevel(bout);
    // Seeding comes after the level has started, so that random numbers drawn while loading do not
    // shift the fight's own.
    SeedRandom(seed);

    std::set<std::string> seen;
    int deaths = 0;
    bool wasDead = false;
    Pilot pilot(game);
    // Declared after what it captures, so it is destroyed first.
    const Subscription watch = pilot.onFrame.Subscribe([&] {
        // A phase has to last five frames to be sure of being seen.
        if (Time::Frame() % 5 == 0) Look(seen);
        // Counts the moments of dying, not the frames spent dead: dead on frames 2, 3 and 5 makes
        // two deaths.
        deaths += !std::exchange(wasDead, Hero().isDead) && Hero().isDead;
    });
    pilot.Solve();

    EXPECT_THAT(seen, IsSupersetOf(PHASES.at(bout.boss)));
    EXPECT_LE(deaths, 3);
    EXPECT_EQ(Victories(), 1);
}

INSTANTIATE_TEST_SUITE_P(, DuelTest, testing::Combine(testing::ValuesIn(ALL_BOUTS), testing::Values(1, 2, 3)));

}  // namespace
