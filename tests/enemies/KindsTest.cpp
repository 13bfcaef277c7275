/*
 * Puts one kind of monster at a time before the hero and checks the behaviour that sets it apart,
 * by letting the game run and reading positions, hit points and coins. Heights given to Add,
 * AddBlock and PutHero count from the floor, as do those from RangeOf, while GetPos, SetPosition
 * and Spawn use world heights and need FLOOR added. RangeOf itself runs the game for the given
 * seconds, so the order of calls is also a timeline.
 */
#include "enemies/MonsterTest.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/projectiles/Bomb.h"
#include "gameplay/enemies/projectiles/Spike.h"

namespace {

using testing::AllOf, testing::Gt, testing::Lt;
using Kinds = MonsterTest;

TEST_F(Kinds, AShieldStopsEveryBlowFromTheFrontAndNoneFromBehind) {
    for (const float distance : {0.98f, 1.3f, 1.7f, 2.2f}) {
        PutHero(HERO_X);
        // The scale of -1 turns the boar to face the hero on its left; without it, in the second
        // loop, he strikes its back.
        Node& boar = *Add("shield_boar", {HERO_X + distance, 0}, "scale: [-1, 1], Monster.canAttack: false").node;
        Swing();
        EXPECT_EQ(boar.Get<Monster>()->hp, 150) << distance;
        boar.Destroy();
    }
    for (const float distance : {0.64f, 1.0f, 1.9f}) {
        PutHero(HERO_X);
        Node& boar = *Add("shield_boar", {HERO_X + distance, 0}, "Monster.canAttack: false").node;
        Swing();
        EXPECT_LT(boar.Get<Monster>()->hp, 150) << distance;
        boar.Destroy();
    }
}

TEST_F(Kinds, AShieldBearerTurnsAtEverySecondHitAndNeverWalksBackwards) {
    Monster& boar = Add("shield_boar", {5, 0}, Path(8, 0));
    game.Wait(1.5f);
    for (const float facing : {1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f}) {
        Hit(boar, 1);
        EXPECT_EQ(boar.Facing(), facing);
    }
    // The sixth hit leaves it facing left while its waypoint lies to the right, so it has to stand
    // still.
    game.Wait(0.5f);
    EXPECT_LT(RangeOf(*boar.node, 0.5f).Size().x, 0.01);
}

TEST_F(Kinds, GoldMonstersLoseTenAndTwoCoinsToEachBlowButTheLast) {
    for (const char* kind : {"gold_pig", "gold_pot"}) {
        Monster& gold = Add(kind, {}, "hp: 30");
        for (const int coins : {2, 2, 0}) {
            // The pig runs from a blow, so it is put back within the sword's reach each time.
            gold.node->SetPosition({HERO_X + 1.7f, FLOOR});
            Swing();
            EXPECT_EQ(SweepCoins(), coins) << kind;
        }
        // Three blows of ten use up the 30 hit points, and the third is the one that pays nothing.
        EXPECT_EQ(gold.hp, 0) << kind;
    }
}

TEST_F(Kinds, TheGoldPigFleesFromABlowButNotOverAnEdge) {
    AddBlock({5, 0.5f}, {5, 1});
    Monster& pig = Add("gold_pig", {5.6f, 1}, "scale: [-1, 1]");
    game.RunFrames(2);
    Hit(pig, 1);
    // The block spans x 2.5 to 7.5 with its top at 1. The pig flees right from 5.6 and has to stop
    // short of 7.5.
    const Rect range = RangeOf(*pig.node, 2.2f);
    EXPECT_NEAR(range.max.x, 7.05, 0.1);
    EXPECT_GT(range.min.y, 0.95);
}

TEST_F(Kinds, TheSplitterLeavesTwoClonesWhereItDied) {
    Monster& jelly = Add("jelly", {5, 1}, Path(4, 0));
    game.Wait(2);
    Hit(jelly, DEADLY);
    game.Wait(0.15f);
    EXPECT_FALSE(jelly.node->IsActive());
    // The jelly itself and its two halves.
    EXPECT_EQ(LevelMap::Loaded()->totalMonster, 3);
    for (const char* name : {"Left Half", "Right Half"}) {
        const Node& half = *Find<Monster>(name).node;
        ASSERT_TRUE(half.IsLive());
        EXPECT_TRUE(Rect::Around({7, 1.1f}, {4, 0.1f}).Contains(RangeOf(half, 6).max)) << name;
    }
}

TEST_F(Kinds, AnEggHatchesOnlyForAHeroWhoComesNear) {
    const Monster& egg = Add("bug_egg", {HERO_X + 2.4f, 0}, "scale: [-1, 1]");
    EXPECT_EQ(RangeOf(*egg.node, 3).Size().x, 0);
    // This shortens the distance from 2.4, where the egg lay still for three seconds, to 2.2.
    PutHero(HERO_X + 0.2f);
    EXPECT_GT(RangeOf(*egg.node, 2).Size().x, 0.5);
}

TEST_F(Kinds, AFrogHopsToAndFroBetweenWallsOrWaypoints) {
    AddBlock({3, 2}, {1, 4});
    AddBlock({7, 2}, {1, 4});
    // Both frogs have 3 units to hop in: the first between wall faces at 3.5 and 6.5, the second
    // between waypoints at 11 and 14.
    const std::array frogs{&Add("frog", {5, 0}), &Add("frog", {12, 0}, Path(2, -1))};
    game.Wait(12);
    for (const Monster* frog : frogs) {
        const Rect range = RangeOf(*frog->node, 20);
        EXPECT_THAT(range.Size().x, AllOf(Gt(1.8), Lt(5.5)));
        EXPECT_NEAR(range.max.y, 1.65, 0.15);
    }
}

TEST_F(Kinds, AFishLeapsAgainAndAgainAndBitesAtOnce) {
    Put("level/water", {5, 1}, "size: [3, 2]");
    const Monster& fish = Add("fish", {5, 1.6f});
    for (int leap = 0; leap < 3; ++leap) {
        // The leap fills 1.8 seconds and the rest 1.7, so each pass of the loop covers one whole
        // cycle and the next begins in step.
        EXPECT_NEAR(RangeOf(*fish.node, 1.8f).max.y, 4.8, 0.25);
        const Rect rest = RangeOf(*fish.node, 1.7f);
        EXPECT_EQ(rest.Size().y, 0);
        EXPECT_NEAR(rest.max.y, 1.7, 0.2);
    }
    Put("level/ledge", {5, 3});
    PutHero(5.6f, 3.25f);
    game.Wait(1.8f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
}

TEST_F(Kinds, ASwordsmanChasesWhatItSeesOnEitherSideUntilItIsOutOfReach) {
    // Both waypoints lie on its starting point, so it has no reason to walk except the hero.
    const Monster& skeleton = Add("skeleton", {5, 0}, Path(0, 0));
    // Places the hero relative to the skeleton, gives it half a second to react and returns how
    // far it goes in the next second.
    const auto wayInASecond = [&](float heroAt, float height = 0) {
        PutHero(skeleton.GetPos().x + heroAt, height);
        game.Wait(0.5f);
        const float start = skeleton.GetPos().x;
        game.Wait(1);
        return skeleton.GetPos().x - start;
    };
    EXPECT_NEAR(wayInASecond(-6.5f), 0, 0.1);
    EXPECT_NEAR(wayInASecond(-5.9f), -1.4, 0.05);
    // This depends on the call before it, which started the chase: 7.5 is beyond the distance at
    // which a calm skeleton notices him, as 6.5 already was.
    EXPECT_NEAR(wayInASecond(7.5f), 1.4, 0.05) << "once seen, he is followed further";
    EXPECT_NEAR(wayInASecond(-9), 0, 0.3);
    EXPECT_NEAR(wayInASecond(5.9f), 1.4, 0.05);

    game.Await("its blow", [] { return Hero().currentHp == FULL_HP - 1; });
    AddBlock({skeleton.GetPos().x - 4, 0.5f}, {1, 1});
    // A chase covers 1.4 in a second and a walk about 1, so anything above -1.05 means that it
    // does not pursue the hero on the block.
    EXPECT_GT(wayInASecond(-4, 1), -1.05) << "it only walks back to its path";
}

TEST_F(Kinds, ABomberCostsOneHitPointAndItsOwnLife) {
    const Monster& rat = Add("bomb_rat", {HERO_X + 4, 0});
    game.Await("the blast", [&] { return rat.isDead; });
    game.Wait(0.5f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
    EXPECT_FALSE(Find<Bomb>().IsActive());
    EXPECT_EQ(LevelMap::Loaded()->totalKill, 1);
}

TEST_F(Kinds, TheBombOfAKilledBomberIsHarmless) {
    Monster& rat = Add("bomb_rat", {HERO_X + 2, 0});
    game.Await("the attack", [&] { return rat.IsAttacking(); });
    Hit(rat, DEADLY);
    EXPECT_FALSE(Find<Bomb>().IsActive());
    game.Wait(1);
    EXPECT_EQ(Hero().currentHp, FULL_HP);
}

TEST_F(Kinds, ThrowersShootOnlyAtAHeroInPlainSightAhead) {
    for (const char* kind : {"cactus", "crow_archer"}) {
        SCOPED_TRACE(kind);
        Monster& thrower = Add(kind, {5, 0}, "canMove: false, scale: [-1, 1]");
        const Spike& shot = *thrower.node->GetInChildren<Spike>();
        const auto shootsAt = [&](float x) {
            PutHero(x);
            return game.RunUntil([&] { return shot.IsActive(); }, 1);
        };
        // The thrower stands at 5 and faces left: 8 is behind it, -1 is 6 units ahead and too far,
        // 0 is 5 units ahead and in range.
        EXPECT_FALSE(shootsAt(8));
        EXPECT_FALSE(shootsAt(-1));
        // Read anew for each kind, since the hero keeps the wound from the one before.
        const int hp = Hero().currentHp;
        EXPECT_TRUE(shootsAt(0));
        game.Wait(1);
        EXPECT_EQ(Hero().currentHp, hp - 1);
        EXPECT_FALSE(shot.IsActive());
        thrower.node->Destroy();
    }
}

TEST_F(Kinds, AThrowerKilledInItsWindUpThrowsNothing) {
    Monster& cactus = Add("cactus", {HERO_X + 4, 0}, "scale: [-1, 1]");
    game.Wait(0.4f);
    Hit(cactus, DEADLY);
    EXPECT_FALSE(game.RunUntil([] { return Find<Spike>().IsActive(); }, 1));
}

TEST_F(Kinds, TheDropperDropsAtOnceAndThenEveryFourSeconds) {
    Add("ember_fly", {HERO_X + 0.1f, 4}, "canMove: false");
    game.Wait(1);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
    PutHero(HERO_X + 0.9f);
    // The clock now stands at 4.5 seconds and the second drop has not yet hurt him; 0.6 seconds
    // later it has.
    game.Wait(3.5f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
    game.Wait(0.6f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 2) << "a near miss scorches too";
}

TEST_F(Kinds, ASpiderPliesBetweenFloorAndCeilingAndBitesOnceForEachContact) {
    AddBlock({5, 5.5f}, {6, 1});
    const Monster& spider = Add("spider", {5, 2});
    // The ceiling's underside is at 5, and the spider turns half a unit short of it and of the
    // floor.
    const Rect range = RangeOf(*spider.node, 5);
    EXPECT_NEAR(range.max.y, 4.5, 0.1);
    EXPECT_NEAR(range.min.y, 0.45, 0.1);

    game.Await("it to climb", [&] { return spider.GetPos().y > FLOOR + 4; });
    PutHero(5);
    game.Await("the bite", [] { return Hero().currentHp < FULL_HP; });
    game.Wait(3.5f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1) << "the bite throws him against it again";
    EXPECT_GT(spider.GetPos().y, FLOOR + 4);
}

TEST_F(Kinds, AReusedSpiderHangsOnANewThreadAndNeitherDriftsNorSticks) {
    AddBlock({5, 5.5f}, {12, 1});
    // The ledge begins at x 9.2, just 0.2 beside the line on which the spider will hang.
    AddBlock({9.7f, 0.5f}, {1, 1});
    Monster& spider = Add("spider", {2, 2});
    game.Wait(0.1f);
    Hit(spider, DEADLY);
    game.Wait(1.2f);

    spider.Spawn({9, FLOOR + 3}, {1, 1});
    const LineRenderer& thread = *spider.node->GetInChildren<LineRenderer>();
    EXPECT_TRUE(thread.IsRunning());
    // The thread must start at the ceiling above the new place, not above x 2 where the spider
    // first hung.
    EXPECT_LT(Distance(thread.points[0], {9, FLOOR + 5}), 0.05);
    game.Wait(5);
    const Rect range = RangeOf(*spider.node, 6);
    EXPECT_LT(range.Size().x, 0.05);
    EXPECT_GT(range.Size().y, 3) << "the ledge that it brushes does not hold it";
}

}  // namespace
