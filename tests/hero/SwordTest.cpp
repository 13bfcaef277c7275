/*
 * Measures what sword swings do: which clip follows which, how much they take and how far they
 * reach, and how the damage number and the upgrade show behave. Dummy() places a passive monster
 * relative to where the hero stands at that moment. DamageTo() swings at it once, works out its
 * loss and removes it, so each measurement needs a new dummy.
 */
#include "engine/physics/Body.h"
#include "engine/ui/Label.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/text/DamageTextEffect.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/enemies/Monster.h"
#include "hero/HeroTest.h"

namespace {

using enum PlayerInput;

class SwordTest : public HeroTest {
protected:
    /// A monster that stands still and does not fight back, that far to the hero's right.
    Monster& Dummy(std::string_view kind, float ahead, int hp = 1000, float facing = 1) {
        Node& dummy =
            Spawn(fmt::format("{{template: monsters/{}, position: [{}, -4.5], scale: [{}, 1], hp: {}, canMove: false, "
                              "Monster.canAttack: false}}",
                              kind, Hero().GetPos().x + ahead, facing, hp));
        game.Wait(0.1f);
        return *dummy.Get<Monster>();
    }

    /// What one swing costs a monster, which is then taken away.
    int DamageTo(Monster& monster) {
        game.Press(Attack);
        // Long enough for the swing to land and for the chain to lapse, so the next press starts
        // with the first swing again.
        game.Wait(0.5f);
        monster.node->Destroy();
        return monster.maxHP - monster.hp;
    }
};

TEST_F(SwordTest, SwingsChainWhileEachFollowsInTime) {
    Enter();
    // Each pause counts from the press before. 0.1 s is too soon to change the swing, 0.2 and 0.3
    // s move on to the second and the third, 0.3 s after the third begins again, and 0.5 s is too
    // late to go on from the first.
    const std::pair<float, const char*> presses[] = {
        {0, "sword/attack1"},    {0.1f, "sword/attack1"}, {0.2f, "sword/attack2"},
        {0.3f, "sword/attack3"}, {0.3f, "sword/attack1"}, {0.5f, "sword/attack1"},
    };
    for (const auto& [pause, swing] : presses) {
        game.Wait(pause);
        Controls().Attack();
        EXPECT_EQ(Clip(1), swing) << pause;
    }
    game.Hold(Right);
    game.Wait(0.3f);
    Controls().Attack();
    EXPECT_EQ(Clip(1), "sword/attack2_move");
}

TEST_F(SwordTest, DamageGrowsWithTheRankAndIsSometimesDoubled) {
    PrefInfo::SetPlayerRank(3);
    Enter();
    int criticals = 0;
    for (int blow = 0; blow < 40; ++blow) {
        const int damage = DamageTo(Dummy("goblin", 1.5f));
        // An ordinary blow takes about 67 at this rank and a doubled one about 134, so 100 tells
        // them apart.
        const bool isCritical = damage > 100;
        criticals += isCritical;
        EXPECT_NEAR(isCritical ? damage / 2 : damage, 67, 2);
    }
    EXPECT_GT(criticals, 0);
    EXPECT_LT(criticals, 12);
}

TEST_F(SwordTest, WhatASwingReaches) {
    Enter();
    EXPECT_EQ(DamageTo(Dummy("goblin", 2.2f)), 0);
    EXPECT_EQ(DamageTo(Dummy("goblin", -0.9f)), 0);
    EXPECT_EQ(DamageTo(Dummy("gold_pig", 1.5f)), 10);
    // Mirrored by the -1, the boar loses nothing; turned the other way on the next line, it loses
    // at least 50.
    EXPECT_EQ(DamageTo(Dummy("shield_boar", 1.5f, 1000, -1)), 0);
    EXPECT_GE(DamageTo(Dummy("shield_boar", 1.2f, 1000, 1)), 50);
}

TEST_F(SwordTest, AKillingUpSwingLaunchesTheMonster) {
    Enter();
    const Monster& monster = Dummy("goblin", 1.2f, 10);
    Hero().CheckAttack("Attack_up");
    EXPECT_TRUE(monster.isDead);
    EXPECT_GE(monster.node->Get<Body>()->velocity.y, 7);
}

TEST_F(SwordTest, TheUpgradeShowGivesBackTheControlsAndTheView) {
    Enter();
    Hero().EquipSword(2);
    // Stays down through the show, during which he must not move.
    game.Hold(Right);
    game.Wait(0.2f);
    Hero().Upgrade();
    const float x = Hero().GetPos().x;
    game.Wait(2.8f);
    EXPECT_NEAR(Hero().GetPos().x, x, 0.01f);
    EXPECT_NEAR(CameraShake::Instance->GetCurrentSize(), 4, 0.1f);

    game.Wait(3);
    EXPECT_TRUE(Controls().isActive);
    EXPECT_NEAR(CameraShake::Instance->GetCurrentSize(), 5, 0.1f);
    EXPECT_EQ(Clip(), "sword/idle1");
}

}  // namespace

TEST_F(SwordTest, ADamageNumberJumpsUpOffTheMonsterClearOfTheHelmet) {
    Enter();
    const float helmet = Hero().GetPos().y + 1.3f;
    for (const char* kind : {"jelly", "goblin", "shield_boar"}) {
        SCOPED_TRACE(kind);
        Dummy(kind, 0.9f);
        Ref<DamageTextEffect> shown;
        game.Hold(Attack);
        game.Await("a damage number", [&] {
            for (const auto& number : FindAll<DamageTextEffect>())
                if (number->IsUsing()) shown = number;
            return shown;
        });
        game.Release(Attack);
        Label& label = *shown->node->GetInChildren<Label>();
        // Checks every letter in each frame until the number is done, as a dip that lasts only a
        // moment counts too.
        for (int frame = 0; shown->IsUsing(); game.RunFrames(1), ++frame) {
            for (const auto& letter : label.Block().Letters())
                ASSERT_GT(label.node->Transform().Point(letter.pen).y, helmet) << frame;
        }
    }
}
