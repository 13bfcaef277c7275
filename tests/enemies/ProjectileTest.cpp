/*
 * Launches spikes, bombs and fireballs at blocks, platforms and the hero, and checks when they
 * break and whom they hurt. The cases share the yard level and the helpers of MonsterTest, and
 * read the outcome from hit points, activity and the range a node has covered.
 */
#include "enemies/MonsterTest.h"
#include "engine/physics/Body.h"
#include "gameplay/enemies/projectiles/Bomb.h"
#include "gameplay/enemies/projectiles/Fireball.h"
#include "gameplay/enemies/projectiles/Spike.h"
#include "gameplay/level/platforms/BreakablePlatform.h"

namespace {

using Projectiles = MonsterTest;

TEST_F(Projectiles, ASpikeBreaksAtAHardKnockOrAtTheEndOfItsFlight) {
    AddBlock({10, 1}, {1, 2});
    Spike& thorn = *Put("monsters/projectiles/thorn", {}, "active: false").Get<Spike>();
    const auto flightTime = [&](float speed) {
        // The push is scaled by the mass, so that speed is the velocity the spike starts with.
        thorn.Launch({8, FLOOR + 1}, RIGHT * speed * thorn.rb2d->mass);
        const double start = Time::Now();
        game.Await("it to break", [&] { return !thorn.IsActive(); });
        return Time::Now() - start;
    };
    // The block's near face is at x 9.5, 1.5 units from the launch, which takes 0.3 s at speed 5
    // and a little less for the spike's front.
    EXPECT_NEAR(flightTime(5), 0.27, 0.05);
    EXPECT_NEAR(flightTime(-5), 1.5, 0.05);
    // At speed 2 the block is reached after about 0.75 s, yet the spike lasts its full 1.5 s: the
    // knock was too soft.
    EXPECT_NEAR(flightTime(2), 1.5, 0.05);
}

TEST_F(Projectiles, TheSwordKnocksASpikeAway) {
    Spike& thorn = *Put("monsters/projectiles/thorn", {}, "active: false").Get<Spike>();
    thorn.Launch({HERO_X + 2, FLOOR + 0.6f}, LEFT * 6);
    Swing();
    EXPECT_GT(thorn.rb2d->velocity.x, 3);
    EXPECT_GT(RangeOf(*thorn.node, 1.5f).max.y, 2);
    EXPECT_EQ(Hero().currentHp, FULL_HP);
}

TEST_F(Projectiles, TheSwordKnocksTheBombOutOfItsBearersHandsToGoOffWhereItLands) {
    const Monster& rat = Add("bomb_rat", {HERO_X + 1.8f, 0}, "hp: 500, canMove: false, scale: [-1, 1]");
    const Bomb& bomb = Find<Bomb>();
    Swing();
    EXPECT_GE(rat.hp, 392) << "the bomb does not count as a second hit";
    EXPECT_GT(RangeOf(*bomb.node, 1.3f).max.y, 2);
    EXPECT_FALSE(bomb.IsActive());
    EXPECT_EQ(Hero().currentHp, FULL_HP);
}

TEST_F(Projectiles, ABombSurvivesASoftLandingAndItsBlastStopsAtWalls) {
    const auto bombBy = [&](float x) -> Bomb& {
        return *Put("monsters/projectiles/bomb", {Hero().GetPos().x + x, 0.7f}).Get<Bomb>();
    };
    Bomb& near = bombBy(1.1f);
    game.Wait(1);
    ASSERT_TRUE(near.IsActive());
    near.ExplodeImmediately();
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);

    game.Wait(1);
    // The wall spans 0.5 to 0.7 to the right of the hero, between him and the bomb at 1.1 that
    // hurt him before. The bomb on the left has no wall in its way, but at 1.5 it is out of reach.
    AddBlock({Hero().GetPos().x + 0.6f, 1}, {0.2f, 2});
    bombBy(1.1f).ExplodeImmediately();
    bombBy(-1.5f).ExplodeImmediately();
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
}

TEST_F(Projectiles, AFireballBreaksAPlatformAndCanBeLaunchedAgain) {
    const BreakablePlatform& platform = *Put("level/crumbling", {5, 2}).Get<BreakablePlatform>();
    Fireball& ball =
        *Spawn("{children: [{template: monsters/projectiles/fireball, active: false}]}").GetInChildren<Fireball>();
    ball.Launch({5, FLOOR + 3});
    game.Wait(0.6f);
    EXPECT_FALSE(ball.IsActive());
    EXPECT_FALSE(platform.IsWhole());

    // The same ball flies again after it went inactive, this time from the right, so the hero is
    // pushed to the left.
    ball.Launch({HERO_X + 2, FLOOR + 1}, LEFT * 8);
    game.Wait(0.6f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
    EXPECT_LT(Hero().GetPos().x, HERO_X - 0.1f);
}

}  // namespace
