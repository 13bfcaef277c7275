#include "DrawingTest.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/terrain/TerrainShape.h"

namespace {

/// Blue ground with a red outline and a green strip.
class TerrainTest : public DrawingTest {
protected:
    TerrainTest() {
        WritePicture("soil", 70, 70, R"(<rect width="70" height="70" fill="#00f"/>)");
        WritePicture("turf", 70, 20, R"(<rect width="70" height="20" fill="#0f0"/>)");
        overlay.Write("tables/plain.yaml", R"({fill: soil, edge: turf, outline: "#ff0000", outlineWidth: 0.1})");
    }

    Node& AddShape(std::string_view points, std::string_view fields = {}) {
        Node& node = Build(fmt::format("TerrainShape: {{style: plain, points: {}, {}}}", points, fields));
        RunFrames(1);
        Shoot();
        return node;
    }
};

TEST_F(TerrainTest, ARoomCutOutOfOnePolygonHasGrassOnlyOnItsFloor) {
    AddShape(
        "[[-5, -3], [-5, 3], [5, 3], [5, -3], [0, -3], [0, -1], [1, -1], [3, 0], [3, 1], [-3, 1], [-3, -1], "
        "[0, -1], [0, -3]]");
    EXPECT_EQ(ColorAt({0, 0}), NOTHING);
    EXPECT_EQ(ColorAt({-2, -1}), GREEN);
    EXPECT_EQ(ColorAt({2, -0.5f}), GREEN);
    EXPECT_EQ(ColorAt({-3, 0}), RED);
    EXPECT_EQ(ColorAt({0, 1}), RED);
    for (float x = -3.99f; x < 4; x += 0.01f) ASSERT_EQ(ColorAt({x, -1.5f}), BLUE) << x;
}

TEST_F(TerrainTest, ShapesGrowTogetherWhileTheyTouch) {
    const char* const east = "[[0, -2], [3, -2], [3, 0], [0, 0]]";
    AddShape("[[-3, -2], [-3, 0], [0, 0], [0, -2]]");
    EXPECT_EQ(ColorAt({-0.02f, -1}), RED);

    Node& neighbour = AddShape(east);
    Node& block = AddShape("[[1, 0], [2, 0], [2, 1], [1, 1]]");
    for (float x = -0.5f; x < 0.5f; x += 0.01f) {
        ASSERT_EQ(ColorAt({x, -1}), BLUE) << x;
        ASSERT_EQ(ColorAt({x, 0.05f}), GREEN) << x;
    }
    EXPECT_EQ(ColorAt({1.5f, 0}), BLUE);

    neighbour.SetActive(false);
    block.SetActive(false);
    for (const char* apart : {"merge: false", "order: 1"}) {
        AddShape(east, apart).Destroy();
        EXPECT_EQ(ColorAt({-0.02f, -1}), RED) << apart;
    }
}

TEST_F(TerrainTest, GroundUnderAJaggedTopIsFilledInWholeCells) {
    // Each corner of the teeth cuts the ground below into a slab, but under the teeth the slabs join again.
    std::string points = "[[-2, -3]";
    for (int tooth = 0; tooth < 40; ++tooth) {
        points += fmt::format(", [{}, 0], [{}, 0.05]", -2 + tooth * 0.1f, -1.95f + tooth * 0.1f);
    }
    AddShape(points + ", [2, 0], [2, -3]]");
    for (float x = -1.9f; x < 1.9f; x += 0.01f) ASSERT_EQ(ColorAt({x, -1.5f}), BLUE) << x;

    DrawList list;
    list.Begin(800, 400);
    Graphics::Get().Draw(list);
    const float underTeeth = 400 - camera.WorldToScreen({0, -0.01f}).y;
    size_t triangles = 0;
    for (const DrawList::Run& run : list.Runs()) {
        if (run.picture->name.find("soil") == std::string::npos) continue;
        for (size_t i = run.first; i < run.first + run.count; i += 3) {
            const auto corners = list.Vertices().subspan(i, 3);
            triangles += std::ranges::all_of(
                corners, [&](const ScreenVertex& corner) { return corner.position.y >= underTeeth; });
        }
    }
    // Six columns of cells by five rows, each cell two triangles, and a few cut by the bottom and the sides.
    EXPECT_GT(triangles, 0u);
    EXPECT_LE(triangles, 6u * 5 * 2 * 2);
}

TEST_F(TerrainTest, GroundUnderAndOverRoundedCornersTakesFewTriangles) {
    // A floor whose top lies inside a row of cells, and a ceiling whose underside does.
    AddShape("[[-2, -1.5], [2, -1.5], [2, 0.5], [-2, 0.5]]");
    AddShape("[[-2, 1.2], [-2, 3], [2, 3], [2, 1.2]]");
    for (float x = -1.9f; x < 1.9f; x += 0.01f) {
        ASSERT_EQ(ColorAt({x, 0.3f}), BLUE) << x;
        ASSERT_EQ(ColorAt({x, 1.35f}), BLUE) << x;
    }

    DrawList list;
    list.Begin(800, 400);
    Graphics::Get().Draw(list);
    // The rows of cells from 0 to 0.7 and from 0.7 to 1.4 hold the rims.
    const float seam = 400 - camera.WorldToScreen({0, 0.7f}).y, bottom = 400 - camera.WorldToScreen({0, 0}).y;
    size_t triangles = 0;
    for (const DrawList::Run& run : list.Runs()) {
        if (run.picture->name.find("soil") == std::string::npos) continue;
        for (size_t i = run.first; i < run.first + run.count; i += 3) {
            const auto corners = list.Vertices().subspan(i, 3);
            triangles += std::ranges::all_of(corners, [&](const ScreenVertex& corner) {
                return corner.position.y > seam - 71 && corner.position.y < bottom + 1;
            });
        }
    }
    // Six columns of cells for each: four have two triangles, and the two at the rounded corners have two and one for
    // each step of the rounding, of which there are five. The slabs between those steps would take twelve.
    EXPECT_GT(triangles, 0u);
    EXPECT_LE(triangles, 2u * (4 * 2 + 2 * (2 + 5)));
}

TEST_F(TerrainTest, ShapesWithoutAnInsideAreHarmless) {
    for (const char* points : {"[]", "[[0, 0]]", "[[0, 0], [0, 0], [0, 0]]", "[[0, 0], [1, 0], [2, 0]]"}) {
        AddShape(points).Destroy();
        EXPECT_EQ(ColorAt({1, 1}), NOTHING) << points;
    }
}

}  // namespace
