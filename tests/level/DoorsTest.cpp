/*
 * Spawns doors, keys and prisons from their templates on the yard's flat floor, lets the game run
 * for set times, then measures where things stand and who holds what. Enter comes first in each
 * test, since Place and Hero work on the level it starts. The hero links the parts: touching a key
 * sets collectedKey, and reaching a prison hands the key to its lock. The last test turns to nodes
 * that must fail while being built.
 */
#include "engine/animation/Rig.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/level/doors/Door.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/doors/Prison.h"
#include "level/YardTest.h"

namespace {

using DoorsTest = YardTest;
using testing::HasSubstr;

TEST_F(DoorsTest, ADoorSettlesOnTheGroundInItsChaptersLook) {
    // Chapters are eight levels long, so level 9 opens the second, whose doors take the cavern
    // leaf.
    Enter(9);
    const Node& near = Place("level/door", 0, 0.7f);
    const Node& far = Place("level/door", 5, 3);
    // The near door, 0.7 up, drops to the floor in this time, while the one 3 up must not move at
    // all, hence the exact comparison.
    game.Wait(0.4f);
    EXPECT_NEAR(near.Position().y, FLOOR - 0.1f, 0.02f);
    EXPECT_EQ(far.Position().y, FLOOR + 3);
    EXPECT_EQ(near.Find("Leaf")->Get<SpriteRenderer>()->sprite, Sprite::Load("level/door_leaf_cavern"));
}

TEST_F(DoorsTest, ADoorTurnsBackMidwayAtAnyRelease) {
    Enter();
    Door& door = *Place("level/door", 0).Get<Door>();
    const Node& leaf = *door.node->Find("Leaf");
    door.OnActivated(*Hero().node);
    // Five frames leave the leaf part way up, so the release has to reverse a running move. It
    // rests near 0.93 when closed and 2.84 when open.
    game.RunFrames(5);
    door.OnReleased(*door.node);
    game.Wait(1);
    EXPECT_NEAR(leaf.LocalPosition().y, 0.93f, 0.02f);

    door.OnActivated(*Hero().node);
    game.Wait(1);
    EXPECT_NEAR(leaf.LocalPosition().y, 2.84f, 0.02f);
}

TEST_F(DoorsTest, AShownKeyCannotBeTakenUntilItHasPoppedUp) {
    Enter();
    Key& key = *Place("level/key", 0, 0, "active: false").Get<Key>();
    // The key appears on the hero himself, so only its own delay can keep it from being taken at
    // 0.3 s.
    key.Show(Hero().GetPos(), {0, 1});
    game.Wait(0.3f);
    EXPECT_EQ(Hero().collectedKey, PlayerController::NO_KEY);
    game.Wait(0.5f);
    EXPECT_EQ(Hero().collectedKey, 0);
    EXPECT_FALSE(key.node->IsActive());
}

TEST_F(DoorsTest, AShownKeyComesToRestWithinReach) {
    Enter();
    Place("level/ledge", 10, 1.8f);
    const struct {
        Vec2 from, rest;
    } cases[] = {
        {{0, 0}, {0.7f, 0.7f}},
        {{4, 8}, {4.7f, 0.7f}},      // a long fall
        {{9, 2}, {9.7f, 2.7f}},      // onto a plank
        {{19.6f, 0}, {19.7f, 0.7f}}  // beside a wall
    };
    // Both points count from the floor. In the last case the throw alone would carry the key to
    // 19.6 + 0.7 = 20.3, past the wall at 20, so it has to stop at about 19.7.
    for (const auto& [from, rest] : cases) {
        Key& key = *Place("level/key", 0, 0, "active: false").Get<Key>();
        key.Show(from + UP * FLOOR, {0.7f, 1.7f});
        game.Wait(3);
        EXPECT_LT(Distance(key.node->Position(), rest + UP * FLOOR), 0.3f) << "from x = " << from.x;
    }
}

TEST_F(DoorsTest, APrisonOpensForItsLastKeyAndOffersTheHostagesSkin) {
    Enter(2, "yard_for_two");
    Place("level/key", 0, 0.8f);
    Place("level/key2", 1, 0.8f);
    Prison& prison = *Place("level/prison2", 6, 0, "skin: 7").Get<Prison>();
    const Node& bars = *prison.node->Find("Bars");

    // The first hero passes both keys but brings only the sun key, so the bars must wait for the
    // second hero.
    RunTo(5);
    game.Wait(2);
    EXPECT_TRUE(bars.Find("SunLock/SunKey")->IsActive());
    EXPECT_FALSE(bars.Find("DropLock/DropKey")->IsActive());
    EXPECT_FALSE(prison.isTriggered);

    PlayerManager::Instance->Switch();
    RunTo(5);
    game.Await("the level's end", [] { return LevelMap::Loaded()->isFinished; });
    EXPECT_GE(bars.LocalPosition().y, 2.82f);
    EXPECT_EQ(GameController::Instance->rescueID, 7);
    const Rig& hostage = *prison.node->GetInChildren<Rig>();
    EXPECT_EQ(hostage.Skin(), "7_2");
    EXPECT_TRUE(hostage.CurrentClip(0).starts_with("win"));

    // A key that comes after the opening must leave the count at 0, not take it to -1.
    prison.OnKey(0);
    EXPECT_EQ(prison.requireKey, 0);
}

TEST_F(DoorsTest, AHostageWhoseSkinIsOwnedOffersNothing) {
    Enter();
    PrefInfo::SetUnlocked(7, true, 0);
    Place("level/prison", 6, 0, "skin: 7").Get<Prison>()->Unlock();
    game.Await("the level's end", [] { return LevelMap::Loaded()->isFinished; });
    EXPECT_EQ(GameController::Instance->rescueID, GameController::NONE);
}

TEST_F(DoorsTest, WhatCouldNeverBeWonIsAContentError) {
    Enter();
    // ErrorOf gives an empty string when nothing is thrown, so a node that builds without
    // complaint fails these checks too.
    EXPECT_THAT(ErrorOf("{template: level/key, Key.id: 2}"), HasSubstr("no slot"));
    EXPECT_THAT(ErrorOf("{template: level/door, Door.id: -1}"), HasSubstr("no key"));
    EXPECT_THAT(ErrorOf("{template: level/prison, Prison.requireKey: 3}"), HasSubstr("more keys"));
    EXPECT_THAT(ErrorOf("{template: level/prison, skin: 999}"), HasSubstr("999_2"));
    EXPECT_THAT(ErrorOf("{template: level/level}"), HasSubstr("no hero"));
}

}  // namespace
