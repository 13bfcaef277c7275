/*
 * Checks that the camera rig keeps its view within registered level bounds, limits its zoom to
 * them and comes to rest after a shake. The bounds are given as left, right, top and bottom, and
 * the rig is a single instance that the launched game provides.
 */
#include "engine/graphics/Camera.h"
#include "framework/camera/CameraShake.h"
#include "support/GameTest.h"

namespace {

class CameraTest : public GameTest {
protected:
    CameraTest() { Play("launch"); }

    static CameraShake& Rig() { return *CameraShake::Instance; }
};

TEST_F(CameraTest, FollowingKeepsOnlyXInsideTheLevel) {
    Rig().RegisterBound(-10, 30, 8, -2);
    Rig().Follow({-50, -40}, 1);
    EXPECT_NEAR(Camera::Main()->View().min.x, -10, 0.01f);
    EXPECT_EQ(Rig().node->Position().y, -40);

    Rig().MoveToPoint({50, -40});
    EXPECT_NEAR(Camera::Main()->View().max.x, 30, 0.01f);
    EXPECT_NEAR(Camera::Main()->View().min.y, -5, 0.01f);
}

TEST_F(CameraTest, AZoomStopsAtTheLevelsEdges) {
    // The size is half the view's height. A level 20 wide allows 20 / (16 / 9) / 2 = 5.625, one 12
    // high allows 6, and the first has room for the full 7.5.
    const struct { float width, height, size; } cases[] = {{100, 100, 7.5f}, {20, 100, 5.625f}, {100, 12, 6}};
    for (const auto& [width, height, size] : cases) {
        Rig().Restore();
        Rig().RegisterBound(0, width, height - 5, -5);
        Rig().Zoom(7.5f);
        game.Wait(4);
        EXPECT_NEAR(Rig().GetCurrentSize(), size, 0.05f);
        EXPECT_FALSE(Rig().isZoomIn);
    }
}

TEST_F(CameraTest, AShakeSettlesAndWaitsWhileTimeIsStopped) {
    const Node& camera = *Camera::Main()->node;
    Rig().Shake(0.1f, 0.2f);
    game.RunFrames(3);
    const Vec2 shaken = camera.LocalPosition();
    EXPECT_NE(shaken, Vec2{});

    Time::SetScale(0);
    game.Wait(1);
    // The comparison is exact: with time stopped the camera must neither shake on nor settle.
    EXPECT_EQ(camera.LocalPosition(), shaken);
    Time::SetScale(1);
    game.Wait(1);
    EXPECT_LT(camera.LocalPosition().Length(), 1e-4f);
}

}  // namespace
