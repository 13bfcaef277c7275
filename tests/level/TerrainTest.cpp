/*
 * Checks the ground, scenery and markers of a level by spawning them in the yard and reading their
 * state after a few frames or a set wait. Some tests compare exact values worked out from the
 * spawned positions, such as camera bounds and path points. Others stop an effect part way, or
 * repeat it, to see that it carries on from its present state.
 */
#include "engine/animation/Rig.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "framework/camera/CameraShake.h"
#include "gameplay/level/terrain/FinishMark.h"
#include "gameplay/level/terrain/HiddenLayer.h"
#include "gameplay/level/terrain/WayPoint.h"
#include "level/YardTest.h"

namespace {

using TerrainTest = YardTest;

TEST_F(TerrainTest, OnlyTheNodeNamedGroundBoundsTheCamera) {
    Enter();
    const auto placeGround = [&](std::string_view name) {
        // The same terrain is spawned under both names. Moved by (2, 1), its x range of -3 to 40
        // becomes -1 to 42 and its y range of -7 to 12 becomes -6 to 13. Under any name but
        // Ground, the camera keeps the bounds it had.
        Spawn(fmt::format("{{template: level/ground, name: {}, position: [2, 1], children: [{}]}}", name,
                          "{template: level/terrain, points: [[-3, -7], [40, -7], [40, 12]]}"));
        const CameraShake& camera = *CameraShake::Instance;
        return std::array{camera.left, camera.right, camera.top, camera.bottom};
    };
    EXPECT_THAT(placeGround("Island"), testing::ElementsAre(-22, 22, 8, -10));
    EXPECT_THAT(placeGround("Ground"), testing::ElementsAre(-1, 42, 13, -6));
}

TEST_F(TerrainTest, SceneryTakesTheChaptersLookAndTheLooksRepeat) {
    // With eight levels to a chapter, 17 opens the third and 33 the fifth.
    for (const auto& [level, tree, grass] :
         {std::tuple{17, "terrain/snow_tree", "snow"}, {33, "terrain/meadow_tree", "meadow"}}) {
        game.Launch();
        Enter(level);
        EXPECT_EQ(Place("scenery/tree", 0).Get<SpriteRenderer>()->sprite, Sprite::Load(tree));
        EXPECT_EQ(Place("scenery/grass", 0).Get<Rig>()->Skin(), grass);
    }
}

TEST_F(TerrainTest, AHiddenLayerTurnsBackFromWhereItsFadeIs) {
    Enter();
    HiddenLayer& layer = *Place("level/hidden_layer", 0, 1).Get<HiddenLayer>();
    // A reference into the shape's colour, so each later check reads the current alpha without
    // fetching it again.
    const float& alpha = layer.node->Get<TerrainShape>()->color.a;
    layer.Reveal();
    game.RunFrames(10);
    EXPECT_NEAR(alpha, 0.5f, 0.06f);
    layer.Hide();
    // Ten frames took alpha from 1 to about 0.5, or 0.05 a frame, so four frames back give about
    // 0.7. A fade that restarted from 0 would be near 0.2 here.
    game.RunFrames(4);
    EXPECT_NEAR(alpha, 0.7f, 0.11f);
    game.Wait(0.2f);
    EXPECT_EQ(alpha, 1);
    layer.Reveal();
    game.Wait(0.4f);
    EXPECT_EQ(alpha, 0);
}

TEST_F(TerrainTest, GrassSwaysForAHeroAndNotForABox) {
    Enter();
    int sways = 0;
    Rig& grass = *Place("scenery/grass", -4).Get<Rig>();
    game.Wait(1);
    const Subscription counter = grass.onComplete.Subscribe([&](std::string_view) { ++sways; });
    Node& box = Place("level/box", -4, 0.5f);
    game.Wait(1);
    EXPECT_EQ(sways, 0);
    // Clears the way, as the hero has to run through the grass at x = -4.
    box.Destroy();
    RunTo(-2);
    game.Wait(1);
    EXPECT_EQ(sways, 1);
}

TEST_F(TerrainTest, APathKeepsItsPointsWhenItsOwnerMovesAndNeedsSome) {
    Enter();
    Node& owner = Spawn("{position: [2, 1], children: [{WayPoint: {}, children: [{}, {position: [3, 0]}]}]}");
    // The second point was built at (2, 1) + (3, 0) = (5, 1). If points followed their owner, it
    // would now be at (10, 6).
    owner.Translate({5, 5});
    const WayPoint& path = *owner.GetInChildren<WayPoint>();
    ASSERT_EQ(path.Count(), 2);
    EXPECT_EQ(path.GetPos(1), Vec2(5, 1));
    EXPECT_THAT(ErrorOf("{children: [{WayPoint: {}}]}"), testing::HasSubstr("no points"));
}

TEST_F(TerrainTest, TheFinishMarkShowsForASecondEachTime) {
    Enter();
    Place("level/finish_mark", 0, 3);
    const Node& mark = *FinishMark::Instance->node;
    // The second round's first check proves that the mark hid again within 1.4 s, and the rest
    // that it can be shown anew.
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(mark.IsActive());
        FinishMark::Instance->SetUp();
        game.Wait(0.9f);
        EXPECT_TRUE(mark.IsActive());
        EXPECT_EQ(mark.LocalScale(), Vec2(1, 1));
        game.Wait(0.5f);
    }
}

}  // namespace
