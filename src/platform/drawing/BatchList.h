#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "platform/drawing/Atlas.h"

/// One draw call: triangles that share a page of the atlas and a clip rectangle.
struct Batch {
    AtlasPage* page;
    Rect clip;
    size_t first, count;
};

/// A draw list made ready for a painter: its pictures are rasterised into an atlas and its runs joined into batches.
class BatchList {
public:
    explicit BatchList(LargePictures largePictures = LargePictures::Await) : atlas(largePictures) {}

    void Build(const DrawList& list);
    /// Begins to make the pictures of a list that may soon be shown, on other threads.
    void MakeAhead(const DrawList& list);

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const Batch> Batches() const { return batches; }
    /// Their `uv` runs across the page.
    std::span<const ScreenVertex> Vertices() const { return vertices; }
    /// Whether the picture of the triangle at that place in the frame is opaque throughout.
    bool HasOpaquePicture(size_t triangle) const { return isOpaque[triangle] != 0; }

private:
    Atlas atlas;
    int width = 0;
    int height = 0;
    std::vector<Batch> batches;
    std::vector<ScreenVertex> vertices;
    std::vector<uint8_t> isOpaque;
};
