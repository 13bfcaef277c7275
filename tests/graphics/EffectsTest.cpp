/*
 * Builds particle systems, trails and lines from text, runs frames, and then counts particles or
 * reads colours from a screenshot. The expected counts follow from rate, life and delay, with a
 * margin of one particle where a single frame could tip them.
 */
#include "DrawingTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/LightningLine.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"

namespace {

class Victim : public Component {
public:
    // Adds one only for an emitter tagged Fire, the tag AddParticles gives.
    void OnParticleHit(Node& emitter) override { hits += emitter.tag == "Fire"; }

    int hits = 0;
};

class EffectsTest : public DrawingTest {
protected:
    ParticleSystem& AddParticles(std::string_view fields) {
        return *Build(fmt::format("{{tag: Fire, ParticleSystem: {{sprites: white, {}}}}}", fields))
                    .Get<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ASystemPlaysUntilItsChildrenAreDoneAndLeavesTheGamesRandomStreamAlone) {
    // A copy of the stream as it stood. If the particles drew from the game's own, the two would
    // differ at the end.
    RandomStream untouched = Random();
    ParticleSystem& system = *Build(R"(
ParticleSystem: {sprites: white, burst: 5, life: 0.2}
children: [{ParticleSystem: {sprites: white, burst: 1, delay: 0.5, life: 0.5}}])")
                                  .Get<ParticleSystem>();
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 5);
    // The burst is gone after 0.2 seconds, but the child starts at 0.5 and lives 0.5, so the whole
    // lasts until about 1.0.
    RunSeconds(0.9f);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(EffectsTest, AStoppedLoopLivesOutItsParticlesAndOneSwitchedOffDoesNot) {
    ParticleSystem& system = AddParticles("playOnEnable: true, loop: true, rate: 20, life: 1");
    RunSeconds(3);
    // 20 a second, each living one second, keeps about 20 alive. Half a second after Stop the
    // younger half is left.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    system.node->SetActive(false);
    system.Play();
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, OnlyRealTimeSystemsRunWhileTimeStands) {
    const ParticleSystem& game = AddParticles("playOnEnable: true, rate: 60");
    const ParticleSystem& real = AddParticles("playOnEnable: true, rate: 60, realTime: true");
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(game.ParticleCount(), 0);
    EXPECT_NEAR(real.ParticleCount(), 10, 1);
}

TEST_F(EffectsTest, WorldParticlesStayBehindAndCanComeFromASprite) {
    ParticleSystem& system = AddParticles("worldSpace: true, burst: 200, size: 0.3");
    Node& shape = Build(R"({position: [2, 0], SpriteRenderer: {sprite: white, color: "#00000000"}})");
    system.EmitFrom(*shape.Get<SpriteRenderer>());
    system.Play();
    // The burst has to leave before the node moves away. The shape is transparent, so colour at 2
    // can come only from particles.
    RunFrames(1);
    system.node->SetPosition({-30, 0});
    Shoot();
    EXPECT_NE(ColorAt({2, 0}), NOTHING);
    EXPECT_EQ(ColorAt({0, 0}), NOTHING);
}

TEST_F(EffectsTest, EachParticleHitsTheFirstSolidInItsWayOnce) {
    auto addVictim = [&](const char* yaml) -> Victim& { return Build(yaml).Add<Victim>(); };
    const Victim& sensor = addVictim("{position: [1, 0], layer: Hero, BoxCollider: {size: 0.5, isTrigger: true}}");
    const Victim& hero = addVictim("{position: [2, 0], layer: Hero, BoxCollider: {size: 0.5}}");
    ParticleSystem& flame = AddParticles("burst: 3, direction: 0, spread: 0, speed: 5, hitLayers: Hero");
    for (bool reportsHits : {true, false}) {
        flame.reportsHits = reportsHits;
        flame.Play();
        // At speed 5 a particle meets the hero's near side, at 1.75, in 0.35 seconds. The count
        // isn't reset, so it stays 3 when the second round reports nothing.
        RunSeconds(1.5f);
        EXPECT_EQ(hero.hits, 3);
    }
    EXPECT_EQ(sensor.hits, 0);
}

TEST_F(EffectsTest, ATrailFollowsItsNodeButNotAJumpAndFadesAway) {
    Node& node = Build(R"(TrailRenderer: {time: 1, endWidth: 0.2, endTint: "#ffffff"})");
    // Steps of 0.5 are joined. The step of 4 from -2 to 2 counts as a jump and leaves a gap.
    for (float x : {-3.0f, -2.5f, -2.0f, 2.0f, 2.5f}) {
        node.SetPosition({x, 0});
        RunFrames(1);
    }
    Shoot();
    EXPECT_NE(ColorAt({-2.3f, 0}), NOTHING);
    EXPECT_EQ(ColorAt({0, 0}), NOTHING);
    EXPECT_NE(ColorAt({2.3f, 0}), NOTHING);
    RunSeconds(1.1f);
    Shoot();
    EXPECT_EQ(ColorAt({2.3f, 0}), NOTHING);
}

TEST_F(EffectsTest, ALoopedLineIsClosedAndABoltJoinsItsEnds) {
    Build(R"(LineRenderer: {points: [[-3, -1], [-2, 1], [-1, -1]], loop: true, color: "#ff0000"})");
    Shoot();
    // This point lies on the side that closes the loop, from the last point back to the first. The
    // next one lies inside, which isn't filled.
    EXPECT_EQ(ColorAt({-2, -1}), RED);
    EXPECT_EQ(ColorAt({-2, 0}), NOTHING);

    LightningLine& bolt = *Build("LightningLine: {}").Get<LightningLine>();
    bolt.end = {3, 0};
    bolt.Strike();
    const std::vector<Vec2> first = bolt.points;
    bolt.Strike();
    EXPECT_NE(bolt.points, first);
    EXPECT_EQ(bolt.points.front(), bolt.start);
    EXPECT_EQ(bolt.points.back(), bolt.end);
}

}  // namespace
