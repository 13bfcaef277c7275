/*
 * Gathers points while a game runs, and turns them into one large picture at the end. `Follow` and
 * the two marking methods only store places; `Draw` works out the area from the level's nodes,
 * adds the places to the world as lines, and has `PanoramaOf` photograph the area piece by piece.
 * The lines, the hidden canvases and the new camera and screen sizes all stay behind.
 */
#include "prove/Overview.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/hero/PlayerController.h"
#include "platform/drawing/Screenshot.h"
#include "playtest/Playtest.h"
#include "prove/Sheet.h"

namespace {

/// Doors and checkpoints have found their ground by then.
constexpr float SETTLING_SECONDS = 1.5f;
constexpr Vec2 BORDER{2, 2.5f};
constexpr float PIXELS_PER_UNIT = 64;
constexpr float MOST_PIXELS = 2400;
constexpr float WIDEST_VIEW = 16.0f / 9;
constexpr float LEAST_HEIGHT = 7;
constexpr int ON_TOP = 1000;
/// Paths are drawn a little above the feet, clear of the grass.
constexpr Vec2 LIFT{0, 0.2f};
constexpr std::array PATH_COLORS{Color{1, 0.1f, 0.8f, 0.8f}, Color{0, 0.3f, 1, 0.8f}};
constexpr Color HIT_COLOR{1, 0, 0};

void Include(const Node& node, std::vector<Vec2>& places) {
    for (const Node& child : node.Children()) {
        // A child exactly at the origin is taken for a group: its own children are looked at
        // instead, and if it has none it adds nothing.
        const bool isGroup = child.Position() == Vec2{};
        isGroup ? Include(child, places) : places.push_back(child.Position());
    }
}

void AddLine(std::vector<Vec2> points, Color color, float width) {
    LineRenderer& line = World::Get().Root().AddChild().Add<LineRenderer>();
    for (Vec2& point : points) point += LIFT;
    line.points = std::move(points);
    line.color = color;
    line.width = width;
    line.order = ON_TOP;
}

void AddDot(Vec2 place, Color color, float size) {
    // The line is as long as it is wide, which makes it a square. `AddLine` lifts it just as it
    // lifts the paths, so the two still line up.
    AddLine({place - RIGHT * (size / 2), place + RIGHT * (size / 2)}, color, size);
}

/// What hangs on the camera grows with its view.
Bitmap PictureOf(const Rect& area, float density) {
    Screen::Resize(static_cast<int>(area.Size().x * density), static_cast<int>(area.Size().y * density));
    Node& rig = *CameraShake::Instance->node;
    rig.SetSmoothed(false);
    // A camera's size is half the height it shows, hence the halved height here and below.
    rig.SetLocalScale(area.Size().y / 2 / CameraShake::Instance->defaultSize);
    rig.SetPosition(area.Centre());
    Camera::Main()->size = area.Size().y / 2;
    return TakeScreenshot();
}

/// An area that is wider than the backdrop goes on in further rows.
Bitmap PanoramaOf(const Rect& area) {
    // An area of 100 by 12 gives 100 / 21.33, rounded up to 5 pieces 20 wide. They go in two
    // columns, at 2400 / 40 = 60 pixels a unit.
    const float count = std::ceil(area.Size().x / (area.Size().y * WIDEST_VIEW));
    const Vec2 size{area.Size().x / count, area.Size().y};
    const int columns = count > 2 ? 2 : 1;
    const float density = std::min(PIXELS_PER_UNIT, MOST_PIXELS / (size.x * static_cast<float>(columns)));
    std::vector<Bitmap> parts;
    for (float i = 0; i < count; ++i) {
        const Vec2 corner = area.min + RIGHT * (size.x * i);
        parts.push_back(PictureOf({corner, corner + size}, density));
    }
    return SheetOf(parts, columns, 0);
}

}  // namespace

void Overview::Follow(const PlayerController& hero) {
    std::vector<Vec2>& path = paths[hero.id];
    if (path.empty() || Distance(path.back(), hero.GetPos()) > 0.1f) path.push_back(hero.GetPos());
}

Bitmap Overview::Draw(Playtest& game, std::string_view room) const {
    game.Wait(SETTLING_SECONDS);
    const Node& level = *LevelMap::Loaded()->content;
    std::vector<Vec2> places = steps;
    for (const Node& part : level.Children()) {
        if (room.empty() ? part.name != "Ground" : part.name == room) Include(part, places);
    }
    Rect area = Rect::Enclosing(places);
    for (const auto& [id, path] : paths) {
        for (const Vec2 feet : path) {
            // Feet beyond the left or right end are passed over, so a path can make the picture
            // taller but not wider.
            if (feet.x >= area.min.x && feet.x <= area.max.x) area = area.Including(feet);
        }
        AddLine(path, PATH_COLORS[id % PATH_COLORS.size()], 0.06f);
    }
    for (const Vec2 feet : steps) AddDot(feet, BLACK, 0.18f);
    for (const Vec2 feet : hits) AddDot(feet, HIT_COLOR, 0.4f);

    World::Get().Root().ForEach<Canvas>([&](Canvas& canvas) {
        if (!canvas.node->IsWithin(level)) canvas.node->SetActive(false);
    });
    // A point 7 units above the lower left corner raises a flat area to that height, and changes
    // nothing for a taller one.
    area = area.Including({area.min.x, area.min.y + LEAST_HEIGHT});
    return PanoramaOf({area.min - BORDER, area.max + BORDER});
}
