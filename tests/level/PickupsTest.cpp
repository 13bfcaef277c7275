/*
 * Runs the hero through coins, hearts, magnets, crates and boxes in the yard and checks what each
 * one pays, logs or sounds like. Coin earnings are read from the running level and hearts from
 * their manager, while magnet time comes from the stored preferences. Coins that are dropped,
 * spilled or lent by a spawn point are counted as active children of the spawner. Pickups that
 * cost an ad are touched first, and the test then closes or finishes the ad to settle the outcome.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "framework/effects/particles/SmokeEffect2.h"
#include "framework/effects/text/CoinSparkEffect.h"
#include "framework/flow/GameController.h"
#include "framework/pool/Spawner.h"
#include "framework/progress/HeartManager.h"
#include "gameplay/level/pickups/Coin.h"
#include "gameplay/level/pickups/SuplyBox.h"
#include "level/YardTest.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using testing::IsSupersetOf;

class PickupsTest : public YardTest {
protected:
    static int Earned() { return GameController::Instance->currentEarnedCoin; }
    static int Hearts() { return HeartManager::Instance->GetHeart(); }
    // Counts every active child of the spawner, whatever its kind, so it equals the number of
    // coins only while nothing else is out.
    static int CoinsOutOfThePool() {
        return static_cast<int>(std::ranges::count_if(Spawner::Instance->node->Children(), &Node::IsActive));
    }
};

TEST_F(PickupsTest, ACoinPaysItsValueOnceAndOneOnAReplay) {
    Enter();
    Place("pickups/coin", -3, 0.7f);
    Place("pickups/coin", -2, 0.7f, "Coin.value: 0.5");
    Place("pickups/coin", 2, 0.7f);
    // The run to 0 takes the first two coins, 100 + 50, and the run back over their places must
    // add nothing. The third, at x = 2, is left for the replay, where it pays 1.
    RunTo(0);
    RunTo(-4);
    EXPECT_EQ(Earned(), 150);

    GameController::Instance->isReplayLevel = true;
    RunTo(3);
    EXPECT_EQ(Earned(), 151);
}

TEST_F(PickupsTest, ACoinsAmountRisesOverTheHelmetOfTheHeroWhoRunsThroughIt) {
    Enter();
    // The coins stand at x = -3.4, -2.8 and -2.2, each higher than the one before, so the amounts
    // start from different heights.
    for (const float height : {0.3f, 0.6f, 0.9f}) Place("pickups/coin", -4 + height * 2, height);
    game.Hold(PlayerInput::Right);
    for (int frame = 0; Hero().GetPos().x < 0; ++frame) {
        game.RunFrames(1);
        for (const auto& amount : FindAll<CoinSparkEffect>()) {
            if (!amount->IsUsing()) continue;
            Label& label = *amount->node->GetInChildren<Label>();
            // Each letter's pen position is local to the label, so it is taken to world space
            // before being compared with the hero's height. The check runs on every frame, as an
            // amount could dip only briefly.
            for (const auto& letter : label.Block().Letters())
                ASSERT_GT(label.node->Transform().Point(letter.pen).y, Hero().GetPos().y + 1.3f) << frame;
        }
    }
    // Shows that all three coins were really taken.
    EXPECT_EQ(Earned(), 300);
}

TEST_F(PickupsTest, OnlyANewCoinMustWaitToBeTaken) {
    Enter();
    const auto dropOnHero = [] { DropCoins(Hero().GetPos() + UP * 0.5f, 1, {}); };
    dropOnHero();
    game.Wait(0.2f);
    EXPECT_EQ(Earned(), 0);
    // Runs off and back across the spot where the coin was dropped, by which time it may be taken.
    RunTo(-4);
    RunTo(-7);
    EXPECT_EQ(Earned(), 100);

    // This drop follows the taking of the first coin and pays within 0.1 s, where the first had
    // paid nothing after 0.2 s.
    dropOnHero();
    game.Wait(0.1f);
    EXPECT_EQ(Earned(), 200);
}

TEST_F(PickupsTest, TheFreeHeartAndMagnetAreThereOnceInAnInstall) {
    Enter();
    const int hearts = Hearts();
    Place("pickups/free_heart", -4, 1);
    Place("pickups/free_magnet", -2, 1);
    RunTo(0);
    game.Wait(2);
    EXPECT_EQ(Hearts(), hearts + 3);
    // A lower bound, because magnet time runs down while the test goes on.
    EXPECT_GT(Prefs::GetInt("MagnetTime"), 80);
    EXPECT_THAT(Events(), IsSupersetOf({"HEARTCOLLECT_002", "MAGNETCOLLECT_002"}));

    // Once taken, the free kinds are inactive as soon as they are placed, while the ordinary heart
    // stays.
    EXPECT_FALSE(Place("pickups/free_heart", 5).IsActive());
    EXPECT_FALSE(Place("pickups/free_magnet", 5).IsActive());
    EXPECT_TRUE(Place("pickups/heart", 5).IsActive());
}

TEST_F(PickupsTest, AHeartStaysUntilItsAdIsEarned) {
    Enter();
    game.Wait(3);
    // With this off, touching the heart leads straight to the ad. The magnet test below leaves it
    // alone and has to answer ConfirmAdPanel first.
    AnalyticsManager::Instance->config.adConfirmPanel = false;
    const int hearts = Hearts();
    const Node& heart = Place("pickups/heart", Hero().GetPos().x, 1);
    game.CloseAd();
    RunTo(-3);
    EXPECT_TRUE(heart.IsActive());

    // Coming back to the heart from the right asks for a second ad, and this one is watched to the
    // end.
    RunTo(-5.25f);
    game.FinishAd();
    game.Wait(2);
    EXPECT_FALSE(heart.IsActive());
    EXPECT_EQ(Hearts(), hearts + 3);
    EXPECT_THAT(Events(), IsSupersetOf({"REWARDAD_HEARTCOLLECT", "HEARTCOLLECT_002"}));
}

TEST_F(PickupsTest, AMagnetAsksBeforeItsAd) {
    Enter();
    game.Wait(3);
    const Node& magnet = Place("pickups/magnet", Hero().GetPos().x, 1);
    Play("tap ConfirmAdPanel.WatchAd\nad finish\nwait 1");
    EXPECT_FALSE(magnet.IsActive());
    EXPECT_GT(Prefs::GetInt("MagnetTime"), 80);
    // A magnet paid for with an ad must not use up the free one.
    EXPECT_EQ(Prefs::GetInt("FreeMagnetCollect"), 0);
}

TEST_F(PickupsTest, TheSwordSpillsACratesCoinsOnce) {
    Enter();
    SuplyBox& crate = *Place("pickups/supply_crate", -4.8f, 0.5f).Get<SuplyBox>();
    game.Press(PlayerInput::Attack);
    game.Await("the crate to break", [&] { return !crate.node->IsActive(); });
    // The crate is already broken, so a second call must spill nothing: six coins are out, not
    // twelve.
    crate.Break();
    EXPECT_EQ(CoinsOutOfThePool(), 6);
    const auto& burst = Find<SmokeEffect2>("CrateBreak");
    EXPECT_TRUE(burst.IsUsing()) << "until its animation has played";
    game.Await(
        "the splinters to settle", [&] { return !burst.node->IsActive(); }, 1.5f);
    EXPECT_FALSE(burst.IsUsing());

    // Sweeps the floor on both sides of the crate to gather every coin: 6 x 100 = 600.
    game.Wait(3);
    RunTo(-11);
    RunTo(1);
    EXPECT_EQ(Earned(), 600);
}

TEST_F(PickupsTest, ABoxScrapesWhilePushedAndThudsOnlyAfterALongFall) {
    Enter();
    const Node& box = Place("level/box", -4, 0.8f);
    game.Wait(1);
    // The box has dropped 0.8 at most, too little for a thud.
    EXPECT_TRUE(game.device.vibrations.empty());

    game.Hold(PlayerInput::Right);
    game.Wait(2);
    EXPECT_GT(box.Position().x, -2);
    EXPECT_NEAR(box.Rotation(), 0, 2);
    EXPECT_TRUE(box.Get<AudioSource>()->IsPlaying());
    game.Release(PlayerInput::Right);
    game.Wait(1.5f);
    EXPECT_FALSE(box.Get<AudioSource>()->IsPlaying());

    Place("level/box", 10, 3.5f);
    game.Wait(1.5f);
    // Only the fall from 3.5 may vibrate, and only once, so the list holds a single entry even
    // after all the pushing.
    EXPECT_THAT(game.device.vibrations, testing::ElementsAre(20));
}

TEST_F(PickupsTest, ASpawnPointLendsItsPlaceToAPooledObject) {
    Enter();
    Node& point = Place("level/spawn_point", 3, 2);
    game.RunFrames(3);
    ASSERT_EQ(CoinsOutOfThePool(), 1);
    EXPECT_LT(Distance(Spawner::Instance->GetAt(0, Spawner::COIN).Position(), point.Position()), 0.1f);
    // Switching the point off also takes back the coin that it lent.
    point.SetActive(false);
    EXPECT_EQ(CoinsOutOfThePool(), 0);
}

}  // namespace
