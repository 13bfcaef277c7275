/*
 * Checks what monsters have in common: walking, attacking, being hurt, dying, dropping things,
 * coming back, and refusing faulty content. The tests add monsters to the loaded level with
 * overrides written as YAML, let game time pass and then read the monster, the hero and the
 * counters of LevelMap. Hit points, coins and counters carry over within a test, so several checks
 * first clear or record them.
 */
#include "enemies/MonsterTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Layers.h"
#include "engine/ui/Label.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/EnemyHealthBar.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/level/doors/Key.h"
#include "screens/menus/settings/SettingPanel.h"

namespace {

using testing::AllOf, testing::Contains, testing::Ge, testing::Gt, testing::Le, testing::Lt;
using testing::HasSubstr, testing::SizeIs, testing::ThrowsMessage;
using MonsterLife = MonsterTest;

TEST_F(MonsterLife, AWalkerKeepsToItsPathAtOneUnitASecond) {
    const Monster& goblin = Add("goblin", {5, 0}, Path(3, -2));
    // Path offsets count from the start, so the goblin walks between 3 and 8. One second standing
    // and two walking take it from 5 to 7.
    game.Wait(3);
    EXPECT_NEAR(goblin.GetPos().x, 7, 0.06) << "after a second of standing";
    const Rect range = RangeOf(*goblin.node, 16);
    EXPECT_NEAR(range.min.x, 3, 0.11);
    EXPECT_NEAR(range.max.x, 8, 0.11);
}

TEST_F(MonsterLife, WithoutAPathItTurnsAtWallsAndGaps) {
    // The block spans x 3 to 7 and the wall's face is at 7, so each walker has a gap on its left
    // and a wall on its right.
    AddBlock({5, 0.5f}, {4, 1});
    AddBlock({7.5f, 2}, {1, 4});
    for (const char* kind : {"goblin", "shield_boar", "skeleton", "bomb_rat", "gold_pig", "cactus", "bug"}) {
        Node& walker = *Add(kind, {5, 1}).node;
        const Rect range = RangeOf(walker, 9);
        EXPECT_NEAR(range.min.x, 3.4, 0.2) << kind;
        EXPECT_NEAR(range.max.x, 6.3, 0.25) << kind;
        EXPECT_GT(range.min.y, 0.95) << kind;
        // Out of the way, so that the next kind has the block to itself.
        walker.SetActive(false);
    }
}

TEST_F(MonsterLife, AGliderFollowsItsPathUpAndDown) {
    // The waypoints lie 2 above the start and on it, which makes the heights 3 and 1.
    const Monster& bat =
        Add("bat", {5, 1}, "glides: true, Path/active: true, Path/children: [{position: [1, 2]}, {position: [0, 0]}]");
    game.Wait(3);
    const Rect range = RangeOf(*bat.node, 6);
    EXPECT_NEAR(range.min.y, 1, 0.06);
    EXPECT_NEAR(range.max.y, 3, 0.06);
}

TEST_F(MonsterLife, ABlowLandsAfterTheWindUpEvenOutOfReachAndIsLogged) {
    const Monster& goblin = Add("goblin", {HERO_X + 1.5f, 0}, "name: Old Guard");
    game.Await("the attack", [&] { return goblin.IsAttacking(); });
    // The hero is gone before the blow falls. It hurts him all the same, because the attack was
    // settled when it began.
    PutHero(-15);
    game.Wait(0.35f);
    EXPECT_EQ(Hero().currentHp, FULL_HP);
    game.Wait(1.5f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 1);
    // The space in the monster's name becomes an underscore.
    EXPECT_THAT(Events(), Contains("DIE_002_Old_Guard"));
}

TEST_F(MonsterLife, AMonsterKilledInItsWindUpHurtsNobody) {
    Monster& goblin = Add("goblin", {HERO_X + 1.5f, 0});
    game.Await("the attack", [&] { return goblin.IsAttacking(); });
    Hit(goblin, DEADLY);
    game.Wait(1);
    EXPECT_EQ(Hero().currentHp, FULL_HP);
}

TEST_F(MonsterLife, AHeroWhoKeepsTouchingIsStruckEveryOnePointOneSeconds) {
    Add("snapper", {HERO_X + 1, 0});
    game.Hold(PlayerInput::Right);
    // Blows at first contact and 1.1 and 2.2 seconds later make three; a fourth would come after
    // 3.3.
    game.Wait(3.2f);
    EXPECT_EQ(Hero().currentHp, FULL_HP - 3);
}

TEST_F(MonsterLife, TheSwordHurtsKnocksBackAndTheBarShowsItUnmirrored) {
    // With 500 hit points it outlives the blow, which may take between 50 and 108.
    const Monster& goblin = Add("goblin", {HERO_X + 1.7f, 0}, "hp: 500, level: 7, scale: [-1, 1]");
    Swing();
    game.Wait(0.3f);
    EXPECT_THAT(goblin.hp, AllOf(Ge(392), Le(450)));
    EXPECT_GT(goblin.GetPos().x, HERO_X + 2.1f);

    const Node& bar = *goblin.node->GetInChildren<EnemyHealthBar>()->node;
    EXPECT_EQ(bar.Find("Frame/Number")->Get<Label>()->Text(), std::to_string(goblin.hp));
    EXPECT_EQ(bar.Find("Frame/Level")->Get<Label>()->Text(), "7");
    // The goblin is mirrored by its scale of -1, and the bar has to undo that to keep its text
    // readable.
    EXPECT_EQ(bar.Scale().x, 1);
}

TEST_F(MonsterLife, WhatADeathLeaves) {
    struct Case {
        const char* kind;
        // Coins from one deadly blow. The gold kinds pay for the blows before the last, so here
        // they give none.
        int coins;
        bool dropsKey;
        // A jelly counts as one kill and its halves as none.
        int kills;
        bool tellsTutorial;
    };
    const Case cases[] = {
        {"goblin", 2, true, 1, true},      {"snapper", 2, true, 1, true},      {"frog", 2, true, 1, true},
        {"shield_boar", 2, true, 1, true}, {"skeleton", 2, true, 1, true},     {"bomb_rat", 2, true, 1, true},
        {"cactus", 2, true, 1, true},      {"spider", 2, true, 1, true},       {"gold_pig", 0, true, 1, true},
        {"bat", 2, true, 1, false},        {"ember_fly", 2, true, 1, false},   {"crow_archer", 2, true, 1, false},
        {"gold_pot", 0, false, 1, false},  {"bug", 0, false, 1, false},        {"bug_egg", 0, false, 1, false},
        {"fish", 0, false, 1, false},      {"jelly_half", 2, false, 0, false}, {"jelly", 0, false, 1, false},
    };
    const LevelMap& map = *LevelMap::Loaded();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.kind);
        // The totals are read anew for each kind, since earlier cases have raised them.
        const int monsters = map.totalMonster;
        const int kills = map.totalKill;
        const size_t keys = FindAll<Key>().size();
        Monster& monster = Add(expected.kind, {10, 1}, fmt::format("key: {}", expected.dropsKey));
        game.Wait(0.55f);
        EXPECT_EQ(map.totalMonster, monsters + 1);
        // Clears the ground, so that the later sweep counts this monster's coins alone.
        SweepCoins();
        OnScreenKeyHandler::Instance->monsterDieTut = true;

        Hit(monster, DEADLY);
        // Dying a second time must not add coins, keys or kills.
        monster.Die("die");
        EXPECT_EQ(SweepCoins(), expected.coins);
        EXPECT_EQ(FindAll<Key>().size(), keys + expected.dropsKey);
        EXPECT_EQ(map.totalKill, kills + expected.kills);
        EXPECT_EQ(OnScreenKeyHandler::Instance->monsterDieTut, !expected.tellsTutorial);
        EXPECT_TRUE(game.RunUntil([&] { return !monster.node->IsActive(); }, 1.6f));
    }
}

TEST_F(MonsterLife, ADeadFlyerFallsAndSometimesSpillsMoreCoins) {
    std::vector<Ref<Monster>> bats;
    for (int i = 0; i < 40; ++i) bats.emplace_back(&Add("bat", {10, 6}));
    game.RunFrames(2);
    for (Monster* bat : bats) Hit(*bat, DEADLY);
    // Removes the coins that fall at the moment of death, leaving the later sweep to count only
    // what spills afterwards.
    SweepCoins();
    game.Wait(1.5f);
    EXPECT_TRUE(bats[0]->node->IsActive()) << "it lies for a second after landing";
    EXPECT_NEAR(bats[0]->GetPos().y, FLOOR, 0.05);
    // The extra coins are a matter of chance, so forty bats and wide bounds keep the result
    // steady.
    EXPECT_THAT(SweepCoins(), AllOf(Gt(10), Lt(50)));
}

TEST_F(MonsterLife, ARespawnedMonsterIsWholeShieldedAndCountedOnce) {
    Monster& bat = Add("bat", {10, 2}, "Monster.invincibleTime: 1");
    Monster& goblin = Add("goblin", {10, 0}, "key: true");
    // The bat's first second of protection has to pass before it can be killed.
    game.Wait(1.1f);
    for (Monster* monster : {&bat, &goblin}) Hit(*monster, DEADLY);
    game.Wait(2);
    SweepCoins();

    bat.Spawn({5, 0}, {1, 1});
    goblin.Spawn({5, FLOOR}, {-1, 1});
    // Still inside the bat's new second of protection, so the next blow must do nothing.
    game.Wait(0.9f);
    Hit(bat, DEADLY);
    EXPECT_EQ(bat.hp, bat.maxHP);
    EXPECT_NEAR(bat.GetPos().y, 0, 0.01) << "it flies again";
    EXPECT_EQ(goblin.node->layer, LayerNamed("Goblin"));

    Hit(goblin, DEADLY);
    // The goblin's second death pays no coins, and neither return adds to the two monsters
    // counted.
    EXPECT_EQ(SweepCoins(), 0);
    EXPECT_THAT(FindAll<Key>(), SizeIs(2));
    EXPECT_EQ(LevelMap::Loaded()->totalMonster, 2);
}

TEST_F(MonsterLife, ItsLoopFollowsTheSoundSwitch) {
    const AudioSource& wings = *Add("bat", {0, 4}).node->Get<AudioSource>();
    game.RunFrames(2);
    SettingPanel::Instance->SFXToggle();
    EXPECT_EQ(wings.volume, 0);
    SettingPanel::Instance->SFXToggle();
    EXPECT_EQ(wings.volume, 1);
}

TEST_F(MonsterLife, FaultyContentIsRefusedAtLoad) {
    // Each row holds a kind, the override that spoils it and a word that the error must contain. A
    // borrowed goblin rig fails for want of an animation that the other kind needs.
    const std::array<std::array<const char*, 3>, 8> cases{{
        {"goblin", "hp: 0", "maxHP"},
        {"goblin", "key: true, keyPrefab: ~", "keyPrefab"},
        {"goblin", "Monster.pushPosTransform: ~", "pushPosTransform"},
        {"cactus", "Monster11_Spike.spike: ~", "spike"},
        {"cactus", "rig: monsters/goblin", "shoot"},
        {"ember_fly", "Monster13_Fire.fireBall: ~", "fireBall"},
        {"bat", "rig: monsters/goblin", "die1"},
        {"jelly", "key: true", "never drops a key"},
    }};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Add(fault[0], {}, fault[1]); }, ThrowsMessage<ContentError>(HasSubstr(fault[2]))) << fault[1];
    }
}

}  // namespace
