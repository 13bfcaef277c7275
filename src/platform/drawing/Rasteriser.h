#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

class BatchList;

/// Paints frames on the processor, filtering and blending as a graphics card would. It takes every screenshot, and
/// draws the window on a machine without such a card.
///
/// Each picture is what painting its frame afresh gives (but for the rounding named below): on black, triangle after
/// triangle from the back, every pixel whose centre lies inside a triangle (two that share an edge share no pixel), its
/// texels filtered bilinearly and laid over what is there by their premultiplied alpha, or added to it. These tricks
/// only spare work:
///
/// - **Unchanged tiles.** The screen is cut into tiles, and each remembers what the triangles over it looked like, in
///   order. A tile over which nothing changed keeps its pixels: while the camera stands, only what moves is painted.
/// - **Kept backdrop.** The triangles that begin a frame just as they began the last two, such as a sky that hangs on
///   the camera, are painted once, whole, and copied into each tile that is painted from then on. So that rounding
///   does not undo this, a corner that stays within a thousandth of a pixel of where it was painted counts as
///   unmoved; the pixels may then differ from a fresh painting's by a rounding, too little to be seen.
/// - **Covered pixels.** A triangle is not painted where opaque ones after it cover, such as ground over the far hills,
///   and neither is the kept backdrop. Each row knows the last triangle that begins to cover some of it, and a
///   triangle after that paints the row without looking for what covers it.
/// - **Quads.** Two triangles that share an edge, a tint and one plane of the texture, as a sprite's do and the pieces
///   of ground under one picture, are painted as one, row by row: that covers the same pixels, and sets each row up
///   once. Every row of an upright one, whose sides run along the rows and columns, has the same pixels, found once.
/// - **Stepped rows.** A triangle divides once for each side and once for its attributes; a row then only multiplies
///   and adds, but at the tip of a sliver.
/// - **Lanes.** A triangle's place in the texture and its tint are worked out four at a time, in the lanes of one
///   register, and so are both ends of a row, to the same numbers as one by one; four attributes that are the same all
///   over, as most of a tint is, are worked out once.
/// - **Blank margins.** Each row of an atlas page knows where its ink begins and ends, and an upright span is painted
///   only where it may read some.
/// - **Opaque texels.** Where all that filtering reads is opaque, and the tint lets it all through, what is below is
///   neither read nor blended.
/// - **Near texels.** Eight pixels whose texels lie close together, as those of an upright picture a little larger or
///   smaller than it was rasterised do, read them with two loads a row and a permutation.
/// - **Solid spans.** A span whose texels are all alike, as under a stretched plain shape, lays one colour. Only a span
///   that reads no more texels than it has pixels is looked at for that.
/// - **Last group.** A span's last group ends where it does, and overlaps the one before: it is laid over the pixels
///   as they were, and so gives the overlap the same bits again.
/// - **Short spans.** A span too short for a group is painted as some lanes of a group that holds it, whose other lanes
///   keep the pixels that were there. A span of one pixel, as most of a sliver's are, is painted alone, as a lane is.
/// - **Wide vectors.** Spans are painted eight pixels at a time, with 256-bit vectors where the processor has them and
///   with two 128-bit ones elsewhere, to the same pixels. With 256-bit vectors, one instruction tells whether a group
///   is nought all over, as its texels are where the picture is blank.
class Rasteriser {
public:
    /// Which vector instructions paint: the widest that the processor has, or those that every processor of its kind
    /// has, which give the same pixels.
    enum class Vectors { Widest, Narrow };

    explicit Rasteriser(Vectors vectors = Vectors::Widest);
    ~Rasteriser();

    /// Whether this processor has vectors wider than every one of its kind.
    static bool HasWideVectors();

    /// Pixels as a bitmap holds them, but `pitch` bytes from one row to the next, such as a window's.
    struct Target {
        uint32_t* pixels;
        int width, height, pitch;

        uint32_t* Row(int y) const {
            return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        }
    };

    /// `target` holds the picture that it painted last, or is painted over whole. It is sized to the frame.
    void Paint(const BatchList& frame, Bitmap& target);
    /// The same on pixels that the frame fills exactly.
    void Paint(const BatchList& frame, const Target& target);
    /// The target no longer holds the last picture, though it may be where it was: the next is painted over whole.
    void Forget() { lastPicture = nullptr; }

    /// Pixels from `left` to before `right` in the rows from `top` to before `bottom`.
    struct Block {
        int left, top, right, bottom;
    };
    /// What the last `Paint` painted: the rest of its target is as it was, so that only this needs showing anew.
    std::span<const Block> Painted() const { return painted; }

    /// Runs of pixels to paint in bands of rows.
    class Area;
    class Cover;

private:
    /// What decides how a triangle looks, apart from its corners.
    struct Source {
        uint64_t contentId;
        Rect clip;

        bool operator==(const Source&) const = default;
    };

    void HashTiles(const BatchList& frame);
    void FindChanges(int width);
    size_t SharedTriangles(const BatchList& frame) const;
    void Keep(const BatchList& frame, size_t shared);
    void Remember(const BatchList& frame);

    bool isWide;
    std::unique_ptr<Area> changes, whole;
    std::vector<Block> painted;
    std::unique_ptr<Cover> cover;
    /// What the triangles that touch each tile look like, in order; the tiles run across, then down.
    std::vector<uint64_t> tileHashes, lastTileHashes;
    int columns = 0;
    /// Where the last picture was painted.
    const uint32_t* lastPicture = nullptr;
    int lastWidth = 0, lastHeight = 0, lastPitch = 0;

    Bitmap kept;
    size_t keptTriangles = 0;
    /// Those of the kept triangles when they were painted.
    std::vector<ScreenVertex> keptCorners;
    size_t lastShared = 0;
    /// The last frame's corners, and the source of each of its triangles.
    std::vector<ScreenVertex> lastCorners;
    std::vector<Source> lastSources;
};

/// Paints a frame afresh.
void Rasterise(const BatchList& frame, Bitmap& target);
