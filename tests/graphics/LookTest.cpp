#include <cstdlib>

#include "engine/graphics/Graphics.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/enemies/bosses/Boss.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "platform/drawing/BatchList.h"
#include "platform/drawing/Rasteriser.h"
#include "platform/drawing/Screenshot.h"
#include "support/GameTest.h"

namespace {

/// Further apart than this, in any channel of any pixel, a player could tell two pictures apart.
constexpr int MOST_CHANNEL_DIFFERENCE = 4;

/// A scene of the game and the script that brings it up after a launch with the first chapters cleared.
struct Look {
    const char* name;
    const char* script;
};

int ChannelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return most;
}

/// Empty when no one could tell the pictures apart, or else how far apart they are.
std::string Difference(const Bitmap& picture, const Bitmap& expected) {
    if (picture.width != expected.width || picture.height != expected.height) return "of another size";
    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const int difference = ChannelDifference(picture.pixels[i], expected.pixels[i]);
        worst = std::max(worst, difference);
        differing += difference > MOST_CHANNEL_DIFFERENCE;
    }
    return differing == 0 ? "" : fmt::format("{} pixels differ, by up to {}", differing, worst);
}

class LookTest : public GameTest {
protected:
    /// Compares the screen with its reference picture, or makes that picture when `TOVALIN_NEW_LOOKS` is set.
    void ExpectLook(std::string_view name) {
        const std::filesystem::path reference = std::filesystem::path(LOOKS_FOLDER) / fmt::format("{}.png", name);
        const Bitmap shot = TakeScreenshot();
        if (std::getenv("TOVALIN_NEW_LOOKS")) return SavePng(shot, reference);
        const std::string difference = Difference(shot, LoadPng(reference));
        if (!difference.empty()) SavePng(shot, Path() / "shot.png");
        EXPECT_EQ(difference, "") << name;
    }
};

TEST_F(LookTest, ScenesLookAsTheyDid) {
    constexpr std::array LOOKS{
        Look{"home", "wait 1"},
        Look{"shop", "tap ShopPanel.SetUp \n wait 1"},
        Look{"spin", "tap SpinPanel.SetUp \n wait 1"},
        Look{"meadow", "start Block 3 \n wait 2"},
        Look{"cavern", "start Block 11 \n wait 2"},
        Look{"snow", "start Block 19 \n wait 2"},
        Look{"keep", "start Block 27 \n wait 2"},
    };
    for (const auto& [name, script] : LOOKS) {
        SCOPED_TRACE(name);
        Play(fmt::format("pref TotalUnlockedLevel_Block 30 \n launch \n {}", script));
        ExpectLook(name);
    }
}

TEST_F(LookTest, ABossFightLooksAsItDid) {
    Play("pref TotalUnlockedLevel_Block 30 \n launch \n start Block 8");
    Node& content = *LevelMap::Loaded()->content;
    const Boss& boss = *content.GetInChildren<Boss>();
    PlayerManager::Instance->selectedPlayer->node->SetPosition(content.GetInChildren<Arena>()->node->Position() +
                                                               Vec2{-6, 0.02f});
    game.Await("the boss", [&] { return boss.node->IsLive(); });
    game.Wait(1.5f);
    ExpectLook("boss");
}

TEST_F(LookTest, AWindowPaintsWhatAFreshPictureShows) {
    Play("pref TotalUnlockedLevel_Block 30 \n launch");
    DrawList list;
    BatchList frame(LargePictures::Draft);
    Rasteriser window;
    // What the window shows takes from each picture only what the rasteriser says it painted.
    Bitmap painted, shown, fresh;
    int frames = 0;
    const auto expectFrames = [&](int count) {
        for (int i = 0; i < count; ++i, ++frames) {
            game.RunFrames(1);
            Graphics::Get().Draw(list);
            frame.Build(list);
            window.Paint(frame, painted);
            if (shown.width != painted.width || shown.height != painted.height) {
                shown = Bitmap(painted.width, painted.height);
            }
            for (const Rasteriser::Block& block : window.Painted()) {
                for (int row = block.top; row < block.bottom; ++row) {
                    std::copy(painted.Row(row) + block.left, painted.Row(row) + block.right,
                              shown.Row(row) + block.left);
                }
            }
            Rasterise(frame, fresh);
            ASSERT_EQ(Difference(shown, fresh), "") << "frame " << frames;
        }
    };
    // Panels open and close over the home screen; in a level the camera stands, follows and shakes.
    expectFrames(10);
    Play("tap ShopPanel.SetUp");
    expectFrames(20);
    Play("press back \n start Block 3");
    expectFrames(20);
    game.Wait(5);
    expectFrames(20);
    for (const PlayerInput way : {PlayerInput::Right, PlayerInput::Left, PlayerInput::Jump}) {
        game.Hold(way);
        expectFrames(25);
        game.Release(way);
    }
    CameraShake::Instance->Shake(0.1f, 0.3f);
    expectFrames(20);
}

TEST_F(LookTest, NarrowVectorsPaintWhatWideOnesDo) {
    if (!Rasteriser::HasWideVectors()) GTEST_SKIP() << "this processor has no wider vectors";
    DrawList list;
    BatchList frame;
    const auto expectSame = [&](std::string_view scene) {
        Graphics::Get().Draw(list);
        frame.Build(list);
        Bitmap wide, narrow;
        Rasteriser().Paint(frame, wide);
        Rasteriser(Rasteriser::Vectors::Narrow).Paint(frame, narrow);
        EXPECT_TRUE(wide == narrow) << scene;
    };
    // Panels tint, a level stretches and turns its pictures, and sparks add light.
    Play("pref TotalUnlockedLevel_Block 30 \n launch \n tap ShopPanel.SetUp \n wait 1");
    expectSame("shop");
    Play("press back \n start Block 27 \n wait 2");
    game.Hold(PlayerInput::Right);
    game.Wait(1);
    expectSame("keep");
}

}  // namespace
