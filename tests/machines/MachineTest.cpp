/*
 * Tries out the machines of a level one by one: levers, lifts, fans, buttons, springs, triggers,
 * chests and others. Enter starts a small fixture level and builds the machines from a piece of
 * YAML as one layer, in which Get then finds them by name. The hero is mostly placed directly
 * beside or on a machine, uses it by script, and the test measures after a wait where he or the
 * machine has ended up. Hearts, coins and unlocked items are saved values, so they are set before
 * the level is entered.
 */
#include "engine/device/Prefs.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "engine/physics/Body.h"
#include "engine/ui/Label.h"
#include "engine/ui/input/Input.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/level/pickups/Coin.h"
#include "gameplay/level/platforms/BreakablePlatform.h"
#include "gameplay/level/switches/Lever.h"
#include "gameplay/level/switches/LeverButton.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

// The height of the hero's feet when he stands on the floor. The YAML texts repeat it as -4.5.
constexpr float FLOOR = -4.5f;

/// The hero stands at x = -6 on a bare floor.
class MachineTest : public GameTest {
protected:
    /// Builds the nodes side by side, as one layer of a map.
    void Enter(const std::string& nodes, int level = 2) {
        StartFixtureLevel("yard", level);
        // The text follows the colon directly, so a list in brackets must begin with a space and
        // an indented list with a line break, or it is not valid YAML.
        layer = &Spawn("children:" + nodes);
        game.Wait(0.3f);
    }

    // The name must exist in the layer, since the result of Find is dereferenced unchecked. A node
    // without a name of its own goes by the last part of its template, such as "lift" for
    // level/lift.
    Node& Get(std::string_view name) const { return *layer->Find(name); }
    static PlayerController& Hero() { return *PlayerManager::Instance->selectedPlayer; }

    void Put(Node& node, Vec2 position) {
        node.SetPosition(position);
        // Without this the speed of an earlier fall or ride would carry on at the new place. The
        // node needs a Body. The wait afterwards gives contacts and triggers time to take effect.
        node.Get<Body>()->velocity = {};
        game.Wait(0.3f);
    }
    void PutHero(float x, float y = FLOOR) { Put(*Hero().node, {x, y}); }
    void UseAt(float x) {
        PutHero(x);
        Play("press use");
    }
    /// The greatest height of the hero's feet above the floor within that time.
    float Peak(float seconds) {
        float peak = 0;
        // The condition can never hold, because peak starts at 0 and only grows. RunUntil
        // therefore runs for the whole time and serves to sample the height as it goes.
        game.RunUntil([&] { return (peak = std::max(peak, Hero().GetPos().y - FLOOR)) < 0; }, seconds);
        return peak;
    }
    static std::string Path(Vec2 to) {
        // The first point is the machine's own place and the second lies at the given offset from
        // it, so {0, 2} takes a lift at -4 up to -2.
        return fmt::format("Path/active: true, Path/children: [{{}}, {{position: [{}, {}]}}]", to.x, to.y);
    }

    Ref<Node> layer;
};

TEST_F(MachineTest, TwoLeversHoldOneLiftAndLeaveTheFanOfTheirColourAlone) {
    Enter(R"(
  - {template: level/lever, color: Blue, position: [-6, -4.5]}
  - {template: level/lever, color: Blue, position: [-2, -4.5]}
  - {template: level/fan, color: Blue, position: [8, -4.5]}
  - {template: level/lift, name: Other, position: [12, -4], )" +
          Path({0, 2}) + R"(}
  - {template: level/lift, color: Blue, position: [3, -4], )" +
          Path({0, 2}) + "}");
    // Each use flips one lever. The first raises the lift from -4 to -2, and the second changes
    // nothing. Switching the first off still leaves the other holding it, and only when both are
    // off does it sink back to -4.
    for (const auto& [lever, height] : {std::pair{-6.0f, -2.0f}, {-2, -2}, {-6, -2}, {-2, -4}}) {
        UseAt(lever);
        game.Wait(1.5f);
        EXPECT_FLOAT_EQ(Get("lift").Position().y, height);
        EXPECT_EQ(Get("Other").Position().y, -4);
    }
    // With a blue lever on again, the blue fan must still not lift the hero. The colour is shared
    // but the fan does not listen to this kind of lever.
    UseAt(-6);
    PutHero(8);
    EXPECT_LT(Peak(2), 0.1f);
}

TEST_F(MachineTest, AFanLeverTurnsAFanOnAndARunningOneOff) {
    Enter(R"(
  - {template: level/fan_lever, position: [-6, -4.5]}
  - {template: level/fan, position: [0, -4.5]}
  - {template: level/fan, running: true, position: [6, -4.5]})");
    EXPECT_TRUE(Get("fan_lever/Screen/Off").IsActive());
    UseAt(-6);
    // Both fans get 4 s to run up or die down before their lift is measured.
    game.Wait(4);
    EXPECT_TRUE(Get("fan_lever/Screen/On").IsActive());
    PutHero(6);
    EXPECT_LT(Peak(1), 0.1f);
    PutHero(0);
    EXPECT_NEAR(Peak(2), 6.3f, 0.6f);
}

TEST_F(MachineTest, PairedButtonsStayDownUntilTheBoxAndTheHeroHaveLeft) {
    Enter(R"(
  - {template: level/button, name: A, position: [0, -4.5]}
  - {template: level/button, name: B, position: [4, -4.5]}
  - {template: level/box, position: [0, -4]})");
    const auto pressed = [&] {
        return Get("A").Get<LeverButton>()->isTriggered + Get("B").Get<LeverButton>()->isTriggered;
    };
    EXPECT_EQ(pressed(), 2);
    // The hero takes over on B before the box is moved off A, so the pair is never without a
    // weight. One weight on either button keeps both down.
    PutHero(4);
    Put(Get("box"), {9, -4});
    EXPECT_EQ(pressed(), 2);
    PutHero(-6);
    EXPECT_EQ(pressed(), 0);
}

TEST_F(MachineTest, EveryCarrierTakesAHeroAlong) {
    const std::pair<const char*, Vec2> rides[] = {
        {"lift", {0, 4}}, {"lift", {4, -1}}, {"ferry", {6, 0}}, {"cart", {8, 0}}, {"hoist", {0, 4}}};
    for (const auto& [carrier, way] : rides) {
        SCOPED_TRACE(carrier);
        // A fresh launch for each ride keeps the last carrier and lever out of the next one.
        game.Launch();
        Enter(fmt::format(" [{{template: level/{}, position: [0, -3], {}}}, {{template: level/lever}}]", carrier,
                          Path(way)));
        PutHero(0, -3);
        // The hero has to stay on the carrier, so the lever is worked by a direct call and not by
        // walking to it.
        Get("lever").Get<Lever>()->OnUse();
        game.Await(
            "the far end",
            [&] {
                return Distance(Get(carrier).Position(), Vec2{0, -3} + way) < 0.35f;
            },
            8);
        EXPECT_NEAR(Hero().GetPos().x, Get(carrier).Position().x, 0.7f);
        EXPECT_NEAR(Hero().GetPos().y, Get(carrier).Position().y, 0.1f);
    }
}

TEST_F(MachineTest, ALiftLetsAHeroUpThroughItUnlessItIsTilted) {
    // The path is there only because a lift needs two points. No lever is used, so the lift stays
    // at -2.6 and the hero has to come up through it from the floor below.
    Enter("\n  - {template: level/lift, position: [-6, -2.6], " + Path(UP) + "}" +
          "\n  - {template: level/lift, position: [4, -2.6], rotation: 2, " + Path(UP) + "}");
    Play("press jump\nwait 1.5");
    EXPECT_NEAR(Hero().GetPos().y, -2.6f, 0.05f);
    PutHero(4);
    Play("press jump");
    // Even a tilt of 2 degrees makes the lift solid from below, so the jump ends against its
    // underside.
    EXPECT_LT(Peak(1.5f), 0.6f);
}

TEST_F(MachineTest, ASpringThrowsAHeroEquallyHighFromAnyFall) {
    Enter(" [{template: level/spring, position: [0, -4.5]}]");
    for (const float drop : {1.0f, 4.0f}) {
        // PutHero is not used here because its 0.3 s wait could already run through the landing
        // and the throw.
        Hero().node->SetPosition({0, FLOOR + drop});
        game.Await("the throw", [] { return Hero().Velocity().y > 10; });
        EXPECT_NEAR(Peak(1), 5.4f, 0.3f);
        PutHero(-6);
    }
}

TEST_F(MachineTest, ASeeSawTipsUnderAHeroAndLevelsOut) {
    Enter(" [{template: level/see_saw, position: [0, -2]}]");
    PutHero(1.2f, -1.8f);
    game.Wait(0.3f);
    EXPECT_LT(Get("see_saw/Plank").Rotation(), -8);
    PutHero(-6);
    game.Wait(2);
    EXPECT_NEAR(Get("see_saw/Plank").Rotation(), 0, 1);
}

TEST_F(MachineTest, ACrumblingPlatformDropsItsHeroAndGrowsBack) {
    Enter(" [{template: level/crumbling, position: [0, -1]}]");
    PutHero(0, -1);
    // Together with the 0.3 s in PutHero this is 1 s on the platform, which still holds. At 2 s
    // the hero lies on the floor, and by 4.3 s the platform has grown back.
    game.Wait(0.7f);
    EXPECT_NEAR(Hero().GetPos().y, -1, 0.2f);
    game.Wait(1);
    EXPECT_NEAR(Hero().GetPos().y, FLOOR, 0.1f);
    game.Wait(2.3f);
    EXPECT_TRUE(Get("crumbling").Get<BreakablePlatform>()->IsWhole());
    PutHero(0, -1);
    EXPECT_NEAR(Hero().GetPos().y, -1, 0.2f);
}

TEST_F(MachineTest, AWallFallsToTheThirdBlowAndUncoversItsSecret) {
    Enter(" [{template: level/wall, position: [-4.9, -3.5]}, {template: level/hidden_layer}]");
    for (int blow = 1; blow <= 3; ++blow) {
        // Checked before each blow, so the wall has to survive the first two as well.
        EXPECT_TRUE(Get("wall").IsActive());
        Play("press attack\nwait 0.8");
    }
    EXPECT_FALSE(Get("wall").IsActive());
    EXPECT_EQ(Get("hidden_layer").Get<TerrainShape>()->color.a, 0);
}

TEST_F(MachineTest, ATriggerFiresOnceAndKeepsItsZoomOnlyForAHeroWhoGoesOn) {
    Enter(R"(
  - {name: Flag, NodeSwitch: {}}
  - {template: level/trigger, position: [-3, -4], Trigger: {zoomSize: 1, callback: NodeSwitch.SetActive(false) on Flag}})");
    PutHero(-3.4f);
    EXPECT_FALSE(Get("Flag").IsActive());
    // Switched on again by hand, so that a second firing of the trigger would show as the flag
    // going off.
    Get("Flag").SetActive(true);
    PutHero(-6);
    game.Wait(2);
    // The camera's usual size is 5. A hero who turns back gets it again, while one who walks on
    // past the trigger keeps 5 + 1 = 6.
    EXPECT_NEAR(CameraShake::Instance->GetCurrentSize(), 5, 0.06f);

    Play("hold right\nwait 1.5\nrelease right\nwait 2");
    EXPECT_NEAR(CameraShake::Instance->GetCurrentSize(), 6, 0.12f);
    EXPECT_TRUE(Get("Flag").IsActive());
}

TEST_F(MachineTest, ATriggerWithoutAZoomLeavesTheCameraToAHeroWhoTurnsBack) {
    Enter(" [{template: level/trigger, position: [-3, -3], Trigger.camPos: [30, 0]}]");
    game.Wait(1);
    const float cameraX = CameraShake::Instance->node->Position().x;
    PutHero(-3.2f);
    PutHero(-6);
    game.Wait(2);
    EXPECT_NEAR(CameraShake::Instance->node->Position().x, cameraX, 0.1f);
}

TEST_F(MachineTest, ARightAnswerWinsAndAWrongOneCostsAHeart) {
    for (const bool isCorrect : {true, false}) {
        // The launch comes after the values are set, so each round starts with 2 hearts and level
        // 2 open. A right answer opens level 3, and a wrong one takes a heart.
        Play("pref Heart 2\npref TotalUnlockedLevel_Block 2\npref Stats_2_Block \"01\"\nlaunch");
        Enter(fmt::format(" [{{template: level/answer, correct: {}, position: [-5, -1]}}]", isCorrect));
        game.TapWorld({-5, -1});
        game.Await("the end", [] { return GameController::Instance->isLevelDone; });
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), isCorrect ? 3 : 2);
        EXPECT_EQ(PrefInfo::GetHeart(), isCorrect ? 2 : 1);
    }
}

TEST_F(MachineTest, AWorldButtonActsOnlyForAFingerThatComesUpOnIt) {
    Enter(R"( [{template: level/world_button, position: [-3, -2], callback: "NodeSwitch.SetActive(true) on Lamp"},
               {name: Lamp, active: false, NodeSwitch: {}}])");
    const Vec2 button = Camera::Main()->WorldToScreen({-3, -2});
    Input& input = Input::Get();
    // Finger 1 is lifted far from the button, and finger 2 rests on it until the input is
    // cancelled. Neither counts as a press.
    input.FingerDown(1, button);
    input.FingerUp(1, button + Vec2{0, 200});
    input.FingerDown(2, button);
    game.RunFrames(10);
    input.Cancel();
    game.RunFrames(2);
    EXPECT_FALSE(Get("Lamp").IsActive());

    game.TapWorld({-3, -2});
    EXPECT_TRUE(Get("Lamp").IsActive());
}

TEST_F(MachineTest, AChestSpillsItsCoinsOnce) {
    Enter(" [{template: level/chest, position: [-6, -4.5]}]");
    // The second use must not spill anything more. The walk left and right then gathers what lies
    // about, and the total of 500 shows that it came once.
    Play("press use\npress use\nwait 1");
    EXPECT_EQ(Get("chest/Contents").ChildCount(), 0);
    Play("wait 2\nhold left\nwait 0.5\nrelease left\nhold right\nwait 1.2");
    EXPECT_EQ(GameController::Instance->currentEarnedCoin, 500);
}

TEST_F(MachineTest, OnABossLevelOnlyAKeyChestOpensAndOnlyOnceItHasGrown) {
    Enter(" [{template: level/key_chest, position: [-6, -4.5]}, {template: level/chest, position: [0, -4.5]}]", 16);
    Play("press use\nwait 3");
    // The first use came too early, so all four pieces are still inside. After these 3 s the chest
    // has grown, and the next use opens it.
    EXPECT_EQ(Get("key_chest/Treasure").ChildCount(), 4);
    Play("press use");
    // The hero has the key once this reads 0, so 0 does not stand for an empty hand.
    game.Await("the key", [] { return Hero().collectedKey == 0; });
    UseAt(0);
    game.Wait(1);
    EXPECT_EQ(Get("chest/Contents").ChildCount(), 5);
}

TEST_F(MachineTest, TheStandLendsTheLastLockedSwordAndIsGoneWhenThereIsNone) {
    // Unlocks swords 1 to 6, which leaves 7 as the only locked one. The stand must lend that one
    // and pass over its overrideId 2, and lending it does not unlock it.
    for (int id = 1; id < 7; ++id) Play(fmt::format("pref Lock_3_{} 1", id));
    Play("pref Sword 7");
    Enter(" [{template: level/sword_stand, Sword.overrideId: 2, position: [-6, -4.5]}]");
    Play("press use");
    EXPECT_EQ(GameController::Instance->trialSword, 7);
    EXPECT_FALSE(PrefInfo::IsUnlocked(7, PrefInfo::SWORD));

    Play("pref Lock_3_7 1");
    EXPECT_FALSE(Spawn("template: level/sword_stand").IsActive());
}

TEST_F(MachineTest, TheStationUpgradesForCoinsAndThenForAnAd) {
    // The first upgrade costs 800, and 1599 leaves 799 after it. That is too little for another,
    // so the board turns to the ad.
    Play("pref Coin 1599\npref PlayerRank 2");
    Enter(" [{template: level/upgrade_station, position: [-6, -4.5]}]");
    Play("press use\nwait 0.5");
    EXPECT_EQ(CoinManager::Instance->GetCoin(), 799);
    EXPECT_EQ(Get("upgrade_station/Board/Damage").Get<Label>()->Text(), "60-65");
    EXPECT_TRUE(Get("upgrade_station/Board/ByAd").IsActive());

    Play("press use\nad close\nwait 2");
    EXPECT_EQ(PrefInfo::GetPlayerLevel(), 1);
    Play("press use\nad finish\nwait 1");
    EXPECT_EQ(PrefInfo::GetPlayerLevel(), 2);
    EXPECT_EQ(CoinManager::Instance->GetCoin(), 799);
}

TEST_F(MachineTest, IncompleteMachinesAreContentErrors) {
    game.Launch();
    const std::pair<const char*, const char*> cases[] = {
        {"{template: level/lift, Path/children: [{}]}", "its path needs two points"},
        {"template: level/cart", "its path needs two points"},
        {"{template: level/chest, TreasureChest.isKey: true}", "a key chest needs a key"},
        {"{template: level/wall, BreakableWall.walls: [Intact, Cracked]}", "needs 3 entries"}};
    for (const auto& [yaml, error] : cases) {
        // The matcher expects something to call, so the spawn is wrapped in a lambda and the error
        // is thrown inside the matcher.
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<ContentError>(HasSubstr(error)));
    }
}

}  // namespace
