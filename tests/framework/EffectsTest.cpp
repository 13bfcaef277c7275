/*
 * Plays the game's visual effects and checks their texts, their length in frames and how they
 * behave when time stands still or their ends are destroyed. Pooled effects come from
 * EffectManager: one is fetched, activated and then run frame by frame until it is free. Rewards
 * and flights go through their own instances, which move icons from a source to a counter. The
 * fixture launches the game first, since these instances come with it, and then spawns the two
 * ends.
 */
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/effects/RewardEffect.h"
#include "framework/effects/text/DamagePopUpText.h"
#include "support/GameTest.h"

namespace {

constexpr Vec2 PLACE{3, 2};

class EffectsTest : public GameTest {
protected:
    EffectsTest() {
        game.Launch();
        source = &Spawn("position: [-4, -3]");
        // The index ties this counter to the rewards below, which name 99 as their goal.
        counter = &Spawn("{position: [6, 4], RewardTarget: {index: 99}}");
    }

    static EffectAbstract& Get(EffectType type) { return EffectManager::Instance->Get(type); }
    static Label& LabelOf(const Component& effect) { return *effect.node->GetInChildren<Label>(); }

    int FramesUntilFree(const EffectAbstract& effect) {
        int frames = 0;
        // The limit makes an effect that never ends fail its test with 600 frames instead of
        // hanging it.
        for (; effect.IsUsing() && frames < 600; ++frames) game.RunFrames(1);
        return frames;
    }

    static int CountShown(const Node* holder) {
        return static_cast<int>(std::ranges::count_if(holder->Children(), &Node::IsActive));
    }

    Ref<Node> source;
    Ref<Node> counter;
};

TEST_F(EffectsTest, EveryEffectGrowsItsPoolWhileBusyAndIsReusedAfter) {
    // The slots are walked by number, which needs enum values that run from 0 without gaps.
    for (size_t slot = 0; slot < EnumNames(EffectType{}).size(); ++slot) {
        const auto type = static_cast<EffectType>(slot);
        SCOPED_TRACE(NameOf(type));
        EffectAbstract& first = Get(type);
        EXPECT_EQ(first.node->name, NameOf(type));
        EXPECT_FALSE(first.node->IsActive());

        first.Active(PLACE);
        game.RunFrames(1);
        EXPECT_GT(first.node->GetInChildren<ParticleSystem>()->ParticleCount(), 0);
        // While the first is busy, asking again has to yield another one. Once it is free, the
        // first is handed out again.
        EXPECT_NE(&Get(type), &first);
        EXPECT_LE(FramesUntilFree(first), 2 * Time::FRAME_RATE + 1);
        EXPECT_EQ(&Get(type), &first);
    }
}

TEST_F(EffectsTest, AnEmptySlotIsAContentError) {
    // The tilde is YAML's null, so slot 0 is empty while the other 18 are filled.
    std::string slots = "~";
    for (int i = 1; i < 19; ++i) slots += ", effects/revive";
    EXPECT_THAT([&] { Spawn("{scene: effects, EffectManager/EffectManager.templates: [" + slots + "]}"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("effect 0 has no template")));
}

TEST_F(EffectsTest, FireworksPlayAtTheCameraEvenWhileTimeStands) {
    CameraShake::Instance->node->SetPosition(PLACE);
    Time::SetScale(0);
    EffectManager::Instance->PlayFireWork2();
    // Frames still run at scale 0, so the particles can appear only if they do not depend on game
    // time.
    game.RunFrames(10);
    const Node& set = *EffectManager::Instance->node->Find("Fireworks2");
    EXPECT_EQ(set.Position(), PLACE);
    EXPECT_GT(set.GetInChildren<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(EffectsTest, AnAmountCarriesItsSignRisesAndFades) {
    for (const auto& [amount, shown] : {std::pair{25, "+25"}, {0, "+0"}, {-3, "-3"}}) {
        EffectAbstract& effect = Get(EffectType::AmountText);
        effect.Active(PLACE, amount);
        EXPECT_EQ(LabelOf(effect).Text(), shown);
        EXPECT_NEAR(FramesUntilFree(effect), 14 + 45 + 18, 1);
        // It rises 45 frames' worth at 0.5 units a second, 0.375 in all, although it is shown for
        // 77 frames.
        EXPECT_NEAR(effect.node->Position().y, PLACE.y + 45 * 0.5f / 60, 0.001f);
        EXPECT_EQ(LabelOf(effect).color.a, 0);
    }
}

TEST_F(EffectsTest, ACriticalNumberIsLargerSparklesAndStaysLonger) {
    // The critical number comes first, so that the plain one, which may reuse the same effect, has
    // to lose its size, sparkle and colour.
    for (const bool isCritical : {true, false}) {
        EffectAbstract& effect = Get(EffectType::DamageNumber);
        effect.Active(PLACE, 55, isCritical);
        EXPECT_EQ(LabelOf(effect).Text(), "55");
        EXPECT_EQ(LabelOf(effect).size, isCritical ? 6 : 4);
        EXPECT_EQ(effect.node->Get<ParticleSystem>()->IsPlaying(), isCritical);
        // That is 122 frames for a critical number and 77 for a plain one.
        EXPECT_NEAR(FramesUntilFree(effect), 14 + (isCritical ? 90 : 45) + 18, 1);
        EXPECT_EQ(LabelOf(effect).color.b < 0.5f, isCritical);
    }
}

TEST_F(EffectsTest, APopUpTextStaysUpWhileItIsFed) {
    auto& popUp = *Spawn("{active: false, Label: {}, DamagePopUpText: {text: .}}").Get<DamagePopUpText>();
    // A multiplier above 1 replaces the damage: 5 times 3 shows "X3". With no damage, the bare
    // multiplier is left.
    for (const auto& [damage, multiply, shown] : {std::tuple{0, 1, "0"}, {5, 1, "+5"}, {5, 3, "X3"}, {0, 3, "3"}}) {
        popUp.SetUp(damage, multiply);
        // Four rounds take 3.2 s, and each SetUp prolongs the stay. After the last one 1.4 s pass
        // in all, and then the text is gone.
        game.Wait(0.8f);
        EXPECT_EQ(LabelOf(popUp).Text(), shown);
        EXPECT_GT(popUp.node->LocalScale().x, 0.95f);
    }
    game.Wait(0.6f);
    EXPECT_FALSE(popUp.node->IsActive());
    EXPECT_EQ(LabelOf(popUp).Text(), "");
}

TEST_F(EffectsTest, LightningFlickersBetweenItsEndsForASecond) {
    Node& node = Spawn(R"(
LightningEffect: {lightning: ., startPs: A, endPS: B}
LightningLine: {}
children: [{template: effects/parts/sparks, name: A}, {template: effects/parts/sparks, name: B}])");
    auto& effect = *node.Get<EffectAbstract>();
    // This refers to the line's live list, so the first bolt has to be copied before it can be
    // compared with a later one.
    const auto& points = node.Get<LightningLine>()->points;
    effect.Active(Vec2{}, PLACE);
    game.RunFrames(5);
    const auto firstBolt = points;
    ASSERT_FALSE(firstBolt.empty());
    EXPECT_NEAR(Distance(firstBolt.back(), PLACE), 0, 0.001f);
    game.RunFrames(5);
    EXPECT_NE(points, firstBolt);
    // Ten frames have already run, so the whole effect takes about 61, one second and a frame.
    EXPECT_NEAR(FramesUntilFree(effect), 51, 1);
    EXPECT_TRUE(points.empty());
}

TEST_F(EffectsTest, ChainLightningRunsFromLinkToLinkInShortSegments) {
    Node& chain = Spawn(R"(
ChainLightning: {chainLength: 3, lightnings: 1, lineTemplate: {LineRenderer: {}}, glowTemplate: {LineRenderer: {}}})");
    game.RunFrames(2);
    // Three links with one lightning each make three lines and three glows. The loop takes every
    // second child, one for each link.
    ASSERT_EQ(chain.ChildCount(), 6);
    Vec2 start;
    for (int link = 0; link < 3; ++link) {
        const auto& points = chain.Child(2 * link).Get<LineRenderer>()->points;
        const float length = Distance(start, points.back());
        EXPECT_EQ(points.front(), start);
        // A link 0.9 long has 4 whole segments of 0.2 and so 6 points. Links of 0.2 or less get 4.
        EXPECT_EQ(std::ssize(points), length > 0.2f ? static_cast<int>(length / 0.2f) + 2 : 4);
        start = points.back();
    }
}

TEST_F(EffectsTest, ARewardIsTenIconsAtMostWhichReachTheirCounterWhileTimeStands) {
    const Node* coins = RewardEffect::Instance->node->Find("Coins");
    // A second counter with the same index, but inactive. The icons must pass it over and end at
    // the active one.
    Spawn("{active: false, position: [-6, 4], RewardTarget: {index: 99}}");
    Time::SetScale(0);
    RewardEffect::Instance->SetUp(0, *source, true, 99, 1, RewardEffect::COIN);
    RewardEffect::Instance->SetUp(15, *source, true, 99, 0, RewardEffect::GEM);
    RewardEffect::Instance->SetUp(1, *source, true, 99, 0, RewardEffect::COIN);
    game.Wait(0.4f);
    EXPECT_EQ(CountShown(coins), 10);
    // The icons are under way and must arrive without their source.
    source->Destroy();
    game.Wait(1);
    EXPECT_EQ(CountShown(coins), 0);
    // Icons that have arrived are hidden but stay where they ended, so their goal can still be
    // read.
    for (const Node& icon : coins->Children()) EXPECT_EQ(icon.Position(), counter->Position());
}

TEST_F(EffectsTest, TheCoinTextHasTheSameSizeEachTimeAndOutlastsABurst) {
    Label& amount = LabelOf(*RewardEffect::Instance);
    // The second round would show a scale left over from the first.
    for (int time = 0; time < 2; ++time) {
        RewardEffect::Instance->ShowCoinPS(1200);
        game.Wait(0.3f);
        EXPECT_EQ(amount.Text(), "+1200<sprite=0>");
        EXPECT_NEAR(amount.node->LocalScale().x, 1, 0.05f);
        // A burst starts while the text is up, and the text must still fade out in full.
        RewardEffect::Instance->SetUp(3, *source, true, 99, 0, RewardEffect::COIN);
        game.Wait(2);
        EXPECT_EQ(amount.color.a, 0);
    }
}

TEST_F(EffectsTest, FlightsStandWithTimeKeepTheirIconsAndCallBackOnceWhenTheirEndsAreGone) {
    const Node* hearts = FlyEffect::Instance->node->Find("Hearts");
    int arrivals = 0;
    // Copied now, because the counter is gone by the time the icons are checked against its place.
    const Vec2 target = counter->Position();
    for (int i = 0; i < 2; ++i)
        FlyEffect::Instance->SetUp(
            FlyEffect::HEARTS, *source, *counter, [&] { ++arrivals; }, 3);
    source->Destroy();
    game.Wait(0.5f);
    // Two flights of three icons each: the second must not take icons from the first.
    EXPECT_EQ(CountShown(hearts), 6);

    counter->Destroy();
    Time::SetScale(0);
    game.Wait(3);
    EXPECT_EQ(arrivals, 0);

    Time::SetScale(1);
    game.Wait(3);
    // One call for each flight, not for each of the six icons.
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(CountShown(hearts), 0);
    EXPECT_EQ(hearts->Child(5).Position(), target);
}

}  // namespace
