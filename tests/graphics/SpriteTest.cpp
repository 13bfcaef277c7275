/*
 * Checks what sprites put on the screen, how their draws are clipped and grouped, and how the
 * atlas makes, keeps and drops their pictures. Some tests build nodes from text, take a screenshot
 * and read colours; others stop earlier and inspect a DrawList, or the batches BatchList makes of
 * it. The atlas tests drive an Atlas by hand, with BeginFrame marking the frames. Several rewrite
 * a picture's file from red to blue along the way, so red shows that an earlier rendering was kept
 * and blue that it was made again.
 */
#include <thread>

#include "DrawingTest.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/Ribbon.h"
#include "platform/drawing/BatchList.h"

using testing::HasSubstr;

namespace {

/// Does to what is below it what a canvas and a mask do.
class Porthole : public Component {
    void OnGather(DrawQueue& queue) override {
        // Everything below shares this order, so among the children only their place in the tree
        // decides. The clip is one unit wide, from -0.5 to 0.5.
        queue.FixOrder(5);
        queue.Clip(*node, Rect::Around({}, {1, 1}));
    }
};

class Lookout : public Component {
public:
    void OnBecameVisible() override { calls += "+"; }
    void OnBecameInvisible() override { calls += "-"; }

    std::string calls;
};

class Walker : public Component {
    // Moves one unit a second, but in fixed steps that need not fall together with the frames.
    void OnStep() override { node->Translate(RIGHT * Time::STEP); }
};

/// The colour in the middle of a picture in the atlas.
uint32_t ColorOf(const Atlas::Region& region) {
    const Bitmap& page = region.page->bitmap;
    // The middle is far from the picture's edges, where a neighbour on the page or a soft border
    // could show.
    const Vec2 middle = region.uv.Centre();
    const auto texel = [](float share, int side) { return static_cast<int>(share * static_cast<float>(side)); };
    return page.Row(texel(middle.y, page.height))[texel(middle.x, page.width)] & 0xffffff;
}

class SpriteTest : public DrawingTest {
protected:
    SpriteTest() {
        // One unit by a half, with its pivot at the bottom left. The left fifth is red, so a
        // colour tells which part of the picture landed at a point. The slices keep 30 pixels at
        // either end, which takes in the whole red band.
        WritePicture("flag", 100, 50,
                     R"(<rect width="100" height="50" fill="#00f"/><rect width="20" height="50" fill="#f00"/>)",
                     R"(data-pivot="0 50" data-slice="30 0 30 0")");
    }
};

TEST_F(SpriteTest, BrokenPicturesAreContentErrors) {
    overlay.Write("art/sizeless.svg", "<svg/>");
    WritePicture("askew", 10, 10, "", R"(data-pivot="5")");
    EXPECT_THAT(ErrorOf("SpriteRenderer: {sprite: nowhere}"), HasSubstr(R"(test.yaml:1: unknown sprite "nowhere")"));
    EXPECT_THAT(ErrorOf("SpriteRenderer: {sprite: sizeless}"), HasSubstr("sizeless.svg:1"));
    EXPECT_THAT(ErrorOf("SpriteRenderer: {sprite: askew}"), HasSubstr("data-pivot"));
}

TEST_F(SpriteTest, ModesPutThePictureInItsPlace) {
    struct Case {
        const char* fields;
        float red, blue, empty;
    };
    // Stretched to 3, the red band reaches 0.6; sliced, it keeps its 0.2. Tiles repeat each unit,
    // so the third starts red at 2 and is cut off at 2.5. The offset is added to the position:
    // 0.85 - 2.75 = -1.9 is 0.1 into a tile and red, while 0.1 - 2.75 = -2.65 is 0.35 into one and
    // blue.
    for (const auto& [fields, red, blue, empty] : {
             Case{"", 0.1f, 0.3f, -0.1f},
             Case{"flipX: true", -0.1f, -0.9f, 0.1f},
             Case{"size: [3, 0.5]", 0.5f, 0.7f, 3.1f},
             Case{"size: [3, 0.5], mode: Sliced", 0.1f, 0.25f, 3.1f},
             Case{"size: [2.5, 0.5], mode: Tiled", 2.1f, 2.4f, 2.6f},
             Case{"size: [2.5, 0.5], mode: Tiled, textureOffset: [-2.75, 0]", 0.85f, 0.1f, 2.6f},
         }) {
        SCOPED_TRACE(fields);
        Node& node = Build(fmt::format("SpriteRenderer: {{sprite: flag, {}}}", fields));
        Shoot();
        EXPECT_EQ(ColorAt({red, 0.25f}), RED);
        EXPECT_EQ(ColorAt({blue, 0.25f}), BLUE);
        EXPECT_EQ(ColorAt({empty, 0.25f}), NOTHING);
        // The next case would otherwise be drawn together with this one.
        node.Destroy();
    }
}

TEST_F(SpriteTest, OrderThenTreeOrderDecideExceptUnderACanvas) {
    Node& root = Build(R"(
children:
  - {position: [-2, 0], SpriteRenderer: {sprite: white, color: "#ff0000", order: 1}}
  - {SpriteRenderer: {sprite: white, color: "#ff0000", size: [8, 1]}}
  - {SpriteRenderer: {sprite: white, color: "#0000ff", size: [8, 1]}}
  - name: Porthole
    children:
      - {SpriteRenderer: {sprite: white, color: "#ff0000", size: 3, order: 9}}
      - {SpriteRenderer: {sprite: white, color: "#00ff00", size: 3, order: -9}})");
    root.Find("Porthole")->Add<Porthole>();
    Shoot();
    // Order 1 puts this red above the wide blue one that comes later in the tree. Of the two wide
    // ones, with equal order, the later covers the earlier.
    EXPECT_EQ(ColorAt({-2, 0}), RED);
    // Inside the clip green wins as the later child, although its own order is -9 against 9. At
    // 0.55 the clip has ended and the blue below shows.
    EXPECT_EQ(ColorAt({0.45f, 0}), GREEN);
    EXPECT_EQ(ColorAt({0.55f, 0}), BLUE);
}

TEST_F(SpriteTest, BlendsMixOrAdd) {
    Build(R"(
SpriteRenderer: {sprite: white, color: "#0000ff", size: [8, 1]}
children:
  - {position: [-2, 0], opacity: 0.5, children: [{SpriteRenderer: {sprite: white, color: "#ff0000"}}]}
  - {position: [2, 0], SpriteRenderer: {sprite: white, color: "#ff00ff", blend: Additive}})");
    Shoot();
    // The parent's opacity reaches the child, so half of red and half of blue remain. On the
    // additive side blue is already full and stays at 255 while red is added.
    EXPECT_EQ(ColorAt({-2, 0}), 0x80007fu);
    EXPECT_EQ(ColorAt({2, 0}), RED | BLUE);
}

TEST_F(SpriteTest, TurnedTilesAndSoftEdgesLeaveNoSeamOrFringe) {
    WritePicture("odd", 37, 53, R"(<rect width="37" height="53" fill="#fff"/>)");
    WritePicture("disc", 90, 90, R"(<circle cx="45" cy="45" r="40" fill="#fff"/>)");
    Build("{rotation: 17, scale: 0.83, SpriteRenderer: {sprite: odd, mode: Tiled, size: 20}}");
    Build("{rotation: 40, scale: 1.3, SpriteRenderer: {sprite: disc}}");
    Shoot();
    // All the pictures are white and the tiles reach past the view, so a gap between tiles or a
    // dark rim around the disc would lower some pixel. One channel is enough to see it, and 254
    // allows for a single step of rounding.
    EXPECT_GE(std::ranges::min(shot.pixels | std::views::transform([](uint32_t pixel) { return pixel & 255; })), 254u);
}

TEST_F(SpriteTest, NarrowSpritesPaintTheirOwnPixelsUpToTheScreensEdges) {
    WritePicture("red", 100, 100, R"(<rect width="100" height="100" fill="#f00"/>)");
    Build(R"(SpriteRenderer: {sprite: white, color: "#0000ff", size: [8, 4]})");
    struct Case {
        float left;
        const char* look;
    };
    // Against either edge of the screen and between, plain and tinted, upright and turned on its side.
    const std::array cases{Case{0, "{sprite: red}"}, Case{300.3f, "{sprite: white, color: \"#ff0000\"}"},
                           Case{0, "{sprite: white, color: \"#ff0000\"}"}};
    // Gives each width and case a row of its own. The rows are 12 pixels apart and the sprites 10
    // high, so they never overlap: the first lies at -1.58 and the last, 2 * 7 + 7 = 21, at 0.82.
    const auto place = [](int width, size_t index) {
        return Vec2{0, -1.7f + 0.12f * static_cast<float>(index * 7 + width)};
    };
    for (int width = 1; width <= 7; ++width) {
        for (size_t index = 0; index < cases.size(); ++index) {
            const float size = static_cast<float>(width) / 100;
            for (const float left : {cases[index].left, 800.0f - static_cast<float>(width)}) {
                // From pixels to units: the middle of the sprite over 100 pixels to the unit, less
                // the 4 units left of the origin. A width of 2 at the left edge gives 0.01 - 4 =
                // -3.99.
                const Vec2 at{(left + static_cast<float>(width) / 2) / 100 - 4, place(width, index).y};
                // The third case is turned by 90 degrees, so its sides are swapped to cover the
                // same upright strip on the screen.
                Build(fmt::format("{{position: [{}, {}], rotation: {}, SpriteRenderer: {}}}", at.x, at.y,
                                  index == 2 ? 90 : 0, cases[index].look))
                    .Get<SpriteRenderer>()
                    ->size = index == 2 ? Vec2{0.1f, size} : Vec2{size, 0.1f};
            }
        }
    }
    RunFrames(1);
    Shoot();
    for (int width = 1; width <= 7; ++width) {
        for (size_t index = 0; index < cases.size(); ++index) {
            const int row = shot.height - 1 - static_cast<int>(camera.WorldToScreen(place(width, index)).y);
            // The cast takes 300.3 down to 300. Pixel 300 has its middle at 300.5, inside the
            // sprite, and the pixel after the last has its middle outside, so the sprite still
            // covers exactly `width` pixels.
            for (const int left : {static_cast<int>(cases[index].left), 800 - width}) {
                SCOPED_TRACE(fmt::format("{} pixels from {} of {}", width, left, cases[index].look));
                // Two pixels on either side are looked at as well, as far as the screen goes, so a
                // sprite that spills over fails as surely as one that falls short.
                for (int x = std::max(left - 2, 0); x < std::min(left + width + 2, 800); ++x) {
                    ASSERT_EQ(shot.Row(row)[x] & 0xffffff, x >= left && x < left + width ? RED : BLUE) << x;
                }
            }
        }
    }
}

TEST_F(SpriteTest, VisibilityFollowsBoundsWithoutDrawing) {
    Node& node = Build("{position: [4.6, 0], SpriteRenderer: {sprite: white}}");
    const Lookout& lookout = node.Add<Lookout>();
    // The view reaches 4 to either side of the camera and the sprite spans 4.1 to 5.1. At 0.2 the
    // view ends at 4.2 and the sprite comes in; at 3 it is still there and nothing more is called.
    // At 9.2 the view begins at 5.2 and it is gone, and at 9 it is back.
    for (const auto& [cameraX, calls] : {std::pair{0.0f, ""}, {0.2f, "+"}, {3.0f, "+"}, {9.2f, "+-"}, {9.0f, "+-+"}}) {
        camera.node->SetPosition({cameraX, 0});
        RunFrames(1);
        EXPECT_EQ(lookout.calls, calls) << cameraX;
    }
}

TEST_F(SpriteTest, WhatMovesInStepsIsDrawnMovingEvenlyAndSoIsTheCamera) {
    Node& walker = Build("SpriteRenderer: {sprite: white}");
    auto drawnX = [] {
        DrawList list;
        Graphics::Get().Draw(list);
        return list.Vertices()[0].position.x;
    };
    // In the first round the sprite walks one unit, or 100 pixels, a second past a standing
    // camera. In the second the camera walks along with it, so it must stand still on the screen.
    // Either one moving in uneven steps would show as a jump between frames.
    for (const auto& [node, pixelsPerFrame] : {std::pair{&walker, 100 * Time::FRAME}, {camera.node, 0.0f}}) {
        node->Add<Walker>();
        node->SetSmoothed(true);
        RunFrames(3);
        for (int frame = 0; frame < 12; ++frame) {
            const float before = drawnX();
            RunFrames(1);
            EXPECT_NEAR(drawnX() - before, pixelsPerFrame, 0.01f);
        }
    }
}

TEST_F(SpriteTest, ManyPicturesShareADrawCallAndWhatIsOutOfViewIsLeftOut) {
    for (int x = -100; x <= 100; ++x) {
        // Pictures take turns and every third sprite adds its light. A negative remainder counts
        // as true as well, so the pattern holds on both sides of zero.
        Build(fmt::format("{{position: [{}, 0], SpriteRenderer: {{sprite: {}, blend: {}}}}}", x,
                          x % 2 ? "white" : "flag", x % 3 ? "Alpha" : "Additive"));
    }
    DrawList list;
    Graphics::Get().Draw(list);
    BatchList frame;
    frame.Build(list);
    // About nine of the 201 sprites reach into the view. They may take a run each, yet one batch
    // must hold them all in spite of the mixed pictures and blends.
    EXPECT_LE(list.Runs().size(), 10u);
    EXPECT_EQ(frame.Batches().size(), 1u);
}

TEST_F(SpriteTest, WhatLiesJustOutOfViewIsListedApartForItsPicturesToBeMadeAhead) {
    // The view ends at 4 on either side. The flags span 5 to 6 and -6 to -5, near enough for the
    // second list. The last white one begins at 8.5 and belongs in neither.
    for (const auto& [x, sprite] : {std::pair{0, "white"}, {5, "flag"}, {-6, "flag"}, {9, "white"}}) {
        Build(fmt::format("{{position: [{}, 0], SpriteRenderer: {{sprite: {}}}}}", x, sprite));
    }
    DrawList list, nearby;
    Graphics::Get().Draw(list, 1, &nearby);
    ASSERT_EQ(list.Runs().size(), 1u);
    EXPECT_EQ(list.Runs()[0].picture->name, "white");
    ASSERT_EQ(nearby.Runs().size(), 2u);
    for (const DrawList::Run& run : nearby.Runs()) EXPECT_EQ(run.picture->name, "flag");
}

/// Ground and lines reach far beyond the view, and only what lies near it is worked on: no more is left out than the
/// clip would leave out anyway.
TEST_F(SpriteTest, WhatIsPassedOverOutOfViewIsOnlyWhatTheClipLeavesOut) {
    constexpr float STEP = 0.37f;
    std::vector<Ribbon::Point> path;
    std::vector<Vertex> ground;
    for (float x = -40; x < 40; x += STEP) {
        const Vec2 point{x, std::sin(x)}, next{x + STEP, std::sin(x + STEP)};
        path.push_back({point, 0.3f, WHITE});
        // A triangle for each step of the curve, with its third corner down at -3.
        ground.insert(ground.end(), {{point, {0, 0}}, {next, {1, 0}}, {{x, -3}, {0, 1}}});
    }
    const BlockMesh blocks(ground);
    const Sprite flag = Sprite::Load("flag");
    const auto draw = [&](DrawList& list) {
        list.Mesh(flag, blocks);
        Ribbon{}.Draw(list, path);
        Ribbon{.sprite = flag, .isTiled = true}.Draw(list, path);
    };

    // A clip this large leaves nothing out, so the list drawn with it holds every triangle to
    // choose from.
    const Rect everywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    for (const float degrees : {0.0f, 30.0f}) {
        for (const float zoom : {20.0f, 50.0f}) {
            for (const Rect& clip :
                 {Rect{{0, 0}, {800, 400}}, Rect{{300, 150}, {420, 230}}, Rect{{399, -1e3f}, {401, 1e3f}}}) {
                SCOPED_TRACE(fmt::format("{} degrees, {} pixels to the unit, clip from {} {}", degrees, zoom,
                                         clip.min.x, clip.min.y));
                DrawList whole, clipped;
                for (DrawList* list : {&whole, &clipped}) {
                    list->Begin(800, 400);
                    list->pen.toScreen = Affine::From({400, 200}, degrees, {zoom, -zoom});
                    list->pen.clip = list == &whole ? everywhere : clip;
                    draw(*list);
                }
                std::vector<ScreenVertex> expected;
                const std::span<const ScreenVertex> all = whole.Vertices();
                for (size_t i = 0; i < all.size(); i += 3) {
                    const Rect bounds = Rect{all[i].position, all[i].position}
                                            .Including(all[i + 1].position)
                                            .Including(all[i + 2].position);
                    // The measure is the box around a triangle, not its exact shape: one whose box
                    // touches the clip is kept even if the triangle itself misses it. The order of
                    // drawing has to stay the same too, since the vertices are compared one by
                    // one.
                    if (bounds.Overlaps(clip)) expected.insert(expected.end(), {all[i], all[i + 1], all[i + 2]});
                }
                ASSERT_EQ(clipped.Vertices().size(), expected.size());
                // Some triangles must be kept and some left out, or the comparison would prove
                // nothing.
                EXPECT_GT(expected.size(), 0u);
                EXPECT_LT(expected.size(), all.size());
                for (size_t i = 0; i < expected.size(); ++i) {
                    const ScreenVertex& vertex = clipped.Vertices()[i];
                    ASSERT_TRUE(vertex.position == expected[i].position && vertex.uv == expected[i].uv &&
                                vertex.color == expected[i].color)
                        << i;
                }
            }
        }
    }
}

TEST_F(SpriteTest, TheAtlasLetsGoOfWhatIsNoLongerShown) {
    Atlas atlas(LargePictures::Await);
    for (int i = 0; i < 30; ++i) {
        const std::string name = fmt::format("backdrop{}", i);
        WritePicture(name, 1000, 1000, "");
        atlas.BeginFrame(1280, 720);
        atlas.Find(*Sprite::Load(name), 1);
    }
    // Thirty pictures of 1000 by 1000 come to 30 million pixels. Each is asked for in one frame
    // only, so most have to be gone by now.
    EXPECT_LT(atlas.PixelCount(), 11'000'000u);
}

/// A picture made ahead is what `Find` would make, and is shown only at the size it was made for.
TEST_F(SpriteTest, TheAtlasShowsWhatItMadeAheadOnlyAtItsOwnSize) {
    const auto widthOf = [](const Atlas::Region& region) {
        // A region is given as shares of its page, so the page's width turns it back into pixels.
        return std::lround(region.uv.Size().x * static_cast<float>(region.page->bitmap.width));
    };
    WritePicture("tile", 100, 100, R"(<rect width="100" height="100" fill="#f00"/>)");
    const Picture& tile = *Sprite::Load("tile");
    Atlas atlas(LargePictures::Await);
    atlas.BeginFrame(1280, 720);
    atlas.MakeAhead(tile, 0.5f);
    // It is made on another thread, from the file as that was.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WritePicture("tile", 100, 100, R"(<rect width="100" height="100" fill="#00f"/>)");

    atlas.BeginFrame(1280, 720);
    // At 0.35 the picture is 35 pixels wide. The one made ahead is 50 wide and must not be shrunk
    // to serve, so this is made from the file as it is now, in blue.
    const Atlas::Region smaller = atlas.Find(tile, 0.35f);
    EXPECT_EQ(widthOf(smaller), 35);
    EXPECT_EQ(ColorOf(smaller), BLUE);
    const Atlas::Region ahead = atlas.Find(tile, 0.5f);
    EXPECT_EQ(widthOf(ahead), 50);
    EXPECT_EQ(ColorOf(ahead), RED);
}

/// What stays just out of view while a knight stands still is made once, however long it waits there; what is no
/// longer seen coming is let go.
TEST_F(SpriteTest, TheAtlasKeepsWhatItMadeAheadWhileItIsStillComing) {
    WritePicture("near", 100, 100, R"(<rect width="100" height="100" fill="#f00"/>)");
    WritePicture("gone", 100, 100, R"(<rect width="100" height="100" fill="#f00"/>)");
    const Picture& near = *Sprite::Load("near");
    const Picture& gone = *Sprite::Load("gone");
    Atlas atlas(LargePictures::Await);
    atlas.BeginFrame(1280, 720);
    atlas.MakeAhead(near, 1);
    atlas.MakeAhead(gone, 1);
    // Both have to be finished before the files change, or they could be made from the blue ones.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WritePicture("near", 100, 100, R"(<rect width="100" height="100" fill="#00f"/>)");
    WritePicture("gone", 100, 100, R"(<rect width="100" height="100" fill="#00f"/>)");

    // Twenty seconds at sixty frames a second, in which only `near` is asked for again.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        atlas.BeginFrame(1280, 720);
        atlas.MakeAhead(near, 1);
    }
    EXPECT_EQ(ColorOf(atlas.Find(near, 1)), RED);
    EXPECT_EQ(ColorOf(atlas.Find(gone, 1)), BLUE);
}

/// Now and then the atlas begins its shared pages afresh. What the last frame showed moves over as it is, at once,
/// while the rest is let go and made anew when it is shown again.
TEST_F(SpriteTest, TheAtlasBeginsAfreshWithoutRasterisingWhatIsShown) {
    constexpr int TILES = 19, SIDE = 600;
    const auto writeTile = [&](int tile, std::string_view fill) {
        WritePicture(fmt::format("tile{}", tile), SIDE, SIDE,
                     fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)", SIDE, fill));
    };
    for (int tile = 0; tile < TILES; ++tile) writeTile(tile, "#f00");
    const auto tile = [](int number) -> const Picture& { return *Sprite::Load(fmt::format("tile{}", number)); };

    // Nine to a page: three pages hold more than the atlas keeps, and the first tile of each is shown all along.
    Atlas atlas(LargePictures::Await);
    atlas.BeginFrame(1280, 720);
    for (int number = 0; number < TILES; ++number) atlas.Find(tile(number), 1);
    // With nine to a page, tiles 0, 9 and 18 each begin a page, so no page falls wholly out of
    // use.
    const std::array shown{0, 9, 18};
    for (int frame = 0; frame < 600; ++frame) {
        atlas.BeginFrame(1280, 720);
        for (const int number : shown) atlas.Find(tile(number), 1);
    }
    // From here on, anything made again from its file comes out blue.
    for (int number = 0; number < TILES; ++number) writeTile(number, "#00f");
    WritePicture("backdrop", 1000, 1000, "");
    // One more large picture comes in during the last frame before the pages are begun afresh.
    atlas.Find(*Sprite::Load("backdrop"), 1);

    atlas.BeginFrame(1280, 720);
    for (const int number : shown) EXPECT_EQ(ColorOf(atlas.Find(tile(number), 1)), RED) << number;
    // Tile 1 was last asked for in the very first frame, so it was not carried over and is made
    // from the new file.
    EXPECT_EQ(ColorOf(atlas.Find(tile(1), 1)), BLUE);
    EXPECT_LT(atlas.PixelCount(), 11'000'000u);
}

}  // namespace
