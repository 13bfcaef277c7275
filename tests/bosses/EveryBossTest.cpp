/*
 * Holds the bosses to rules they share. One test leaves a boss alone for five minutes and watches
 * that it keeps repeating its cycle inside the arena; another retries in mid-fight and looks for
 * leftovers. Both are run from tables of bouts, whose printed form becomes the test's name. The
 * last test spawns incomplete bosses and expects loading to refuse them.
 */
#include "bosses/BossTest.h"
#include "engine/content/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/camera/CameraShake.h"
#include "gameplay/enemies/bosses/BossHealthBar.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/hero/PlayerController.h"
#include "screens/level/hud/GameUI.h"

namespace {

struct Cycle {
    Bout bout;
    // The share of its HP the boss keeps for the whole test, which selects the phase to be
    // watched.
    int percentLeft;
    /// Played once in every round.
    std::string clip;
    // In seconds, counted from the last frame on which `clip` was still playing.
    float longestRound;

    friend std::ostream& operator<<(std::ostream& out, const Cycle& cycle) {
        // This becomes part of a test name, so it must be unique and hold letters and digits only,
        // as in Boss3At40.
        return out << cycle.bout << "At" << cycle.percentLeft;
    }
};

class EveryBossTest : public BossTest, public testing::WithParamInterface<Bout> {};
class LeftAloneTest : public BossTest, public testing::WithParamInterface<Cycle> {};

TEST_P(LeftAloneTest, KeepsToItsCycleAndItsArenaForFiveMinutes) {
    const Cycle& cycle = GetParam();
    StartFight(cycle.bout);
    // At 100 percent no hit is dealt at all, since even one of 0 damage could count as a hit.
    // Multiplying before dividing keeps the whole-number result exact: 1500 * 60 / 100 = 900.
    if (cycle.percentLeft < 100) Hit(boss->maxHP * (100 - cycle.percentLeft) / 100);
    const Rect arena{ArenaCentre() + Vec2{-8.5f, -0.1f}, ArenaCentre() + Vec2{8.5f, 15}};

    double lastRound = Time::Now();
    // 300 seconds, or 18000 frames at 60 a second.
    for (int frame = 0; frame < 300 * Time::FRAME_RATE; ++frame) {
        game.RunFrames(1);
        // The hero is in its way, often in a corner, but never falls. Minions do.
        Hero().currentHp = Hero().maxHp;
        // The range is about twice as wide as the arena, so nearly half of the throws are clamped
        // into one of the corners.
        if (frame % 400 == 0) PlaceHero(Clamp(Random().Range(-16.0f, 16.0f), -8.1f, 8.1f));
        // Without this, a boss that waits for its minions to die would never go on to its next
        // round.
        if (frame % 600 == 0) std::ranges::for_each(Minions(), [](Monster* minion) { minion->Die("die"); });

        if (Clip() == cycle.clip) lastRound = Time::Now();
        ASSERT_LT(Time::Now() - lastRound, cycle.longestRound) << "stuck in " << Clip() << " at frame " << frame;
        ASSERT_TRUE(arena.Contains(boss->GetPos())) << boss->GetPos().x << ", " << boss->GetPos().y;
        // Gates stand a little beyond 8.5, so a hero past 8.6 has been pushed through one.
        ASSERT_LT(std::abs(Hero().GetPos().x), 8.6f) << "the hero is pressed through a gate at frame " << frame;
    }
    // Many shakes and zooms have passed by now, and the view's size must not have drifted away
    // with them.
    EXPECT_NEAR(CameraShake::Instance->GetCurrentSize(), CameraShake::Instance->defaultSize + 0.5f, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(, LeftAloneTest,
                         testing::Values(Cycle{MINOTAUR, 100, "attack1", 12}, Cycle{SLIME_KING, 100, "attack2", 12},
                                         Cycle{DRAGON, 100, "choke", 16}, Cycle{DRAGON, 40, "stunn", 16},
                                         Cycle{WARLORD, 100, "fight", 22}, Cycle{WARLORD, 60, "fight2", 14},
                                         Cycle{SPIDER_QUEEN, 100, "attack", 10}, Cycle{SPIDER_QUEEN, 40, "attack", 24},
                                         Cycle{ELDER_DRAGON, 40, "attack", 8}),
                         testing::PrintToStringParamName());

TEST_P(EveryBossTest, ARetryInMidFightLeavesNothingOfIt) {
    StartFight(GetParam());
    // A hero who died here would restart things by himself and spoil the retry.
    ShelterHero();
    EXPECT_TRUE(GameUI::Instance->bossHealthBar->node->IsLive());
    // Leaves three tenths of the HP, to bring on a late phase with minions or shots.
    Hit(boss->maxHP * 7 / 10);

    const auto isAnythingLoose = [] {
        const auto isShot = [](const Collider* collider) {
            const int layer = collider->node->layer;
            // Colliders that lie unused in a pool are found as well, so only running ones count.
            return collider->IsRunning() && (layer == LayerNamed("Projectile") || layer == LayerNamed("Goblin"));
        };
        const auto isShown = [](const WarningSign* sign) { return sign->node->IsLive(); };
        return std::ranges::any_of(FindAll<Collider>(), isShot) || std::ranges::any_of(FindAll<WarningSign>(), isShown);
    };
    game.Await("a minion or a shot", isAnythingLoose, 30);
    game.Tap("GameUI.Retry");
    // The reference empties once the old level is destroyed, which shows that the new one has
    // replaced it.
    game.Await("the new try", [] { return !boss; });
    game.RunFrames(5);

    EXPECT_FALSE(isAnythingLoose());
    EXPECT_FALSE(GameUI::Instance->bossHealthBar->node->IsLive());
    EXPECT_TRUE(GameUI::Instance->levelBanner->IsLive());
    // During the fight the view is bound to the arena; the new try needs the whole level's bounds
    // back.
    EXPECT_GT(CameraShake::Instance->right, 20);

    EnterArena();
    EXPECT_EQ(boss->hp, boss->maxHP);
}

INSTANTIATE_TEST_SUITE_P(, EveryBossTest, testing::ValuesIn(ALL_BOUTS), testing::PrintToStringParamName());

TEST_F(BossTest, ABossThatCouldNotFightIsAContentError) {
    game.Launch();
    const std::pair<std::string, std::string> cases[] = {
        {"template: bosses/minotaur, hp: 0", "maxHP"},
        {"template: bosses/minotaur, Boss/Boss1.axeObj: ~", "axeObj"},
        {"template: bosses/minotaur, Boss/rig: monsters/goblin", "jump1"},
        {"template: bosses/slime_king, Boss/Boss2.clones: [LeftHalf]", "two clones"},
        {"template: bosses/slime_king, Boss/Boss2.acidBalls: []", "acidBalls"},
        {"template: bosses/dragon, Boss/Boss3.fireBalls: []", "fireBalls"},
        {"template: bosses/warlord, Boss/Boss4.attackAnims: [fight]", "start"},
        {"template: bosses/spider_queen, Boss/Boss5.webBall: ~", "webBall"},
    };
    for (const auto& [content, complaint] : cases) {
        // The node is spawned inactive, so the error has to come from loading the content and not
        // from the boss starting to fight.
        EXPECT_THAT([&] { Spawn("{active: false, " + content + "}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
