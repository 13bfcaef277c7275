#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"

enum class Blend { Alpha, Additive };
constexpr auto EnumNames(Blend) {
    return std::array{"Alpha", "Additive"};
}

/// A corner of a triangle. `uv` runs from (0, 0) at the picture's top left to (1, 1).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A tint multiplied by its alpha. With alpha then set to 0 it adds light, so both blends share one draw call.
struct PackedColor {
    uint8_t red, green, blue, alpha;

    bool operator==(const PackedColor&) const = default;
};

/// A vertex as the platform draws it: in pixels from the top left of the screen.
struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    PackedColor color;
};

/// Triangles that are drawn every frame but seldom all in view, such as a level's ground. They are kept in blocks of
/// neighbours, each with its bounds, so that a frame passes over the blocks out of view.
struct BlockMesh {
    /// Triangles to a block.
    static constexpr size_t BLOCK = 32;

    BlockMesh() = default;
    /// In the order given, which is the order they are drawn in: neighbours should follow one another.
    explicit BlockMesh(std::vector<Vertex> triangles);

    std::vector<Vertex> triangles;
    std::vector<Rect> bounds;
};

/// A frame as textured triangles, from back to front. Its memory is reused from frame to frame.
class DrawList {
public:
    /// How what is added gets to the screen. The scene sets it for each drawable.
    struct Pen {
        /// From the coordinates given (y up) to screen pixels (y down).
        Affine toScreen;
        /// Multiplies every colour.
        Color tint;
        Blend blend = Blend::Alpha;
        /// In whole screen pixels.
        Rect clip;
    };

    /// A run of triangles with one picture, which stays valid until the next frame runs.
    struct Run {
        const Picture* picture;
        /// How many screen pixels one of the picture's covers.
        float scale;
        Rect clip;
        size_t first, count;
    };

    static constexpr Rect WHOLE_PICTURE{{0, 0}, {1, 1}};

    /// Empties the list for a screen of that many pixels.
    void Begin(int width, int height);

    /// Stretches the part `uv` of a picture over a rectangle.
    void Quad(const Sprite& sprite, const Rect& area, Color color = {}, const Rect& uv = WHOLE_PICTURE);
    /// Draws a picture with its pivot at the origin of `placement`, at 100 pixels to the unit.
    void Place(const Sprite& sprite, const Affine& placement, Color color = {});
    /// Stretches a picture in nine slices. Its borders are `pixelSize` units to the pixel, or less where they would
    /// meet.
    void Sliced(const Sprite& sprite, const Rect& area, float pixelSize, Color color = {});
    /// Fills a rectangle with copies of a picture, each `cell` large, shifted by `offset` cells against the axes.
    void Tiled(const Sprite& sprite, const Rect& area, Vec2 cell, Vec2 offset = {}, Color color = {});
    /// Draws a triangle for every three vertices.
    void Mesh(const Sprite& sprite, std::span<const Vertex> triangles);
    /// The same, leaving out the blocks that the clip does not reach.
    void Mesh(const Sprite& sprite, const BlockMesh& mesh);

    /// Whether something within these bounds, in the pen's coordinates, may show within the clip. Whatever does not is
    /// left out anyway: this only spares the work of adding it.
    bool MayShow(const Rect& bounds) const;

    /// How many screen pixels one unit of the pen's coordinates covers.
    float PixelsPerUnit() const;

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const Run> Runs() const { return runs; }
    std::span<const ScreenVertex> Vertices() const { return vertices; }

    Pen pen;

private:
    void AddQuad(const Affine& toScreen, const Rect& area, const Rect& uv, PackedColor color);
    void AddTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
    void AddTriangles(std::span<const Vertex> triangles);
    /// Ends the run of the triangles added since the last one.
    void EndRun(const Sprite& sprite, float scale);
    /// The same, at the scale that those triangles show the picture at.
    void EndRun(const Sprite& sprite);
    size_t RunStart() const { return runs.empty() ? 0 : runs.back().first + runs.back().count; }
    PackedColor Pack(Color color) const;

    int width = 0;
    int height = 0;
    std::vector<Run> runs;
    std::vector<ScreenVertex> vertices;
};
