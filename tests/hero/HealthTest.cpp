/*
 * Hurts and kills heroes in several ways and checks what that costs in points and hearts, and
 * where they come back. Points and hearts are kept outside the level, in PrefInfo and
 * HeartManager, so a loss outlasts a new SetUp(), and a test that needs a certain amount sets it
 * before the level starts. With no heart left, a death leads to the continue panel instead of
 * straight to the respawn.
 */
#include "framework/flow/GameController.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "hero/HeroTest.h"

namespace {

using enum PlayerInput;
using testing::AllOf;
using testing::Contains;
using testing::Not;

class HealthTest : public HeroTest {
protected:
    static int Hearts() { return HeartManager::Instance->currentHeart; }
    // Looks only at the selected hero, and its condition already holds while he is alive, so he
    // has to be dead first.
    void AwaitRespawn() {
        game.Await("the respawn", [] { return !Hero().isDead; });
    }
};

TEST_F(HealthTest, AHitCostsOnePointThatStaysLostInTheNextLevel) {
    Enter();
    // It stands to the right of the hero at -6, so the blow has to push him left. Its name comes
    // back in the event with underscores for spaces, after the level number in three digits.
    Node& attacker = Spawn("{name: Big Bad Wolf, position: [-5, -4.5]}");
    Hero().Strike(attacker);
    Hero().Die("die", &attacker);
    EXPECT_EQ(Hero().currentHp, 4) << "the second hit came too soon";
    EXPECT_EQ(Clip(1), "hurt");
    game.Wait(1.5f);
    EXPECT_LT(Hero().GetPos().x, START - 0.1f);
    EXPECT_THAT(Events(), Contains("DIE_002_Big_Bad_Wolf"));

    GameController::Instance->SetUp(2, GameMode::Block);
    EXPECT_EQ(Hero().currentHp, 4);
}

TEST_F(HealthTest, ASawCutsTwiceASecondUntilTheHeroIsDead) {
    Enter();
    Spawn("{layer: Default, tag: Saw, position: [-6, -4], CircleCollider: {radius: 1, isTrigger: true}}");
    game.Wait(1.3f);
    // Cuts at about 0, 0.5 and 1 s leave 2 of 5 points; those at 1.5 and 2 s take the rest.
    EXPECT_EQ(Hero().currentHp, 2);
    game.Wait(1);
    EXPECT_TRUE(Hero().isDead);
    EXPECT_EQ(Clip(), "die_explode");

    GameController::Instance->SetUp(2, GameMode::Block);
    EXPECT_EQ(Hero().currentHp, 5);
}

TEST_F(HealthTest, ADeathCostsAHeartAndLeadsBackToTheCheckpoint) {
    Enter();
    const int hearts = Hearts();
    Spawn("{template: level/checkpoint, position: [-2, -4.2]}");
    RunRightTo(3);
    Hero().Die("die0", nullptr);
    EXPECT_EQ(PrefInfo::GetHP(), 4);

    // A dead hero takes no orders, so he stays near 3 with the key held.
    game.Hold(Right);
    game.Wait(1.9f);
    EXPECT_TRUE(Hero().isDead);
    EXPECT_NEAR(Hero().GetPos().x, 3, 0.15f);
    EXPECT_EQ(Hearts(), hearts - 1);
    game.Release(Right);

    AwaitRespawn();
    EXPECT_NEAR(Distance(Hero().GetPos(), {-2, FLOOR + 1}), 0, 0.03f);
    EXPECT_EQ(Hero().currentHp, 5);
    EXPECT_THAT(Events(), Contains("LOSEHEART_002"));
    game.Wait(1);
    RunRightTo(0);
}

TEST_F(HealthTest, ACheckpointBelongsToTheHeroWhoLitIt) {
    Enter("yard_for_two");
    Spawn("{template: level/checkpoint, position: [-3, -4.5]}");
    RunRightTo(0);
    Hero().Die("die_black", nullptr);
    AwaitRespawn();
    EXPECT_NEAR(Hero().GetPos().x, START, 0.01f);
}

TEST_F(HealthTest, EachLiquidSparesOnlyItsOwnHero) {
    struct Bath {
        const char* liquid;
        // Indexed by the hero's id. In water hero 0 is down to 3 after 0.8 s, while hero 1 keeps
        // his 5.
        std::array<int, 2> hpById;
    };
    Enter("yard_for_two");
    for (const Bath& bath : {Bath{"lava", {5, 0}}, Bath{"water", {3, 5}}, Bath{"poison", {0, 0}}}) {
        // Points carry over from one level to the next, so each round has to be set back to 5
        // before it starts.
        PrefInfo::SetHP(5);
        GameController::Instance->SetUp(2, GameMode::Block);
        Spawn(fmt::format("{{template: level/{}, position: [-4.5, -4], size: [6, 1]}}", bath.liquid));
        game.Wait(0.8f);
        for (const PlayerController* hero : PlayerManager::Instance->players)
            EXPECT_EQ(hero->currentHp, bath.hpById.at(hero->id)) << bath.liquid;
    }
}

TEST_F(HealthTest, OneAnswerBringsBackBothHeroes) {
    PrefInfo::SetHeart(0);
    Enter("yard_for_two");
    const auto& heroes = PlayerManager::Instance->players;
    for (PlayerController* hero : heroes) {
        hero->Die("die_black", nullptr);
        game.Wait(0.7f);
    }
    game.Tap("ContinuePanel.Continue");
    game.FinishAd();
    // AwaitRespawn() would not do, since it does not look at the second hero.
    game.Await("both to be back", [&] { return !heroes[0]->isDead && !heroes[1]->isDead; });
    EXPECT_EQ(Hearts(), 1);
    EXPECT_THAT(game.Panels(), Not(Contains("ContinuePanel")));
    RunRightTo(0);
}

TEST_F(HealthTest, NobodyAsksAgainOnceThePlayerHasGivenUp) {
    PrefInfo::SetHeart(0);
    Enter("yard_for_two");
    Hero().Die("die_black", nullptr);
    game.Tap("ContinuePanel.ToHome");
    game.Wait(1);
    PlayerManager::Instance->players[1]->Die("die_black", nullptr);
    game.Wait(3);
    EXPECT_TRUE(Hero().isDead);
    EXPECT_THAT(game.Panels(), AllOf(Contains("ResultPanelFail"), Not(Contains("ContinuePanel"))));
}

TEST_F(HealthTest, AHeroWhoHasWonCannotBeHurt) {
    Enter();
    PlayerManager::Instance->Joy();
    Hero().Die("die_black", nullptr);
    EXPECT_EQ(Hero().currentHp, 5);
}

}  // namespace
