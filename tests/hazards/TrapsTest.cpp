/*
 * Drops each hazard near the hero and checks when it acts, whom it hurts and what is heard, felt
 * or logged. Damage is read from the hero's missing health, so tests that repeat an attack refill
 * it first. Most rhythms are measured by chaining SecondsUntil calls, each of which starts where
 * the one before ended; an extra wait between them would shift the expected numbers. Sound,
 * vibration and event checks read the state of the simulated game.
 */
#include "HazardTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/pool/Spawner.h"
#include "framework/scenery/Fader.h"
#include "gameplay/level/hazards/Arrow.h"
#include "gameplay/level/hazards/rocks/RockCube.h"
#include "screens/menus/settings/SettingPanel.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

using TrapsTest = HazardTest;

// Runs one hazard after another against a hero at START. The wait after the first hit shows that
// lingering contact does not cost a second one, and the last logged event must then carry the
// culprit's name. A null culprit, as for the electric ball, skips the event check.
TEST_F(TrapsTest, ATouchCostsOneHitAndNamesTheCulprit) {
    struct Case {
        const char* type;
        float height;
        const char* changes;
        const char* culprit;
    };
    Enter();
    Roof(START, 4);
    for (const auto& [type, height, changes, culprit] : {
             Case{"level/saw_fixed", 0, "", "Saw"},
             Case{"level/spikes", 0, "", "Spikes"},
             Case{"level/spike_single", 0, "", "Spike"},
             Case{"level/spike_trap", 0, "", "Spikes"},
             Case{"level/spike_rock", 4, "", "Stalactite"},
             Case{"level/ceiling_spikes", 3, "", "Ceiling_Spikes"},
             Case{"level/arrow_trap", 3, "rotation: 180", "Arrow_Trap"},
             Case{"level/fire_spinner", 2.5f, "", "Fire_Spinner"},
             Case{"level/rock", 3, "", "Rolling_Rock"},
             Case{"level/water", 0, "", "Liquid"},
             Case{"level/electric_ball", 0.5f, "", nullptr},
         }) {
        SCOPED_TRACE(type);
        PutHero(START);
        // Hits() is the gap between full and current health, so without the refill the hits of
        // earlier cases would add up.
        Hero().currentHp = Hero().maxHp;
        Node& hazard = Place(type, START, height, changes);
        SecondsUntil([] { return Hits() > 0; });
        game.Wait(0.4f);
        EXPECT_EQ(Hits(), 1);
        hazard.Destroy();
        game.Wait(1.2f);
        if (culprit) {
            EXPECT_EQ(Events().back(), fmt::format("DIE_002_{}", culprit));
        }
    }
}

TEST_F(TrapsTest, AShockStrikesTheHeroWithABoltAndFlashesTheScreen) {
    Enter();
    const Node& ball = Place("level/electric_ball", START + 1.2f, 0.5f);
    const LightningLine& bolt = *ball.Find("Zap")->Get<LightningLine>();
    // The screen must be at rest beforehand, or the later check could pass on a fade that the
    // shock did not start.
    ASSERT_FALSE(Fader::Instance->isFading);
    game.Hold(PlayerInput::Right);
    SecondsUntil([] { return Hits() > 0; }, 2);
    game.Release(PlayerInput::Right);
    EXPECT_TRUE(Fader::Instance->isFading);
    game.RunFrames(3);
    ASSERT_FALSE(bolt.points.empty());
    EXPECT_LT(Distance(bolt.points.front(), ball.Position()), 0.01f);
    EXPECT_LT(Distance(bolt.points.back(), Hero().GetPos()), 1.5f);
    SecondsUntil([&] { return bolt.points.empty() && !Fader::Instance->isFading; }, 1.5f);
}

TEST_F(TrapsTest, SunkenSpikesAreHarmlessAndASingleOneKeepsItsBeat) {
    Enter();
    Place("level/spike_trap", START);
    const Node& spike = *Place("level/spike_single", START + 3, 0, "delay: 5").Find("Spike");
    // The spike travels between about -0.5 and 0.5 in its own frame; the limits of 0.49 leave room
    // for rounding at both ends.
    const auto isDown = [&] { return spike.LocalPosition().y < -0.49f; };
    EXPECT_NEAR(SecondsUntil(std::not_fn(isDown)), 1, 0.1f);
    EXPECT_EQ(Hits(), 0);

    PutHero(0);
    for (int round = 0; round < 3; ++round) {
        // The hero steps on only once the spike is down, so the 1.55 seconds cover its whole rest
        // below. Equal times in three rounds show that the beat does not drift.
        SecondsUntil(isDown);
        PutHero(START + 3);
        Hero().currentHp = Hero().maxHp;
        EXPECT_NEAR(SecondsUntil(std::not_fn(isDown)), 1.55f, 0.08f);
        EXPECT_EQ(Hits(), 0);
        PutHero(0);
        SecondsUntil([&] { return spike.LocalPosition().y > 0.49f; });
    }
}

TEST_F(TrapsTest, ASawGoesRoundItsPathAndAnElectricBallTurnsBack) {
    Enter();
    // Writes down the index of each corner the moving part comes within 0.15 of. A part near a
    // corner for several frames is noted once, because a digit equal to the last one is skipped.
    // Six entries are enough to tell a loop, 012012, from a turn back, 012101. One digit per
    // corner limits this to ten points.
    const auto cornersVisited = [&](const Node& owner, std::string_view part) {
        std::string visits;
        const Node& path = *owner.Find("Path");
        SecondsUntil([&] {
            for (const Node& point : path.Children()) {
                const char name = static_cast<char>('0' + point.SiblingIndex());
                const bool isThere = Distance(point.Position(), owner.Find(part)->Position()) < 0.15f;
                if (isThere && !visits.ends_with(name)) visits += name;
            }
            return visits.size() == 6;
        });
        return visits;
    };
    const Node& saw = PlacePath("level/saw", 0, 2, {{0, 0}, {2, 0}, {2, 2}});
    EXPECT_EQ(cornersVisited(saw, "Saw Blade"), "012012");
    EXPECT_EQ(cornersVisited(PlacePath("level/electric_trap", 4, 2, {{0, 0}, {2, 0}, {2, 2}}), "Ball"), "012101");

    EXPECT_TRUE(saw.GetInChildren<LineRenderer>()->loop);
    // Two points leave nothing to go round, so the drawn track stays open, whereas the three
    // points above close it.
    EXPECT_FALSE(PlacePath("level/saw", 8, 2, {{0, 0}, {2, 0}}).GetInChildren<LineRenderer>()->loop);
}

TEST_F(TrapsTest, AStalactiteWaitsForAHeroAndShattersBehindOneWhoRuns) {
    Enter();
    Roof(0, 4);
    const Node& part = *Place("level/spike_rock", 0, 4).Find("Eye/Stalactite");
    // The hero is still off to the side, so three seconds without a fall show that time alone does
    // not release it. Running to x = 5 then takes him beneath it at x = 0.
    game.Wait(3);
    EXPECT_GT(part.Position().y, FLOOR + 3);
    RunTo(5);
    SecondsUntil([&] { return !part.IsActive(); });
    EXPECT_LT(part.Position().y, FLOOR + 1);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(TrapsTest, ACeilingWeightDropsLiesIsHauledUpAndWaits) {
    Enter();
    Roof(0, 4.6f);
    const Body& weight = *Place("level/ceiling_spikes", 0, 3.6f).GetInChildren<Body>();
    const auto height = [&] { return weight.Position().y - FLOOR; };
    // One round is drop, rest, haul and wait. The vibration marks the landing, a kinematic body
    // marks the start of the haul, and a body that is dynamic again marks the next drop. The
    // second round proves that the cycle repeats with the same times.
    for (int round = 0; round < 2; ++round) {
        // Without this the thud of the first round would satisfy the wait in the second at once.
        game.device.vibrations.clear();
        EXPECT_LT(SecondsUntil([&] { return !game.device.vibrations.empty(); }), 0.6f);
        EXPECT_NEAR(SecondsUntil([&] { return weight.IsKinematic(); }), 1, 0.05f);
        EXPECT_NEAR(SecondsUntil([&] { return height() > 3.55f; }), 1.5f, 0.1f);
        EXPECT_NEAR(SecondsUntil([&] { return !weight.IsKinematic(); }), 1.5f, 0.05f);
    }
}

TEST_F(TrapsTest, ArrowsLeaveInTurnBreakOnAWallAndAreReloaded) {
    Enter();
    const auto arrows = Place("level/arrow_trap_triple", 14, 3, "rotation: -90").GetAllInChildren<Arrow>();
    const Vec2 loaded = arrows[0]->node->Position();
    const auto flying = [&](int count) {
        // The count is captured by value because the parameter is gone by the time the returned
        // condition runs; the arrows outlive it and can be captured by reference.
        return [&, count] { return std::ranges::count_if(arrows, &Arrow::IsActive) == count; };
    };
    EXPECT_NEAR(SecondsUntil(flying(1)), 1, 0.05f);
    // Timed from the first arrow, so the other two follow within about 0.2 seconds.
    EXPECT_NEAR(SecondsUntil(flying(3)), 0.2f, 0.04f);
    SecondsUntil(flying(0));
    game.Wait(1);
    // Exact equality is meant: a reloaded arrow returns to the very position it had before the
    // first shot.
    EXPECT_EQ(arrows[0]->node->Position(), loaded);
    EXPECT_NEAR(SecondsUntil(flying(1)), 1.15f, 0.17f);
    EXPECT_THAT(Events(), testing::Not(Contains(HasSubstr("DIE_"))));
}

TEST_F(TrapsTest, AFlameBurnsOnlyWhileItFires) {
    Enter();
    const Node& thrower = Place("level/flamethrower", START + 3, 0.7f, "rotation: 90");
    EXPECT_NEAR(SecondsUntil([] { return Hits() == 1; }), 2.25f, 0.15f);

    PutHero(0);
    const ParticleSystem& flame = *thrower.GetInChildren<ParticleSystem>();
    SecondsUntil([&] { return !flame.reportsHits; });
    // Flames must still be in the air here. Otherwise the hero would stand in nothing, and the
    // unchanged hit count would prove nothing.
    ASSERT_GT(flame.ParticleCount(), 0);
    PutHero(START);
    game.Wait(1.9f);
    EXPECT_EQ(Hits(), 1);
}

TEST_F(TrapsTest, WithEffectsOffNothingSounds) {
    Play("pref SoundOn 0");
    Enter();
    std::vector<Ref<AudioSource>> sources;
    for (const char* type :
         {"arrow_trap", "flamethrower", "spike_trap", "electric_ball", "saw_fixed", "fire_spinner"}) {
        Place(fmt::format("level/{}", type), 0, 1).ForEach<AudioSource>([&](AudioSource& source) {
            sources.push_back(&source);
        });
    }
    game.RunFrames(1);
    // A false result means that the time ran out without any of the collected sources having
    // played.
    EXPECT_FALSE(game.RunUntil([&] { return std::ranges::any_of(sources, &AudioSource::IsPlaying); }));
}

TEST_F(TrapsTest, OnlyAHardLandingNearTheHeroIsFelt) {
    Enter();
    // Distance from the hero, drop height and whether it is felt: a near rock from 0.7 is too
    // soft, one from 4 is too far away at 12, and the same drop at 6 is felt.
    for (const auto& [distance, height, isFelt] : {std::tuple{4, 0.7f, false}, {12, 4, false}, {6, 4, true}}) {
        game.device.vibrations.clear();
        Place("level/rock", START + static_cast<float>(distance), height);
        game.Wait(1.5f);
        EXPECT_EQ(!game.device.vibrations.empty(), isFelt) << distance;
    }
}

TEST_F(TrapsTest, CollectedRocksAreUsedAgain) {
    Enter();
    game.Wait(4);
    // The rocks are listed before the spawner exists, so the equal count at the end shows that six
    // drops added none.
    const auto rocks = Spawner::Instance->node->GetAllInChildren<RockCube>();
    const auto isOut = [&] {
        return std::ranges::any_of(rocks, [](RockCube* rock) { return rock->node->IsActive(); });
    };
    Place("level/rock_spawner", 18, 4);
    Place("level/rock_collector", 18, 0.5f);
    for (int drop = 0; drop < 6; ++drop) {
        // The first rock comes at once; each later one is timed from the moment the previous rock
        // was collected.
        EXPECT_NEAR(SecondsUntil(isOut), drop == 0 ? 0 : 2.45f, 0.1f);
        SecondsUntil(std::not_fn(isOut));
    }
    EXPECT_EQ(FindAll<RockCube>().size(), rocks.size());
    EXPECT_TRUE(rocks[0]->node->Find("Rolling Rock")->IsActive());
}

TEST_F(TrapsTest, ARollingRockFallsSilentWithTheSoundEffects) {
    Enter();
    Node& rock = Place("level/rock", 8, 0.6f);
    const AudioSource& rumble = *rock.Get<AudioSource>();
    // The condition returns false on purpose, so the game runs for the full time and the lambda
    // serves as a hook that renews the speed as it goes. Left alone, the rock could slow down and
    // fall silent by itself.
    const auto roll = [&](float seconds) {
        game.RunUntil(
            [&] {
                rock.Get<Body>()->velocity.x = 3;
                return false;
            },
            seconds);
    };
    roll(0.2f);
    EXPECT_TRUE(rumble.IsPlaying());
    SettingPanel::Instance->SFXToggle();
    roll(0.2f);
    EXPECT_FALSE(rumble.IsPlaying());
    SettingPanel::Instance->SFXToggle();
    roll(0.2f);
    EXPECT_TRUE(rumble.IsPlaying());
}

TEST_F(TrapsTest, WhatIsIncompleteIsNamed) {
    Enter();
    for (const char* type : {"saw", "zipline", "electric_trap", "rope"}) {
        // A single point is one short of a path. The object is named so that the message can be
        // checked for telling the level's builder where to look.
        EXPECT_THAT(ErrorOf(fmt::format("{{template: level/{}, name: Odd, Path/children: [{{name: Point}}]}}", type)),
                    HasSubstr(R"(on "Odd": its path needs two points)"));
    }
    EXPECT_THAT(ErrorOf("{template: level/portal, name: Odd}"), HasSubstr(R"(on "Odd": it needs "other")"));
    EXPECT_THAT(ErrorOf("{template: level/mirror_slider}"), HasSubstr(R"(it needs "mirror")"));
}

}  // namespace
