/*
 * Runs a node pool, a screen fade and scrolling textures inside a launched game. Small scenes come
 * from text given to Spawn, or a level is played, and the tests step frames and look at the nodes
 * at several moments.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "framework/pool/Spawner.h"
#include "framework/scenery/Fader.h"
#include "framework/scenery/ScrollTexture.h"
#include "support/GameTest.h"

namespace {

class SceneryTest : public GameTest {
protected:
    SceneryTest() { Play("launch"); }
};

TEST_F(SceneryTest, ThePoolFillsInStagesGrowsOnDemandAndReusesInOrder) {
    Node& node = Spawn("Spawner: {templates: [{name: a}, {name: b}, {name: c}], defaultCounts: [2, 1]}");
    Spawner& pool = *node.Get<Spawner>();
    EXPECT_EQ(pool.Get(2).name, "c");
    // The c was made on demand, so after ten frames one of the three default nodes has joined it.
    // A second later all have: 2 + 1 + 1.
    game.RunFrames(10);
    EXPECT_EQ(node.ChildCount(), 2);
    game.Wait(1);
    EXPECT_EQ(node.ChildCount(), 4);

    Node& first = pool.Get(0);
    // Get leaves the node switched off, so the first turn takes `first` again, the second takes
    // the other spare, and the third has to make a fifth child.
    for (int i = 0; i < 3; ++i) pool.Get(0).SetActive(true);
    EXPECT_EQ(node.ChildCount(), 5);
    pool.ClearAll();
    EXPECT_EQ(&pool.Get(0), &first);
}

TEST_F(SceneryTest, ARandomTypeIsOneThatHasAPool) {
    Spawner& pool = *Spawn("Spawner: {templates: [{name: a}, ~, {name: c}, {name: d}]}").Get<Spawner>();
    // This gives c a pool. The empty slot and d have none, so no draw may land on them.
    pool.Get(2);
    for (int i = 0; i < 20; ++i) EXPECT_THAT(pool.Get(Spawner::ANY).name, testing::AnyOf("a", "c"));
}

TEST_F(SceneryTest, AFadeCoversTheScreenOnceAndIgnoresASecondRequest) {
    Fader& fader =
        *Spawn("{Fader: {sr: Veil}, children: [{name: Veil, SpriteRenderer: {sprite: ui/solid}}]}").Get<Fader>();
    const Node& veil = fader.node->Child(0);
    game.RunFrames(1);
    EXPECT_FALSE(veil.IsActive());

    fader.Fade();
    ASSERT_TRUE(game.RunUntil([&] { return fader.isFull; }));
    // This request comes while the first fade is still running. It has to leave the veil as it is
    // and not lengthen the fade.
    fader.Fade();
    EXPECT_EQ(veil.Get<SpriteRenderer>()->color.a, 1);
    game.Wait(0.4f);
    EXPECT_FALSE(veil.IsActive() || fader.isFading);
}

TEST_F(SceneryTest, OnlyTheFirstTextureScrolls) {
    const std::string water =
        "{SpriteRenderer: {sprite: ui/solid, mode: Tiled}, ScrollTexture: {material: ., speed: 0.5}}";
    const Node &first = Spawn(water), &second = Spawn(water);
    game.Wait(1);
    EXPECT_NEAR(first.Get<SpriteRenderer>()->textureOffset.y, -0.5f, 0.01f);
    EXPECT_EQ(second.Get<SpriteRenderer>()->textureOffset.y, 0);
}

TEST_F(SceneryTest, CloudsDriftAcrossTheSkyOfALevel) {
    Play("pref MoveTut 1 \n start Block 2");
    ASSERT_TRUE(ScrollTexture::Instance);
    const SpriteRenderer& clouds = *ScrollTexture::Instance->node->Get<SpriteRenderer>();
    EXPECT_EQ(clouds.node->name, "Clouds");
    const float before = clouds.textureOffset.x;
    game.Wait(10);
    EXPECT_NEAR(clouds.textureOffset.x - before, 0.12f, 0.01f);
}

}  // namespace
