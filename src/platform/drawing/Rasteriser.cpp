#include "platform/drawing/Rasteriser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/drawing/BatchList.h"

/// Where a frame is painted: in each band of `TILE` rows, some runs of columns from the left.
class Rasteriser::Area {
public:
    static constexpr int TILE = 32;

    /// Pixels of a row, from `begin` to before `end`.
    struct Columns {
        int begin, end;
    };

    void Clear(int height) {
        runs.clear();
        bandStarts.assign(1, 0);
        bandStarts.reserve(static_cast<size_t>(height / TILE + 2));
    }
    /// Bands are added from the top, and runs in each from the left.
    void Add(Columns run) { runs.push_back(run); }
    void EndBand() { bandStarts.push_back(runs.size()); }

    void Whole(int width, int height) {
        Clear(height);
        for (int top = 0; top < height; top += TILE) {
            Add({0, width});
            EndBand();
        }
    }

    std::span<const Columns> Band(int row) const {
        const auto band = static_cast<size_t>(row / TILE);
        return std::span(runs).subspan(bandStarts[band], bandStarts[band + 1] - bandStarts[band]);
    }
    bool IsEmpty() const { return runs.empty(); }
    size_t PixelCount() const {
        size_t count = 0;
        for (size_t band = 0; band + 1 < bandStarts.size(); ++band) {
            for (size_t run = bandStarts[band]; run < bandStarts[band + 1]; ++run) {
                count += static_cast<size_t>(runs[run].end - runs[run].begin) * TILE;
            }
        }
        return count;
    }

private:
    std::vector<Columns> runs;
    std::vector<size_t> bandStarts;
};

namespace {

using Area = Rasteriser::Area;
using Columns = Area::Columns;

constexpr uint32_t OPAQUE = 0xff000000;
constexpr float FIXED_ONE = 65536;

// Four pixels are worked on at once, in whatever vector registers the processor has.
constexpr int GROUP = 4;
using Words = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

constexpr Words FIRST_STEPS{0, 1, 2, 3};

/// Four pixels with 16 bits to each channel.
struct Channels {
    Lanes blueRed;
    Lanes greenAlpha;
};

Channels Split(Words pixels) {
    return {std::bit_cast<Lanes>(pixels) & 255, std::bit_cast<Lanes>(pixels) >> 8};
}
Lanes Paired(Words low, Words high) {
    return std::bit_cast<Lanes>(low | high << 16);
}
Lanes Doubled(Words value) {
    return Paired(value, value);
}
bool IsZero(Words words) {
    return (std::bit_cast<Halves>(words)[0] | std::bit_cast<Halves>(words)[1]) == 0;
}
Lanes Mix(Lanes a, Lanes b, Lanes weight) {
    return ((a << 8) + (b - a) * weight) >> 8;
}

Channels Mix(Channels a, Channels b, Lanes weight) {
    return {Mix(a.blueRed, b.blueRed, weight), Mix(a.greenAlpha, b.greenAlpha, weight)};
}

Lanes Saturated(Lanes lanes) {
    auto value = std::bit_cast<SignedLanes>(lanes);
    return std::bit_cast<Lanes>(value < 255 ? value : 255);
}

Words Blend(Channels source, Words target) {
    Lanes kept = 256 - Doubled(std::bit_cast<Words>(source.greenAlpha) >> 16);
    Channels under = Split(target);
    return std::bit_cast<Words>(Saturated(source.blueRed + (under.blueRed * kept >> 8)) |
                                Saturated(source.greenAlpha + (under.greenAlpha * kept >> 8)) << 8);
}

/// Four texels and their right-hand neighbours.
struct TexelRow {
    Words left;
    Words right;
};

Words Load(const uint32_t* pixels) {
    Words words;
    std::memcpy(&words, pixels, sizeof words);
    return words;
}

TexelRow Fetch(const uint32_t* texels, Words at) {
    auto two = [&](int lane) {
        uint64_t both;
        std::memcpy(&both, texels + at[lane], sizeof both);
        return both;
    };
    auto first = std::bit_cast<Words>(Halves{two(0), two(1)});
    auto second = std::bit_cast<Words>(Halves{two(2), two(3)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

/// What varies across a triangle: the place in the texture in texels, and the tint from 0 to 256.
enum Attribute { U, V, BLUE, RED, GREEN, ALPHA, ATTRIBUTE_COUNT };
using Attributes = std::array<float, ATTRIBUTE_COUNT>;

/// How a triangle's tint changes its texels. Most of a frame is drawn plain, which saves the multiplying.
enum class Tint { Plain, Even, Graded };

/// An attribute along a row of pixels, in 16.16 fixed point.
struct Ramp {
    Words At(Words steps) const { return start + steps * step; }

    uint32_t start;
    uint32_t step;
};
using Ramps = std::array<Ramp, ATTRIBUTE_COUNT>;

Channels TintAt(const Ramps& ramps, Words steps) {
    auto channel = [&](Attribute attribute) { return ramps[attribute].At(steps) >> 16; };
    return {Paired(channel(BLUE), channel(RED)), Paired(channel(GREEN), channel(ALPHA))};
}

template <Tint TINT>
[[gnu::always_inline]] inline void PaintGroup(uint32_t* target, const uint32_t* texels, uint32_t pitch, Words u,
                                              Words v, Channels tint) {
    Words at = (v >> 16) * pitch + (u >> 16);
    TexelRow upper, lower;
    // An upright picture at about the size it was rasterised for, as most are, has its texels side by side.
    if (IsZero(at - at[0] - FIRST_STEPS)) {
        const uint32_t* first = texels + at[0];
        upper = {Load(first), Load(first + 1)};
        lower = {Load(first + pitch), Load(first + pitch + 1)};
    } else {
        upper = Fetch(texels, at);
        lower = Fetch(texels + pitch, at);
    }
    Channels color = Split(upper.left);
    if (IsZero((upper.left ^ upper.right) | (upper.left ^ lower.left) | (upper.left ^ lower.right))) {
        if (IsZero(upper.left)) return;
        if (TINT == Tint::Plain && IsZero(~upper.left & OPAQUE)) {
            std::memcpy(target, &upper.left, sizeof(Words));
            return;
        }
    } else {
        Lanes across = Doubled(u >> 8 & 255);
        color = Mix(Mix(color, Split(upper.right), across), Mix(Split(lower.left), Split(lower.right), across),
                    Doubled(v >> 8 & 255));
    }
    // Opaque texels hide what is below, which then need not be read.
    if (TINT == Tint::Plain && IsZero(~(upper.left & upper.right & lower.left & lower.right) & OPAQUE)) {
        const Words pixels = std::bit_cast<Words>(color.blueRed | color.greenAlpha << 8);
        std::memcpy(target, &pixels, sizeof pixels);
        return;
    }
    if (TINT != Tint::Plain) color = {color.blueRed * tint.blueRed >> 8, color.greenAlpha * tint.greenAlpha >> 8};
    const Words pixels = Blend(color, Load(target));
    std::memcpy(target, &pixels, sizeof pixels);
}

/// Paints the pixels from `from` to before `to` of a span, which begins at `target`. An upright span stays in one row
/// of the texture, which spares its loop half of the addressing.
template <Tint TINT, bool IS_UPRIGHT>
void PaintSpan(uint32_t* target, int from, int to, const Bitmap& texture, const Ramps ramps) {
    const uint32_t* texels = texture.pixels.data();
    const auto pitch = static_cast<uint32_t>(texture.width);
    Words steps = FIRST_STEPS + static_cast<uint32_t>(from);
    Words u = ramps[U].At(steps);
    Words v = ramps[V].At(steps);
    Channels tint = TintAt(ramps, steps);
    int x = from;
    for (; x + GROUP <= to; x += GROUP) {
        if (TINT == Tint::Graded) tint = TintAt(ramps, steps);
        PaintGroup<TINT>(target + x, texels, pitch, u, v, tint);
        steps += GROUP;
        u += GROUP * ramps[U].step;
        if (!IS_UPRIGHT) v += GROUP * ramps[V].step;
    }
    if (x == to) return;

    const auto last = static_cast<uint32_t>(to - 1);
    steps = steps < last ? steps : last;
    std::array<uint32_t, GROUP> rest{};
    std::copy(target + x, target + to, rest.begin());
    PaintGroup<TINT>(rest.data(), texels, pitch, ramps[U].At(steps), ramps[V].At(steps), TintAt(ramps, steps));
    std::copy_n(rest.begin(), to - x, target + x);
}

/// Shorter spans are not looked at for one colour under them: to look would take longer than to paint.
constexpr int SHORTEST_SOLID = 16;
/// Shorter spans are painted whole: to find their ink would take longer.
constexpr int SHORTEST_TRIMMED = 32;

/// Narrows the pixels from `from` to before `to` of an upright span to those that may read a texel with any ink.
bool TrimToInk(int& from, int& to, const AtlasPage& page, const Ramps& ramps) {
    const auto row = static_cast<size_t>(ramps[V].start >> 16);
    if (row + 1 >= page.ink.size()) return true;
    const AtlasPage::Ink above = page.ink[row], below = page.ink[row + 1];
    const int first = std::min(above.first, below.first), end = std::max(above.end, below.end);
    if (first >= end) return false;
    // A pixel reads its texel and the one to the right of it, so the first and last that may matter are these.
    const int64_t low = static_cast<int64_t>(first - 1) << 16, high = static_cast<int64_t>(end) << 16;
    const auto start = static_cast<int64_t>(ramps[U].start);
    const auto step = static_cast<int64_t>(static_cast<int32_t>(ramps[U].step));
    if (step == 0) return start >= low && start < high;
    // Where the texel coordinate crosses `low` and `high`, widened by a pixel against rounding.
    const int64_t atLow = (low - start) / step, atHigh = (high - start) / step;
    from = static_cast<int>(std::max<int64_t>(from, std::min(atLow, atHigh) - 1));
    to = static_cast<int>(std::min<int64_t>(to, std::max(atLow, atHigh) + 2));
    return from < to;
}

/// The one colour that a span reads, if all the texels under it are alike, as under a stretched plain shape.
std::optional<uint32_t> SolidTexel(int from, int to, const Bitmap& texture, const Ramps& ramps) {
    auto range = [&](const Ramp& ramp) {
        const uint32_t first = ramp.At(Words{} + static_cast<uint32_t>(from))[0];
        const uint32_t last = ramp.At(Words{} + static_cast<uint32_t>(to - 1))[0];
        return std::pair{static_cast<int>(std::min(first, last) >> 16),
                         static_cast<int>(std::max(first, last) >> 16) + 1};
    };
    const auto [left, right] = range(ramps[U]);
    const auto [top, bottom] = range(ramps[V]);
    // To look at more texels than the span has pixels would take longer than to paint it.
    if ((right - left + 1) * (bottom - top + 1) > to - from) return std::nullopt;
    const uint32_t texel = texture.Row(top)[left];
    for (int y = top; y <= bottom; ++y) {
        if (!std::all_of(texture.Row(y) + left, texture.Row(y) + right + 1,
                         [&](uint32_t other) { return other == texel; })) {
            return std::nullopt;
        }
    }
    return texel;
}

/// Lays one colour over the pixels from `from` to before `to`.
template <Tint TINT>
void PaintSolidSpan(uint32_t* target, int from, int to, uint32_t texel, const Ramps& ramps) {
    if (texel == 0) return;
    Channels color = Split(Words{} + texel);
    if (TINT != Tint::Plain) {
        const Channels tint = TintAt(ramps, FIRST_STEPS);
        color = {color.blueRed * tint.blueRed >> 8, color.greenAlpha * tint.greenAlpha >> 8};
    }
    int x = from;
    for (; x + GROUP <= to; x += GROUP) {
        const Words pixels = Blend(color, Load(target + x));
        std::memcpy(target + x, &pixels, sizeof pixels);
    }
    std::array<uint32_t, GROUP> rest{};
    std::copy(target + x, target + to, rest.begin());
    const Words pixels = Blend(color, Load(rest.data()));
    std::memcpy(rest.data(), &pixels, sizeof pixels);
    std::copy_n(rest.begin(), to - x, target + x);
}

template <Tint TINT>
void PaintAnySpan(uint32_t* target, int from, int to, const AtlasPage& page, const Ramps& ramps) {
    if (TINT != Tint::Graded && to - from >= SHORTEST_SOLID) {
        if (const auto texel = SolidTexel(from, to, page.bitmap, ramps)) {
            return PaintSolidSpan<TINT>(target, from, to, *texel, ramps);
        }
    }
    if (ramps[V].step != 0) return PaintSpan<TINT, false>(target, from, to, page.bitmap, ramps);
    if (to - from < SHORTEST_TRIMMED || TrimToInk(from, to, page, ramps)) {
        PaintSpan<TINT, true>(target, from, to, page.bitmap, ramps);
    }
}

/// The first pixel whose centre lies at or after `coordinate`, so that triangles sharing an edge share no pixel.
int FirstPixel(float coordinate, float low, float high) {
    // The same as rounding up, which without the instruction for it takes several times as long.
    const float at = std::clamp(coordinate, low, high) - 0.5f;
    const auto whole = static_cast<int>(at);
    return whole + (at > static_cast<float>(whole));
}

float EdgeAt(Vec2 from, Vec2 to, float y) {
    return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
}

/// The attributes of a triangle as planes over the screen.
class Planes {
public:
    Planes(const ScreenVertex* corners, const Bitmap& texture, float area) : origin(corners[0].position) {
        Vec2 ab = corners[1].position - origin;
        Vec2 ac = corners[2].position - origin;
        Attributes b = Of(corners[1], texture);
        Attributes c = Of(corners[2], texture);
        base = Of(corners[0], texture);
        for (int i = 0; i < ATTRIBUTE_COUNT; ++i) {
            perX[i] = ((b[i] - base[i]) * ac.y - (c[i] - base[i]) * ab.y) / area;
            perY[i] = ((c[i] - base[i]) * ab.x - (b[i] - base[i]) * ac.x) / area;
            low[i] = std::min({base[i], b[i], c[i]});
            high[i] = std::max({base[i], b[i], c[i]});
            if (low[i] == high[i]) {
                constants[i] = {static_cast<uint32_t>(low[i] * FIXED_ONE), 0};
            } else {
                varying[varyingCount++] = i;
            }
        }
    }

    /// Both ends are held within the corners' values, so that rounding in a sliver never reads outside the texture.
    Ramps Along(Vec2 start, int length) const {
        Ramps ramps = constants;
        const auto steps = static_cast<float>(length - 1);
        const float perStep = FIXED_ONE / std::max(steps, 1.0f);
        for (int k = 0; k < varyingCount; ++k) {
            const int i = varying[k];
            float exact = base[i] + perX[i] * (start.x - origin.x) + perY[i] * (start.y - origin.y);
            float first = std::clamp(exact, low[i], high[i]);
            float last = std::clamp(exact + perX[i] * steps, low[i], high[i]);
            ramps[i] = {static_cast<uint32_t>(first * FIXED_ONE),
                        static_cast<uint32_t>(static_cast<int>((last - first) * perStep))};
        }
        return ramps;
    }

private:
    static Attributes Of(const ScreenVertex& vertex, const Bitmap& texture) {
        auto texel = [](float share, int size) { return share * static_cast<float>(size) - 0.5f; };
        auto level = [](uint8_t channel) { return static_cast<float>(channel + (channel >> 7)); };
        auto [red, green, blue, alpha] = vertex.color;
        return {texel(vertex.uv.x, texture.width),
                texel(vertex.uv.y, texture.height),
                level(blue),
                level(red),
                level(green),
                level(alpha)};
    }

    Vec2 origin;
    Attributes base, perX, perY, low, high;
    /// The ramps of the attributes that are the same all over, and which the others are.
    Ramps constants{};
    std::array<int, ATTRIBUTE_COUNT> varying{};
    int varyingCount = 0;
};

auto SpanPainterFor(const ScreenVertex* corners) {
    if (corners[0].color != corners[1].color || corners[0].color != corners[2].color) return PaintAnySpan<Tint::Graded>;
    return corners[0].color == PackedColor{255, 255, 255, 255} ? PaintAnySpan<Tint::Plain> : PaintAnySpan<Tint::Even>;
}

/// Calls `visit(row, first, end, y)` for each row of pixels whose centres lie inside a triangle and its clip.
template <class Visit>
void ForEachRow(const ScreenVertex* corners, const Rect& clip, const Visit& visit) {
    Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
    const float size = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
    if (!std::isfinite(size) || std::abs(size) < 1e-4f) return;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);

    const int endRow = FirstPixel(bottom.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(top.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longEdge = EdgeAt(top, bottom, y);
        const float shortEdge = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        if (std::isnan(longEdge + shortEdge)) continue;
        const int first = FirstPixel(std::min(longEdge, shortEdge), clip.min.x, clip.max.x);
        const int end = FirstPixel(std::max(longEdge, shortEdge), clip.min.x, clip.max.x);
        if (first < end) visit(row, first, end, y);
    }
}

float AreaOf(const ScreenVertex* corners) {
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

/// What opaque triangles cover of each row, so that what lies behind them need not be painted there.
class Rasteriser::Cover {
public:
    /// From the triangles from `first` on that leave nothing of what is behind them to be seen. Those that open the
    /// frame are left out, since there is nothing behind them: a sky would join every run into one that hides nothing.
    void Build(const BatchList& frame, size_t first) {
        for (const int row : touchedRows) rows[static_cast<size_t>(row)].clear();
        touchedRows.clear();
        rows.resize(static_cast<size_t>(frame.Height()));
        size_t opening = first;
        for (const Batch& batch : frame.Batches()) {
            for (size_t i = std::max(batch.first, first * 3); i < batch.first + batch.count; i += 3) {
                const ScreenVertex* corners = &frame.Vertices()[i];
                const bool isOpaque = frame.HasOpaquePicture(i / 3) &&
                                      std::all_of(corners, corners + 3,
                                                  [](const ScreenVertex& corner) { return corner.color.alpha == 255; });
                if (!isOpaque) continue;
                if (i / 3 == opening) {
                    ++opening;
                    continue;
                }
                const auto triangle = static_cast<uint32_t>(i / 3);
                ForEachRow(corners, batch.clip, [&](int row, int begin, int end, float) {
                    std::vector<Run>& runs = rows[static_cast<size_t>(row)];
                    if (runs.empty()) touchedRows.push_back(row);
                    // Most come next to the last, as the two halves of a cell do.
                    if (!runs.empty() && begin <= runs.back().end && runs.back().begin <= end) {
                        Run& last = runs.back();
                        last = {std::min(last.begin, begin), std::max(last.end, end), last.firstTriangle};
                    } else {
                        runs.push_back({begin, end, triangle});
                    }
                });
            }
        }
        for (const int row : touchedRows) Merge(rows[static_cast<size_t>(row)]);
    }

    /// Calls `paint(from, to)` for the runs between `begin` and `end` of a row that nothing in front of `triangle`
    /// covers.
    template <class Paint>
    void ForEachUncovered(int row, int begin, int end, size_t triangle, const Paint& paint) const {
        for (const Run covered : rows[static_cast<size_t>(row)]) {
            if (covered.end <= begin || covered.firstTriangle <= triangle) continue;
            if (covered.begin >= end) break;
            if (covered.begin > begin) paint(begin, covered.begin);
            begin = covered.end;
            if (begin >= end) return;
        }
        paint(begin, end);
    }

private:
    /// Pixels that opaque triangles cover, the first of which has that place in the frame.
    struct Run {
        int begin, end;
        uint32_t firstTriangle;
    };

    static void Merge(std::vector<Run>& runs) {
        std::ranges::sort(runs, {}, &Run::begin);
        size_t kept = 0;
        for (const Run run : runs) {
            if (kept > 0 && run.begin <= runs[kept - 1].end) {
                Run& joined = runs[kept - 1];
                joined = {joined.begin, std::max(joined.end, run.end),
                          std::min(joined.firstTriangle, run.firstTriangle)};
            } else {
                runs[kept++] = run;
            }
        }
        runs.resize(kept);
    }

    std::vector<std::vector<Run>> rows;
    std::vector<int> touchedRows;
};

namespace {

/// Paints the triangle at that place in the frame, within an area, and where a cover is given, only where it leaves
/// the pixels to be seen.
void PaintTriangle(const BatchList& frame, size_t triangle, const Batch& batch, const Area& area,
                   const Rasteriser::Cover* cover, Bitmap& target) {
    const ScreenVertex* corners = &frame.Vertices()[triangle * 3];
    const AtlasPage& page = *batch.page;
    const Planes planes(corners, page.bitmap, AreaOf(corners));
    const auto paintSpan = SpanPainterFor(corners);
    ForEachRow(corners, batch.clip, [&](int row, int first, int end, float y) {
        const std::span<const Columns> band = area.Band(row);
        if (band.empty() || band.front().begin >= end || band.back().end <= first) return;
        // A row that is covered all along needs no ramps.
        std::optional<Ramps> ramps;
        uint32_t* start = target.Row(row) + first;
        const auto paint = [&](int from, int to) {
            if (!ramps) ramps = planes.Along({static_cast<float>(first) + 0.5f, y}, end - first);
            paintSpan(start, from - first, to - first, page, *ramps);
        };
        for (const Columns run : band) {
            const int from = std::max(first, run.begin), to = std::min(end, run.end);
            if (from >= to) continue;
            cover ? cover->ForEachUncovered(row, from, to, triangle, paint) : paint(from, to);
        }
    });
}

/// Paints the triangles from `first` to before `end`, counted over the whole frame.
void PaintTriangles(const BatchList& frame, size_t first, size_t end, const Area& area, const Rasteriser::Cover* cover,
                    Bitmap& target) {
    for (const Batch& batch : frame.Batches()) {
        const size_t from = std::max(batch.first, first * 3), to = std::min(batch.first + batch.count, end * 3);
        for (size_t i = from; i < to; i += 3) PaintTriangle(frame, i / 3, batch, area, cover, target);
    }
}

/// What hangs on the camera comes to the screen by way of the world, and so is never quite where it was once the camera
/// has moved. So little apart, two corners give the same pixels but for a rounding.
bool IsAlmostTheSame(const ScreenVertex& a, const ScreenVertex& b) {
    constexpr float DRIFT = 1.0f / 1024;
    return std::abs(a.position.x - b.position.x) <= DRIFT && std::abs(a.position.y - b.position.y) <= DRIFT &&
           a.uv == b.uv && a.color == b.color;
}

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

template <class T>
uint64_t HashOf(const T& value, uint64_t hash = 0) {
    std::array<uint32_t, sizeof(T) / sizeof(uint32_t)> words;
    std::memcpy(words.data(), &value, sizeof words);
    for (const uint32_t word : words) hash = Mix(hash, word);
    return hash;
}

}  // namespace

Rasteriser::Rasteriser()
    : changes(std::make_unique<Area>()), whole(std::make_unique<Area>()), cover(std::make_unique<Cover>()) {}

Rasteriser::~Rasteriser() = default;

void Rasteriser::Paint(const BatchList& frame, Bitmap& target) {
    const bool isFresh = target.width != frame.Width() || target.height != frame.Height() ||
                         target.pixels.data() != lastPicture || tileHashes.empty();
    if (target.width != frame.Width() || target.height != frame.Height()) {
        target = Bitmap(frame.Width(), frame.Height());
    }
    HashTiles(frame);
    if (isFresh) {
        changes->Whole(target.width, target.height);
    } else {
        FindChanges(target.width);
    }
    const Area& area = *changes;
    painted.clear();
    for (int top = 0; top < target.height; top += Area::TILE) {
        for (const Columns run : area.Band(top)) {
            painted.push_back({run.begin, top, run.end, std::min(top + Area::TILE, target.height)});
        }
    }
    const size_t shared = SharedTriangles(frame);
    Keep(frame, shared);
    for (int row = 0; row < target.height; ++row) {
        for (const Columns run : area.Band(row)) {
            uint32_t* pixels = target.Row(row) + run.begin;
            const auto count = static_cast<size_t>(run.end - run.begin) * sizeof(uint32_t);
            keptTriangles > 0 ? std::memcpy(pixels, kept.Row(row) + run.begin, count) : std::memset(pixels, 0, count);
        }
    }
    // Where little has changed, to find what covers it would take longer than to paint it.
    const bool isCoverWorthIt = area.PixelCount() >= target.pixels.size() / 4;
    if (isCoverWorthIt) cover->Build(frame, keptTriangles);
    if (!area.IsEmpty()) {
        PaintTriangles(frame, keptTriangles, frame.Vertices().size() / 3, area, isCoverWorthIt ? cover.get() : nullptr,
                       target);
    }
    Remember(frame);
    lastShared = shared;
    lastPicture = target.pixels.data();
}

void Rasteriser::HashTiles(const BatchList& frame) {
    columns = (frame.Width() + Area::TILE - 1) / Area::TILE;
    const int bands = (frame.Height() + Area::TILE - 1) / Area::TILE;
    std::swap(tileHashes, lastTileHashes);
    tileHashes.assign(static_cast<size_t>(columns * bands), 0);
    const Rect screen{{0, 0}, {static_cast<float>(frame.Width()), static_cast<float>(frame.Height())}};
    for (const Batch& batch : frame.Batches()) {
        const uint64_t source = HashOf(batch.clip, batch.page->contentId);
        const Rect clip = batch.clip.Within(screen);
        for (size_t i = batch.first; i < batch.first + batch.count; i += 3) {
            const ScreenVertex* corners = &frame.Vertices()[i];
            const std::array points{corners[0].position, corners[1].position, corners[2].position};
            if (!std::ranges::all_of(points, [](Vec2 point) { return std::isfinite(point.x + point.y); })) continue;
            Rect bounds = Rect::Enclosing(points);
            bounds = bounds.Within(clip);
            if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) continue;
            const uint64_t triangle = HashOf(std::array{corners[0], corners[1], corners[2]}, source);
            const int left = static_cast<int>(bounds.min.x) / Area::TILE;
            const int right = static_cast<int>(std::ceil(bounds.max.x) - 1) / Area::TILE;
            const int top = static_cast<int>(bounds.min.y) / Area::TILE;
            const int bottom = static_cast<int>(std::ceil(bounds.max.y) - 1) / Area::TILE;
            for (int band = top; band <= bottom; ++band) {
                for (int column = left; column <= right; ++column) {
                    uint64_t& hash = tileHashes[static_cast<size_t>(band * columns + column)];
                    hash = Mix(hash, triangle);
                }
            }
        }
    }
}

void Rasteriser::FindChanges(int width) {
    Area& area = *changes;
    const int bands = static_cast<int>(tileHashes.size()) / columns;
    area.Clear(bands * Area::TILE);
    for (int band = 0; band < bands; ++band) {
        for (int column = 0; column < columns;) {
            auto isChanged = [&](int at) {
                const auto tile = static_cast<size_t>(band * columns + at);
                return tileHashes[tile] != lastTileHashes[tile];
            };
            if (!isChanged(column)) {
                ++column;
                continue;
            }
            const int begin = column;
            while (column < columns && isChanged(column)) ++column;
            area.Add({begin * Area::TILE, std::min(column * Area::TILE, width)});
        }
        area.EndBand();
    }
}

void Rasteriser::Keep(const BatchList& frame, size_t shared) {
    if (keptTriangles > shared) keptTriangles = 0;
    const size_t stable = std::min(shared, lastShared);
    if (stable <= keptTriangles) return;
    if (kept.width != frame.Width() || kept.height != frame.Height()) {
        kept = Bitmap(frame.Width(), frame.Height());
    } else if (keptTriangles == 0) {
        std::ranges::fill(kept.pixels, 0);
    }
    whole->Whole(frame.Width(), frame.Height());
    PaintTriangles(frame, keptTriangles, stable, *whole, nullptr, kept);
    keptCorners.resize(keptTriangles * 3);
    keptCorners.insert(keptCorners.end(), frame.Vertices().begin() + static_cast<ptrdiff_t>(keptTriangles * 3),
                       frame.Vertices().begin() + static_cast<ptrdiff_t>(stable * 3));
    keptTriangles = stable;
}

size_t Rasteriser::SharedTriangles(const BatchList& frame) const {
    const std::span<const ScreenVertex> corners = frame.Vertices();
    const size_t comparable = std::min(corners.size(), lastCorners.size()) / 3;
    size_t triangle = 0;
    for (const Batch& batch : frame.Batches()) {
        const Source source{batch.page->contentId, batch.clip};
        for (; triangle * 3 < batch.first + batch.count && triangle < comparable; ++triangle) {
            if (lastSources[triangle] != source ||
                !std::equal(&corners[triangle * 3], &corners[triangle * 3 + 3],
                            &(triangle < keptTriangles ? keptCorners : lastCorners)[triangle * 3], IsAlmostTheSame)) {
                return triangle;
            }
        }
    }
    return triangle;
}

void Rasteriser::Remember(const BatchList& frame) {
    lastCorners.assign(frame.Vertices().begin(), frame.Vertices().end());
    lastSources.clear();
    for (const Batch& batch : frame.Batches()) {
        lastSources.insert(lastSources.end(), batch.count / 3, Source{batch.page->contentId, batch.clip});
    }
}

void Rasterise(const BatchList& frame, Bitmap& target) {
    Rasteriser().Paint(frame, target);
}
