#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "platform/drawing/WorkerThread.h"

struct Picture;

/// One texture's worth of rasterised pictures.
struct AtlasPage {
    /// A row of pictures of about one height, filled from the left.
    struct Shelf {
        int top, height, used;
    };

    /// On a shared page, the rows below the last picture do not exist yet.
    Bitmap bitmap;
    /// Whether the page holds many small pictures, not a single large one.
    bool isShared = false;
    std::vector<Shelf> shelves;
    int64_t lastUsedFrame = 0;
    /// Where a row holds texels that are not wholly transparent: from the first to just after the last.
    struct Ink {
        int first, end;
    };
    std::vector<Ink> ink;
    /// Changes whenever a picture is put on the page, and is never the same for two pages.
    uint64_t contentId = 0;

    /// The page's copy on the graphics card, if it has one, and the rows that have changed since it was brought up to
    /// date.
    std::shared_ptr<void> texture;
    int firstChangedRow = 0;
    int endChangedRow = 0;
};

/// A picture with its edge repeated around it, and what a page keeps of it beside its texels, all of which can be
/// worked out on any thread.
struct FramedPicture {
    explicit FramedPicture(Bitmap framed);

    Bitmap bitmap;
    /// For each of its rows, from its left edge.
    std::vector<AtlasPage::Ink> ink;
    bool isOpaque;
};

/// Whether a frame waits for a large picture, or shows a coarse draft of it while another thread rasterises it.
enum class LargePictures { Await, Draft };

/// Rasterises pictures when they are first drawn, near the size they are shown at, and packs them into few pages.
class Atlas {
public:
    struct Region {
        AtlasPage* page;
        /// From 0 to 1 across the page.
        Rect uv;
        /// Whether every pixel of the picture, and of the edge repeated around it, is opaque.
        bool isOpaque = false;
    };

    explicit Atlas(LargePictures largePictures) : largePictures(largePictures) {}

    /// Frees pages when too many have piled up, or when the screen has changed its size. Regions last until this call.
    void BeginFrame(int screenWidth, int screenHeight);

    /// `scale` is how many screen pixels one of the picture's own covers.
    Region Find(const Picture& picture, float scale);
    /// Begins to rasterise a picture that may soon be shown at that scale on another thread, unless `Find` would not
    /// need it anew.
    void MakeAhead(const Picture& picture, float scale);

    size_t PixelCount() const;

private:
    Region Make(const Picture& picture, int step);
    /// A picture that has come to a step from the one beside it is growing or shrinking, and soon asks for the step
    /// beyond.
    void MakeNextAhead(const Picture& picture, int step);
    void BeginAhead(const Picture& picture, int step);
    void CollectFinished();
    struct PixelSize {
        int width, height;
    };
    PixelSize PixelsAt(const Picture& picture, int step) const;
    int StepFor(const Picture& picture, float scale) const;
    float ScaleOf(int step) const;
    Region Add(FramedPicture framed);
    Region Place(FramedPicture framed);
    AtlasPage& AddPage(Bitmap bitmap, bool isShared);
    void Evict(size_t budget);
    void Repack();
    void Empty(AtlasPage& page);
    void Drop(AtlasPage& page);

    /// A region, and the last frame that showed it.
    struct Placed {
        Region region;
        int64_t lastUsedFrame = 0;
    };

    LargePictures largePictures;
    std::vector<std::unique_ptr<AtlasPage>> pages;
    std::unordered_map<int64_t, Placed> regions;
    std::map<int64_t, std::future<FramedPicture>> unfinished;
    WorkerThread worker;
    /// Pictures made before they are asked for, by the last frame that saw each coming.
    struct Ahead {
        std::future<FramedPicture> framed;
        int64_t wantedFrame;
    };
    std::map<int64_t, Ahead> ahead;
    /// The screen's size as a multiple of the reference screen's.
    float density = 1;
    int64_t frame = 0;
    int64_t lastRepackFrame = 0;
    bool hasGrown = false;
};
