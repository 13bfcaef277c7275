/*
 * Lays out crystals, mirrors, receivers, frost lasers and pools in the yard, runs the game and
 * checks where beams go and what they change. Each scene is entered first and furnished
 * afterwards, since receivers look for their targets when they start. SecondsUntil measures from
 * its own call, so consecutive waits time consecutive phases. Several tests keep references into
 * live components, which is how a condition sees the current value each time it is evaluated.
 */
#include "HazardTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "gameplay/level/beams/CrystalReceiver.h"
#include "gameplay/level/beams/FrostLaser.h"

namespace {

class BeamsTest : public HazardTest {
protected:
    /// A beam that runs right, up and right again, 1 and then 4 above the floor.
    Node& PlaceTwoMirrors() {
        Place("level/crystal", -3, 1);
        Place("level/mirror", 0, 4, "angle: 45");
        // The lower mirror is the one handed back: turning or hiding it breaks the path before the
        // upper mirror at height 4.
        return *Place("level/mirror", 0, 1, "angle: 45").Find("Pivot");
    }
    bool IsLit(std::string_view receiver) { return Find<CrystalReceiver>(receiver).IsTriggered(); }
};

TEST_F(BeamsTest, ABeamOverTwoMirrorsHoldsWhatIsOfTheReceiversColour) {
    Enter();
    Node& mirror = PlaceTwoMirrors();
    const auto& blue = *PlacePath("level/lift", 8, 1, {{0, 0}, {0, 2}}, "color: Blue").Get<TriggerableObject>();
    const auto& red = *PlacePath("level/lift", 12, 1, {{0, 0}, {0, 2}}, "color: Red").Get<TriggerableObject>();
    auto& hidden =
        *PlacePath("level/lift", 16, 1, {{0, 0}, {0, 2}}, "color: Blue, active: false").Get<TriggerableObject>();
    const Node& receiver = Place("level/receiver", 4, 4, "color: Blue");
    // A reference, not a copy: the wait for full brightness below would otherwise compare a stale
    // number.
    const float& glow = receiver.Find("Light")->Get<SpriteRenderer>()->color.a;
    EXPECT_NEAR(SecondsUntil([&] { return blue.IsTriggered(); }), 0.34f, 0.05f);
    hidden.node->SetActive(true);
    EXPECT_FALSE(red.IsTriggered());
    EXPECT_NEAR(SecondsUntil([&] { return glow == 1; }), 1, 0.05f);
    EXPECT_FALSE(hidden.IsTriggered()) << "it was not in play when the receiver started";

    // Turning a mirror by 25 degrees swings the reflected beam by 50, enough to miss the upper
    // mirror.
    mirror.SetLocalRotation(70);
    EXPECT_LT(SecondsUntil([&] { return !blue.IsTriggered(); }), 0.06f);
    mirror.SetLocalRotation(45);
    EXPECT_LT(SecondsUntil([&] { return blue.IsTriggered(); }), 0.06f);
}

TEST_F(BeamsTest, ABeamEndsAtAThirdMirrorAndKeepsItsFirstTarget) {
    Enter();
    Node& mirror = PlaceTwoMirrors();
    Node& third = Place("level/mirror", 2, 4, "angle: 45");
    Place("level/receiver", 2, 7, "name: Beyond");
    Place("level/receiver", 4, 4, "name: First");
    game.Wait(1);
    EXPECT_FALSE(IsLit("Beyond"));

    third.Destroy();
    game.Wait(0.1f);
    // This receiver stands on the straight line behind the lower mirror, where the beam would go
    // once that mirror is hidden. It must stay dark while the first one stays lit.
    Place("level/receiver", 3, 1, "name: Second");
    mirror.SetActive(false);
    game.Wait(0.1f);
    EXPECT_TRUE(IsLit("First"));
    EXPECT_FALSE(IsLit("Second"));
}

TEST_F(BeamsTest, ABeamThatMeetsNothingRunsOutOfSightWithItsSparkle) {
    Enter();
    const Node& crystal = Place("level/crystal", -3, 30, "aim: 90");
    game.Wait(0.5f);
    const Vec2 end = crystal.Find("Beam")->Get<LineRenderer>()->points.back();
    EXPECT_GT(end.y, 100);
    EXPECT_LT(Distance(crystal.Find("Sparkle")->Position(), end), 0.01f);
}

TEST_F(BeamsTest, APushedSliderTurnsItsMirrorAndStopsAtTheEnd) {
    Enter();
    const Node& glass = *Place("level/mirror", 0, 4).Find("Pivot/Glass");
    const Node& bar = *Place("level/mirror_slider", -4, 0, "mirror: Mirror").Find("Bar");
    game.Wait(0.1f);
    EXPECT_NEAR(glass.LocalRotation(), 90, 0.1f);

    game.Hold(PlayerInput::Right);
    game.Wait(6);
    EXPECT_NEAR(bar.LocalPosition().x, 2, 0.03f);
    EXPECT_NEAR(bar.LocalPosition().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(glass.LocalRotation(), 180);
}

TEST_F(BeamsTest, ASecondOfFrostMakesIceToWalkOnAndLessThawsAgain) {
    Enter();
    const Node& pool = Place("level/poison", 0, 0, "size: [6, 1]");
    const float& ice = pool.Find("Ice")->Get<SpriteRenderer>()->color.a;
    Node& head = *Place("level/frost_laser", 0, 4, "aim: -90").Find("Head");
    SecondsUntil([&] { return ice >= 0.5f; });
    head.SetLocalRotation(0);
    // Half frozen thaws in half a second, and freezing from zero below takes a full one, so both
    // run at one unit of alpha a second.
    EXPECT_NEAR(SecondsUntil([&] { return ice == 0; }), 0.5f, 0.06f);

    head.SetLocalRotation(-90);
    EXPECT_NEAR(SecondsUntil([&] { return !pool.Child(0).IsActive(); }), 1, 0.06f);
    Find<FrostLaser>().Destroy();
    PutHero(-2.5f, 0.6f);
    RunTo(2);
    EXPECT_EQ(ice, 1);
    EXPECT_NEAR(Hero().GetPos().y, FLOOR + 0.5f, 0.05f);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(BeamsTest, APoolSparesOnlyTheHeroOfItsKind) {
    // The columns are pool, hero id and hits within 1.2 seconds. Lava spares id 0 and water spares
    // id 1, while poison hurts even id 0. Five hits use up the HP set for each launch.
    for (const auto& [type, id, hits] :
         {std::tuple{"lava", 0, 0}, {"lava", 1, 5}, {"water", 1, 0}, {"water", 0, 3}, {"poison", 0, 5}}) {
        Play("pref HP 5 \n launch");
        Enter();
        Hero().id = id;
        Place(fmt::format("level/{}", type), START);
        game.Wait(1.2f);
        EXPECT_EQ(Hits(), hits) << type << id;
    }
}

}  // namespace
