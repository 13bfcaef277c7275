/*
 * Follows single moments of the boss fights: the health bar, the music, the camera and the gates,
 * and then the attacks and phases of the bosses one by one. A test opens a fight with StartFight,
 * brings the boss to a phase by dealing exact damage through Hit, and waits for a clip or a sign.
 * It then places the hero by hand and reads his HP, which starts at 5. ShelterHero takes him out
 * of the physics while something else is being watched.
 */
#include "bosses/BossTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/enemies/bosses/BossHealthBar.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/enemies/bosses/dragons/Boss3.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/bosses/jumpers/Axe.h"
#include "gameplay/enemies/bosses/summoners/Boss4.h"
#include "gameplay/hero/PlayerController.h"
#include "screens/level/hud/GameUI.h"

namespace {

TEST_F(BossTest, TheBarFollowsTheFightAndGivesTheBannerBack) {
    StartFight(MINOTAUR);
    const Node& bar = *GameUI::Instance->bossHealthBar->node;
    const Label& number = *bar.GetInChildren<Label>();
    const Image& fill = *bar.Find("Fill")->Get<Image>();
    const Image& flash = *bar.Find("Flash")->Get<Image>();
    game.Wait(2.5f);
    EXPECT_FALSE(GameUI::Instance->levelBanner->IsActive());
    EXPECT_EQ(number.Text(), "1500");

    Hit(300);
    EXPECT_EQ(number.Text(), "1200");
    game.RunFrames(1);
    // The text jumps to the new value at once and then counts down from the old one, 1500 - 20
    // after the first frame. The 20 frames that follow are enough for the remaining 280.
    EXPECT_EQ(number.Text(), "1480");
    game.RunFrames(20);
    EXPECT_FLOAT_EQ(fill.fill, 0.8f);
    // The flash still shows the full bar behind the shortened fill, and only fades away later.
    EXPECT_EQ(flash.fill, 1);
    EXPECT_GT(flash.color.a, 0.4f);
    game.Wait(2);
    EXPECT_EQ(flash.color.a, 0);

    Hit(9999);
    // A second blow on a dead boss must count neither another victory nor another kill.
    Hit(1);
    EXPECT_EQ(boss->hp, 0);
    EXPECT_EQ(number.Text(), "0");
    EXPECT_EQ(Victories(), 1);
    EXPECT_EQ(LevelMap::Loaded()->totalKill, 1);
    game.Wait(1.1f);
    EXPECT_TRUE(GameUI::Instance->levelBanner->IsActive());
    EXPECT_EQ(bar.LocalScale(), Vec2{});
}

TEST_F(BossTest, AHitBeforeTheFightOpensLeavesTheOpeningAlone) {
    for (const Bout& bout : {MINOTAUR, SLIME_KING}) {
        StartLevel(bout);
        // EnterArena is not used here, because it returns only after the fight has opened. This
        // hit has to land on the first frame the boss is live.
        PlaceHero(-5.8f);
        game.Await("the boss", [] { return boss->node->IsLive(); });
        Hit(100);
        AwaitClip("jump1", 5);
        AwaitClip(bout.boss == "Boss1" ? "attack1" : "attack", 5);
        EXPECT_TRUE(GameUI::Instance->bossHealthBar->node->IsLive()) << bout;
        // The early hit takes no HP either.
        EXPECT_EQ(boss->hp, boss->maxHP) << bout;
    }
}

TEST_F(BossTest, TheBeatenBossLeavesAChestThatGrowsInAndThenGivesTheKey) {
    StartFight(SPIDER_QUEEN);
    const Node& chest = *boss->node->Parent()->Find("Chest");
    EXPECT_FALSE(chest.IsActive());
    // PlaceHero counts from the arena's centre, so the chest's position is converted.
    PlaceHero(chest.Position().x - ArenaCentre().x);
    Hit(9999);
    Play("wait 1 \n press use \n wait 0.5");
    EXPECT_TRUE(chest.IsLive());
    // The key press came 1 s after the victory, with the chest still growing. Its four children
    // being there shows that the press did nothing.
    EXPECT_EQ(chest.Find("Treasure")->ChildCount(), 4) << "it cannot be opened while it grows";

    game.Wait(1.5f);
    EXPECT_EQ(chest.Find("Look")->LocalScale(), Vec2(1, 1));
    Play("press use");
    game.Await("the key", [] { return Hero().collectedKey == 0; });
}

TEST_F(BossTest, TheViewStaysOnTheArenaFloorWhileTheHeroJumpsUntilTheFightIsWon) {
    StartFight(ELDER_DRAGON);
    const Node& view = CameraShake::Instance->GetTransfrom();
    const auto riseOfAJump = [&] {
        // Gives the hero time to land from the last jump and the view time to settle before its
        // height is taken.
        game.Wait(1.5f);
        const float standing = view.Position().y;
        Play("press jump \n wait 0.45");
        return view.Position().y - standing;
    };
    EXPECT_NEAR(riseOfAJump(), 0, 0.02f);
    Hit(9999);
    EXPECT_GT(riseOfAJump(), 0.5f);
}

TEST_F(BossTest, TheFightHasItsOwnMusicUntilItIsWonOrGivenUp) {
    StartLevel(MINOTAUR);
    const AudioSource& music = Find<AudioSource>("Music");
    game.Wait(3);
    // A copy, since `clip` itself changes during the fight.
    const AudioClip theme = music.clip;
    const auto awaitBossMusic = [&] {
        EnterArena();
        game.Await("the boss's music", [&] { return music.clip == AudioClip::Load("music/boss", {}); });
    };

    awaitBossMusic();
    game.Tap("GameUI.Retry");
    game.Await("the theme after a retry", [&] { return music.clip == theme; });
    // This also fetches the new level's boss, so that the hit below reaches him and not the one
    // from before the retry.
    awaitBossMusic();
    Hit(9999);
    game.Await("the theme after the victory", [&] { return music.clip == theme; });
}

TEST_F(BossTest, TheGatesHoldTheHeroAndHeComesBackInside) {
    StartFight(ELDER_DRAGON);
    Play("hold left \n wait 1 \n release left");
    // The hero stands at -6 and a second of running would carry him past the gate at -8.5.
    EXPECT_GT(Hero().GetPos().x, -8.5f);
    Hero().Die("die_black", nullptr);
    game.Await("his return", [] { return !Hero().isDead; });
    EXPECT_GT(Hero().GetPos().x, -8.5f);
}

TEST_F(BossTest, TheMinotaurJumpsAwayAtTheFourthHitAndThrowsAHeroWhereHeLands) {
    StartFight(MINOTAUR);
    // Three hits are not enough, and the half second after them shows that no jump is merely late.
    for (int hit = 0; hit < 3; ++hit) Hit(1);
    game.Wait(0.5f);
    EXPECT_NE(Clip(), "jump1");
    Hit(1);
    AwaitClip("jump1", 0.1f);

    AwaitClip("jump2");
    game.Await("his descent", [] { return boss->GetPos().y < ArenaCentre().y + 0.6f; });
    // He is put 2 units to the left just before the boss touches down. A distance of more than 3
    // afterwards means he was thrown, and his 5 HP that it cost him nothing.
    PlaceHero(boss->GetPos().x - 2);
    game.Wait(0.6f);
    EXPECT_GT(boss->GetPos().x - Hero().GetPos().x, 3);
    EXPECT_EQ(Hero().currentHp, 5);
}

TEST_F(BossTest, TheAxeHurtsUnlessTheSwordKnocksItAway) {
    StartFight(MINOTAUR);
    Axe& axe = *boss->node->Parent()->GetInChildren<Axe>();
    axe.node->SetPosition(Hero().GetPos() + Vec2{3, 0.6f});
    // 3 units at 6 a second take 0.5 s, so the axe arrives just within the wait.
    axe.Launch({-6, 0});
    game.Wait(0.5f);
    EXPECT_EQ(Hero().currentHp, 4);
    EXPECT_FALSE(axe.node->IsActive());

    axe.node->SetPosition(Hero().GetPos() + Vec2{2.6f, 0.6f});
    axe.Launch({-6, 0});
    Play("press attack \n wait 0.4");
    // Struck away, it flies up over the hero instead of vanishing on him, and his HP stays at 4.
    EXPECT_GT(axe.node->Position().y, Hero().GetPos().y + 2);
    game.Wait(0.8f);
    EXPECT_FALSE(axe.node->IsActive());
    EXPECT_EQ(Hero().currentHp, 4);

    axe.node->SetPosition(ArenaCentre() + Vec2{7, 0.6f});
    axe.Launch({6, 0});
    // 7 + 6 * 0.3 = 8.8 lies beyond the gate at 8.5.
    game.Wait(0.3f);
    EXPECT_FALSE(axe.node->IsActive()) << "it breaks on the gate";
}

TEST_F(BossTest, AcidComesDownOnItsWarningSign) {
    StartFight(SLIME_KING);
    Ref<WarningSign> sign;
    game.Await(
        "a sign",
        [&] {
            // Signs may exist while hidden, so the search keeps the last live one and holds on to
            // the earlier find when the next is hidden.
            for (WarningSign* each : FindAll<WarningSign>()) sign = each->node->IsLive() ? each : sign.Get();
            return static_cast<bool>(sign);
        },
        10);
    PlaceHero(sign->node->Position().x);
    EXPECT_NEAR(sign->node->Position().y, ArenaCentre().y, 0.05f);

    game.Wait(1);
    // Read shortly before the splash, so that harm taken during the wait is not put down to the
    // acid.
    const int hp = Hero().currentHp;
    game.Await(
        "the splash", [&] { return !sign->node->IsLive(); }, 1);
    EXPECT_LT(Hero().currentHp, hp);
}

TEST_F(BossTest, TheSlimeKingKilledInMidAirStillSplitsAndTheFightLastsUntilBothHalvesAreDead) {
    StartFight(SLIME_KING);
    AwaitClip("jump1");
    // Shortly after the take-off, so the killing blow finds him in the air.
    game.Wait(0.1f);
    Hit(9999);
    game.Wait(2);
    PlaceHero(0.5f);
    game.Await(
        "the clones", [] { return Minions().size() == 2; }, 2.1f);
    EXPECT_NEAR(boss->GetPos().x, 0, 0.06f);
    // The hero stood at 0.5, where the king splits, and has been moved out of the way to -5.
    EXPECT_NEAR(Hero().GetPos().x, -5, 0.01f);

    ShelterHero();
    game.Wait(3);
    for (const Monster* half : Minions()) EXPECT_NEAR(half->GetPos().y, ArenaCentre().y, 0.1f);
    Minions().front()->Die("die");
    game.Wait(3);
    EXPECT_EQ(Victories(), 0);
    // Minions leaves out the dead, so the front one is now the other half.
    Minions().front()->Die("die");
    game.Wait(3);
    EXPECT_EQ(Victories(), 1);
    EXPECT_FALSE(boss->node->IsActive());
}

TEST_F(BossTest, TheDragonFliesSidewaysDownToHalfItsHPEvenWhenItFacesAway) {
    StartFight(DRAGON);
    // Exactly half still belongs to the first phase; the single point dealt further down begins
    // the second.
    Hit(boss->maxHP / 2);
    AwaitClip("falldown");
    EXPECT_LT(boss->GetPos().x, -6);
    EXPECT_EQ(Hero().currentHp, 5) << "a landing from the side strikes no one";

    // The hero in the left corner makes the dragon face left, yet its next flight must end on the
    // right.
    PlaceHero(-8.1f);
    ShelterHero();
    AwaitClip("choke");
    EXPECT_EQ(boss->Facing(), -1);
    AwaitClip("falldown");
    EXPECT_GT(boss->GetPos().x, 6);

    Hit(1);
    AwaitClip("up2");
    game.Await("its climb", [] { return boss->GetPos().y > 0; });
    const float takeOff = boss->GetPos().x;
    float height = boss->GetPos().y;
    game.Await(
        "its fall", [&] { return std::exchange(height, boss->GetPos().y) - height > 0.05f; }, 15);
    // The fire would hurt him too, so it is switched off and the crash is left as the only cause
    // of a lost point.
    for (FireGround* column : boss->node->Parent()->GetAllInChildren<FireGround>()) column->node->SetActive(false);
    Hero().rb2d->simulated = true;
    // The dragon comes down at the mirror image of its take-off: from 5 it lands at -5, and the
    // hero waits at -3.2.
    PlaceHero(-takeOff + 1.8f);
    int hp = 0;
    game.Await("the crash", [&] {
        const bool hasLanded = !static_cast<Boss3&>(*boss).IsFlying();
        // Overwritten on each check in flight, so it ends as the HP of the last moment before the
        // landing.
        if (!hasLanded) hp = Hero().currentHp;
        return hasLanded;
    });
    EXPECT_EQ(Hero().currentHp, hp - 1) << "the crash from on high strikes the hero beside it";
    AwaitClip("stunn");
    EXPECT_NEAR(boss->GetPos().x, -takeOff, 0.1f);
}

TEST_F(BossTest, ADeadDragonSpitsNoMoreAndItsFireGoesOut) {
    StartFight(ELDER_DRAGON);
    const Node& fight = *boss->node->Parent();
    const FireGround& column = *fight.GetInChildren<FireGround>();
    const Node& lava = *fight.GetInChildren<LavaGround>()->node;
    Hit(boss->maxHP / 2);
    ShelterHero();
    AwaitClip("choke");
    EXPECT_FALSE(lava.IsActive()) << "half is not below half";

    Hit(1);
    game.Await(
        "the column", [&] { return column.IsLit(); }, 10);
    EXPECT_TRUE(lava.IsActive());
    Hit(9999);
    // RunUntil reports a timeout as false instead of failing, which is what is wanted here: six
    // seconds without another spit.
    EXPECT_FALSE(game.RunUntil([] { return Clip() == "choke"; }, 6));
    EXPECT_FALSE(column.IsLit());
    EXPECT_FALSE(lava.IsActive());

    Hero().rb2d->simulated = true;
    // Standing where the fire burned must cost nothing now that it is out.
    PlaceHero(column.node->Position().x);
    game.Wait(0.2f);
    EXPECT_EQ(Hero().currentHp, 5);
}

TEST_F(BossTest, TheWarlordsHPChooseHisPhase) {
    StartFight(WARLORD);
    using enum Boss4::Phase;
    const int percent = boss->maxHP / 100;
    for (const auto& [left, phase] : {std::pair{70 * percent + 1, Summoning},
                                      {70 * percent, Charging},
                                      {40 * percent + 1, Charging},
                                      {40 * percent, Summoning},
                                      {10 * percent + 1, Summoning},
                                      {10 * percent, Charging}}) {
        // The values fall from row to row, so the difference is positive and leaves exactly
        // `left`. With 1000 HP the first two rows leave 701 and 700: a boundary belongs to the
        // phase below it.
        Hit(boss->hp - left);
        EXPECT_EQ(static_cast<Boss4&>(*boss).attackType, phase) << left;
    }
}

TEST_F(BossTest, TheWarlordGuardsAPairAndThenCallsFourFromTheOtherSide) {
    StartFight(WARLORD);
    game.Await("the first pair", [] { return Minions().size() == 2; });
    // The pair stands in mirror image around x = 0.
    EXPECT_NEAR(Minions()[0]->GetPos().x, -Minions()[1]->GetPos().x, 0.1f);
    game.Wait(1.1f);
    PlaceHero(boss->GetPos().x - 1.5f);
    game.Wait(1);
    // He was 1.5 away, so more than 3 means he was pushed.
    EXPECT_GT(boss->GetPos().x - Hero().GetPos().x, 3) << "he shoves";
    // Track 1 lies over track 0, where the walk plays.
    EXPECT_NE(Clip(1), "idle") << "which would hide his walk";

    ShelterHero();
    // 30 percent left is inside the second summoning phase, which runs from 40 down to just above
    // 10.
    Hit(boss->maxHP * 7 / 10);
    // With the first pair gone, the four counted next are all newly called.
    for (Monster* minion : Minions()) minion->Die("die");
    game.Await(
        "two pairs", [] { return Minions().size() == 4; }, 15);
    EXPECT_LT(boss->GetPos().x, -3.5f);

    Hit(9999);
    EXPECT_EQ(Victories(), 1);
    // His death ends the fight but does not take his minions with him.
    EXPECT_EQ(Minions().size(), 4);
}

TEST_F(BossTest, TheWarlordsSwingStrikesAHeroInFrontOfHim) {
    StartFight(WARLORD);
    // Half his HP puts him in the charging phase, between 70 and 40 percent.
    Hit(boss->maxHP / 2);
    game.Await("his squires", [] { return Minions().size() == 2; });
    // The squires could strike the hero as well, so they go before his HP is tested.
    for (Monster* minion : Minions()) minion->Die("die");
    AwaitClip("attack3", 20, 1);
    // Facing is 1 or -1, so this is 2.4 units in front of him on either side.
    PlaceHero(boss->GetPos().x + 2.4f * boss->Facing());
    game.Wait(0.5f);
    EXPECT_EQ(Hero().currentHp, 4);
}

TEST_F(BossTest, TheWarlordsArmourDoesNotStrikeAHeroWhoLandsOnIt) {
    StartFight(WARLORD);
    // High enough above him that the hero falls onto his armour.
    Hero().node->SetPosition(boss->GetPos() + Vec2{0.3f, 2.1f});
    game.Wait(1);
    EXPECT_EQ(Hero().currentHp, 5);
}

TEST_F(BossTest, TheQueenBitesWhereSheLandsEvenIfHerPhaseChangedInTheDrop) {
    StartFight(SPIDER_QUEEN);
    AwaitClip("down");
    EXPECT_NEAR(boss->GetPos().x, Hero().GetPos().x, 1.01f);
    // Dealt while she is still dropping: the bite must follow although her phase has changed.
    Hit(boss->maxHP / 2);
    AwaitClip("attack", 3);
    PlaceHero(boss->GetPos().x + 1.25f);
    game.Wait(0.4f);
    EXPECT_EQ(Hero().currentHp, 4);

    game.Await(
        "her brood", [] { return Minions().size() == 6; }, 10);
    // In this phase her body cannot be touched, while her brood and her webs do the fighting.
    EXPECT_FALSE(boss->node->Get<BoxCollider>()->IsEnabled());
    game.Await("a web", [] { return Hero().IsStunned(); });
    // Five presses of the attack key, spaced out so that they count separately, tear the web.
    for (int tug = 0; tug < 5; ++tug) Play("press attack \n wait 0.25");
    EXPECT_FALSE(Hero().IsStunned());
}

}  // namespace
