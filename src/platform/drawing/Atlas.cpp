#include "platform/drawing/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "platform/drawing/Svg.h"

namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int LARGEST_SIDE = 4094;
/// A picture wider or taller than this has a page to itself.
constexpr int LARGEST_SHARED_SIDE = 640;
/// Each picture's edge is repeated around it, so that filtering never reads a neighbour.
constexpr int MARGIN = 1;
constexpr uint32_t OPAQUE = 0xff000000;

/// Pictures are rasterised on a ladder of sizes, two steps to a doubling; step 0 is one pixel of the reference screen.
constexpr int LOWEST_STEP = -6;
constexpr int HIGHEST_STEP = 4;
/// How far above a step a picture may be shown before it takes the next: a button's bounce needs no new one.
constexpr float STEP_TOLERANCE = 0.4f;
/// In reference pixels: a picture is not rasterised smaller than the first, nor enlarged beyond the second.
constexpr float SMALLEST_SIDE = 12;
constexpr float LARGEST_ENLARGED_SIDE = 640;

/// A picture of more pixels than this takes most of a frame to rasterise.
constexpr int LARGE_PICTURE = 150'000;
constexpr int DRAFT_SHRINK = 4;

constexpr size_t BUDGET_IN_SCREENS = 10;
constexpr size_t SMALLEST_BUDGET = BUDGET_IN_SCREENS * 1280 * 720;
constexpr int64_t FRAMES_BETWEEN_REPACKS = 600;
/// What is made ahead and neither asked for nor seen coming within this many frames is let go.
constexpr int64_t FRAMES_AHEAD_KEPT = 600;

struct Corner {
    int x, y;
};

std::optional<Corner> FindRoom(AtlasPage& page, int width, int height) {
    for (AtlasPage::Shelf& shelf : page.shelves) {
        if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= page.bitmap.width) {
            shelf.used += width;
            return Corner{shelf.used - width, shelf.top};
        }
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + height > page.bitmap.height) return std::nullopt;
    page.shelves.push_back({top, std::min((height + 7) / 8 * 8, page.bitmap.height - top), width});
    return Corner{0, top};
}

Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * MARGIN, bitmap.height + 2 * MARGIN);
    for (int y = 0; y < framed.height; ++y) {
        const uint32_t* from = bitmap.Row(std::clamp(y - MARGIN, 0, bitmap.height - 1));
        uint32_t* to = std::fill_n(framed.Row(y), MARGIN, from[0]);
        std::fill_n(std::copy_n(from, bitmap.width, to), MARGIN, from[bitmap.width - 1]);
    }
    return framed;
}

FramedPicture RasteriseFramed(const std::filesystem::path& file, int width, int height) {
    return FramedPicture(Framed(RasteriseSvg(file, width, height)));
}

uint64_t NewContentId() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

/// Marks the place of a framed picture as changed, and gives the region within the frame.
Atlas::Region Claim(AtlasPage& page, Corner corner, const FramedPicture& framed) {
    const int width = framed.bitmap.width, height = framed.bitmap.height;
    page.contentId = NewContentId();
    page.ink.resize(static_cast<size_t>(page.bitmap.height), {0, 0});
    for (int y = 0; y < height; ++y) {
        const auto [first, end] = framed.ink[static_cast<size_t>(y)];
        if (first >= end) continue;
        AtlasPage::Ink& ink = page.ink[static_cast<size_t>(corner.y + y)];
        const AtlasPage::Ink claimed{corner.x + first, corner.x + end};
        ink = ink.first < ink.end ? AtlasPage::Ink{std::min(ink.first, claimed.first), std::max(ink.end, claimed.end)}
                                  : claimed;
    }
    const bool wasUnchanged = page.firstChangedRow == page.endChangedRow;
    page.firstChangedRow = wasUnchanged ? corner.y : std::min(page.firstChangedRow, corner.y);
    page.endChangedRow = wasUnchanged ? corner.y + height : std::max(page.endChangedRow, corner.y + height);

    auto share = [&](int x, int y) {
        return Vec2{static_cast<float>(corner.x + x) / static_cast<float>(page.bitmap.width),
                    static_cast<float>(corner.y + y) / static_cast<float>(page.bitmap.height)};
    };
    return {&page, {share(MARGIN, MARGIN), share(width - MARGIN, height - MARGIN)}};
}

/// The framed picture of a region, as it lies on its page.
Bitmap Cut(const Atlas::Region& region) {
    const Bitmap& page = region.page->bitmap;
    const auto texel = [](float share, int side) {
        return static_cast<int>(std::lround(share * static_cast<float>(side)));
    };
    const int left = texel(region.uv.min.x, page.width) - MARGIN;
    const int top = texel(region.uv.min.y, page.height) - MARGIN;
    Bitmap cut(texel(region.uv.max.x, page.width) + MARGIN - left, texel(region.uv.max.y, page.height) + MARGIN - top);
    for (int y = 0; y < cut.height; ++y) std::copy_n(page.Row(top + y) + left, cut.width, cut.Row(y));
    return cut;
}

Atlas::Region Paste(const FramedPicture& framed, AtlasPage& page, Corner corner) {
    const Bitmap& from = framed.bitmap;
    Bitmap& target = page.bitmap;
    target.pixels.resize(std::max(target.pixels.size(), static_cast<size_t>(corner.y + from.height) * target.width));
    for (int y = 0; y < from.height; ++y) std::copy_n(from.Row(y), from.width, target.Row(corner.y + y) + corner.x);
    return Claim(page, corner, framed);
}

/// Its rows come into being as they are pasted on: to clear them all at once would take several frames.
Bitmap UnwrittenBitmap(int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    return bitmap;
}

int PixelsFor(float length) {
    return std::clamp(static_cast<int>(std::lround(length)), 1, LARGEST_SIDE);
}

int64_t KeyOf(const Picture& picture, int step) {
    return picture.id * 32 + (step - LOWEST_STEP);
}

bool IsReady(const std::future<FramedPicture>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

FramedPicture::FramedPicture(Bitmap framed) : bitmap(std::move(framed)) {
    isOpaque = std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >= OPAQUE; });
    ink.resize(static_cast<size_t>(bitmap.height), {0, 0});
    const auto isInked = [](uint32_t texel) { return texel != 0; };
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* row = bitmap.Row(y);
        const uint32_t* first = std::find_if(row, row + bitmap.width, isInked);
        if (first == row + bitmap.width) continue;
        const uint32_t* end =
            std::find_if(std::make_reverse_iterator(row + bitmap.width), std::make_reverse_iterator(first), isInked)
                .base();
        ink[static_cast<size_t>(y)] = {static_cast<int>(first - row), static_cast<int>(end - row)};
    }
}

void Atlas::BeginFrame(int screenWidth, int screenHeight) {
    const float screenDensity = std::min(static_cast<float>(screenWidth) / Screen::REFERENCE_SIZE.x,
                                         static_cast<float>(screenHeight) / Screen::REFERENCE_SIZE.y);
    // While a window is dragged to a new size its pictures are stretched a little before they are made anew.
    if (std::abs(screenDensity / density - 1) > 0.05f) {
        density = screenDensity;
        unfinished.clear();
        ahead.clear();
        regions.clear();
        pages.clear();
    }
    if (hasGrown) Evict(std::max(SMALLEST_BUDGET, BUDGET_IN_SCREENS * screenWidth * screenHeight));
    ++frame;
    CollectFinished();
}

Atlas::Region Atlas::Find(const Picture& picture, float scale) {
    const int step = picture.bitmap.pixels.empty() ? StepFor(picture, scale) : 0;
    auto found = regions.find(KeyOf(picture, step));
    if (found == regions.end() && step < 0) found = regions.find(KeyOf(picture, step + 1));
    if (found == regions.end()) {
        found = regions.emplace(KeyOf(picture, step), Placed{Make(picture, step)}).first;
        MakeNextAhead(picture, step);
    }
    Placed& placed = found->second;
    placed.lastUsedFrame = frame;
    placed.region.page->lastUsedFrame = frame;
    return placed.region;
}

size_t Atlas::PixelCount() const {
    size_t count = 0;
    for (const auto& page : pages) count += page->bitmap.pixels.capacity();
    return count;
}

Atlas::Region Atlas::Make(const Picture& picture, int step) {
    if (!picture.bitmap.pixels.empty()) return Add(FramedPicture(Framed(picture.bitmap)));
    // What is made ahead is taken if it is ready: a frame never waits for it.
    if (auto made = ahead.extract(KeyOf(picture, step)); made && IsReady(made.mapped().framed)) {
        return Add(made.mapped().framed.get());
    }
    const auto [width, height] = PixelsAt(picture, step);
    if (largePictures == LargePictures::Await || width * height < LARGE_PICTURE) {
        return Add(RasteriseFramed(picture.file, width, height));
    }
    std::future<FramedPicture>& work = unfinished[KeyOf(picture, step)];
    if (!work.valid()) work = std::async(std::launch::async, RasteriseFramed, picture.file, width, height);
    return Add(RasteriseFramed(picture.file, width / DRAFT_SHRINK, height / DRAFT_SHRINK));
}

void Atlas::MakeAhead(const Picture& picture, float scale) {
    if (picture.bitmap.pixels.empty()) BeginAhead(picture, StepFor(picture, scale));
}

void Atlas::MakeNextAhead(const Picture& picture, int step) {
    const auto has = [&](int other) { return regions.contains(KeyOf(picture, other)); };
    const int next = has(step - 1) ? step + 1 : has(step + 1) ? step - 1 : step;
    if (picture.bitmap.pixels.empty() && next != step && LOWEST_STEP <= next && next <= HIGHEST_STEP) {
        BeginAhead(picture, next);
    }
}

void Atlas::BeginAhead(const Picture& picture, int step) {
    const auto has = [&](int other) { return regions.contains(KeyOf(picture, other)); };
    if (has(step) || (step < 0 && has(step + 1))) return;
    // What still lies just out of view is kept, not made again.
    if (auto made = ahead.find(KeyOf(picture, step)); made != ahead.end()) {
        made->second.wantedFrame = frame;
        return;
    }
    const auto [width, height] = PixelsAt(picture, step);
    // A large one is drafted while it is made, ahead or not.
    if (width * height >= LARGE_PICTURE) return;
    auto work = std::make_shared<std::packaged_task<FramedPicture()>>(
        [file = picture.file, width, height] { return RasteriseFramed(file, width, height); });
    ahead[KeyOf(picture, step)] = {work->get_future(), frame};
    worker.Do([work] { (*work)(); });
}

void Atlas::CollectFinished() {
    for (auto& [key, work] : unfinished) {
        if (IsReady(work)) regions[key].region = Add(work.get());
    }
    std::erase_if(unfinished, [](const auto& entry) { return !entry.second.valid(); });
    std::erase_if(ahead, [&](const auto& entry) {
        return frame - entry.second.wantedFrame > FRAMES_AHEAD_KEPT && IsReady(entry.second.framed);
    });
}

Atlas::PixelSize Atlas::PixelsAt(const Picture& picture, int step) const {
    const Vec2 size = picture.size * ScaleOf(step);
    return {PixelsFor(size.x), PixelsFor(size.y)};
}

int Atlas::StepFor(const Picture& picture, float scale) const {
    const float side = std::max(picture.size.x, picture.size.y);
    const float wanted =
        std::clamp(scale / density, std::min(SMALLEST_SIDE / side, 1.0f), std::max(LARGEST_ENLARGED_SIDE / side, 1.0f));
    const int step = static_cast<int>(std::ceil(2 * std::log2(wanted) - STEP_TOLERANCE));
    return std::clamp(step, LOWEST_STEP, HIGHEST_STEP);
}

float Atlas::ScaleOf(int step) const {
    return density * std::exp2(static_cast<float>(step) / 2);
}

Atlas::Region Atlas::Add(FramedPicture framed) {
    const bool isOpaque = framed.isOpaque;
    Region region = Place(std::move(framed));
    region.isOpaque = isOpaque;
    return region;
}

Atlas::Region Atlas::Place(FramedPicture framed) {
    const int width = framed.bitmap.width, height = framed.bitmap.height;
    const int growth = density > 1.25f ? 2 : 1;
    if (std::max(width, height) > LARGEST_SHARED_SIDE * growth) {
        AtlasPage& page = AddPage(std::move(framed.bitmap), false);
        return Claim(page, {}, framed);
    }

    for (const auto& page : pages) {
        if (!page->isShared) continue;
        if (auto corner = FindRoom(*page, width, height)) return Paste(framed, *page, *corner);
    }
    AtlasPage& page = AddPage(UnwrittenBitmap(PAGE_SIDE * growth, PAGE_SIDE * growth), true);
    return Paste(framed, page, *FindRoom(page, width, height));
}

AtlasPage& Atlas::AddPage(Bitmap bitmap, bool isShared) {
    hasGrown = true;
    AtlasPage& page = *pages.emplace_back(std::make_unique<AtlasPage>());
    page.bitmap = std::move(bitmap);
    page.isShared = isShared;
    return page;
}

void Atlas::Evict(size_t budget) {
    hasGrown = false;
    while (PixelCount() > budget) {
        AtlasPage& stalest = **std::ranges::min_element(pages, {}, &AtlasPage::lastUsedFrame);
        if (stalest.lastUsedFrame == frame) break;
        Drop(stalest);
    }
    // A shared page stays in use for the sake of any one picture on it, so now and then they are all begun afresh.
    if (PixelCount() <= budget || frame - lastRepackFrame < FRAMES_BETWEEN_REPACKS) return;
    lastRepackFrame = frame;
    Repack();
}

void Atlas::Repack() {
    // One is kept to be written over, as fresh memory is slow to come by.
    const auto kept = std::ranges::find_if(pages, &AtlasPage::isShared);
    if (kept == pages.end()) return;
    // What the last frame showed moves over as it is: to rasterise it all again would take several frames at once.
    struct Shown {
        int64_t key;
        FramedPicture framed;
    };
    std::vector<Shown> shown;
    for (const auto& [key, placed] : regions) {
        if (placed.region.page->isShared && placed.lastUsedFrame == frame) {
            shown.push_back({key, FramedPicture(Cut(placed.region))});
        }
    }
    Empty(**kept);
    for (auto i = std::ssize(pages) - 1; i > kept - pages.begin(); --i) {
        if (pages[i]->isShared) Drop(*pages[i]);
    }
    // Tallest first, as the shelves fill best.
    std::ranges::sort(shown, std::greater{}, [](const Shown& picture) { return picture.framed.bitmap.height; });
    for (Shown& picture : shown) regions[picture.key] = {Add(std::move(picture.framed)), frame};
}

void Atlas::Empty(AtlasPage& page) {
    std::erase_if(regions, [&](const auto& entry) { return entry.second.region.page == &page; });
    page.shelves.clear();
    page.ink.clear();
}

void Atlas::Drop(AtlasPage& page) {
    Empty(page);
    std::erase_if(pages, [&](const auto& other) { return other.get() == &page; });
}
