#include "platform/drawing/Rasteriser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/drawing/BatchList.h"

namespace {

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
    if (TINT != Tint::Plain) color = {color.blueRed * tint.blueRed >> 8, color.greenAlpha * tint.greenAlpha >> 8};
    const Words pixels = Blend(color, Load(target));
    std::memcpy(target, &pixels, sizeof pixels);
}

/// An upright span stays in one row of the texture, which spares its loop half of the addressing.
template <Tint TINT, bool IS_UPRIGHT>
void PaintSpan(uint32_t* target, int length, const Bitmap& texture, const Ramps ramps) {
    const uint32_t* texels = texture.pixels.data();
    const auto pitch = static_cast<uint32_t>(texture.width);
    Words steps = FIRST_STEPS;
    Words u = ramps[U].At(steps);
    Words v = ramps[V].At(steps);
    Channels tint = TintAt(ramps, steps);
    int x = 0;
    for (; x + GROUP <= length; x += GROUP) {
        if (TINT == Tint::Graded) tint = TintAt(ramps, steps);
        PaintGroup<TINT>(target + x, texels, pitch, u, v, tint);
        steps += GROUP;
        u += GROUP * ramps[U].step;
        if (!IS_UPRIGHT) v += GROUP * ramps[V].step;
    }
    if (x == length) return;

    const auto last = static_cast<uint32_t>(length - 1);
    steps = steps < last ? steps : last;
    std::array<uint32_t, GROUP> rest{};
    std::copy(target + x, target + length, rest.begin());
    PaintGroup<TINT>(rest.data(), texels, pitch, ramps[U].At(steps), ramps[V].At(steps), TintAt(ramps, steps));
    std::copy_n(rest.begin(), length - x, target + x);
}

template <Tint TINT>
void PaintAnySpan(uint32_t* target, int length, const Bitmap& texture, const Ramps& ramps) {
    (ramps[V].step == 0 ? PaintSpan<TINT, true> : PaintSpan<TINT, false>)(target, length, texture, ramps);
}

/// The first pixel whose centre lies at or after `coordinate`, so that triangles sharing an edge share no pixel.
int FirstPixel(float coordinate, float low, float high) {
    return static_cast<int>(std::ceil(std::clamp(coordinate, low, high) - 0.5f));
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
        }
    }

    /// Both ends are held within the corners' values, so that rounding in a sliver never reads outside the texture.
    Ramps Along(Vec2 start, int length) const {
        Ramps ramps;
        const auto steps = static_cast<float>(length - 1);
        const float perStep = FIXED_ONE / std::max(steps, 1.0f);
        for (int i = 0; i < ATTRIBUTE_COUNT; ++i) {
            if (low[i] == high[i]) {
                ramps[i] = {static_cast<uint32_t>(low[i] * FIXED_ONE), 0};
                continue;
            }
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
};

auto SpanPainterFor(const ScreenVertex* corners) {
    if (corners[0].color != corners[1].color || corners[0].color != corners[2].color) return PaintAnySpan<Tint::Graded>;
    return corners[0].color == PackedColor{255, 255, 255, 255} ? PaintAnySpan<Tint::Plain> : PaintAnySpan<Tint::Even>;
}

void PaintTriangle(const ScreenVertex* corners, const Bitmap& texture, const Rect& clip, Bitmap& target) {
    Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
    const float area = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
    if (!std::isfinite(area) || std::abs(area) < 1e-4f) return;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);

    const Planes planes(corners, texture, area);
    const auto paintSpan = SpanPainterFor(corners);
    const int endRow = FirstPixel(bottom.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(top.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longEdge = EdgeAt(top, bottom, y);
        const float shortEdge = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        if (std::isnan(longEdge + shortEdge)) continue;
        const int first = FirstPixel(std::min(longEdge, shortEdge), clip.min.x, clip.max.x);
        const int length = FirstPixel(std::max(longEdge, shortEdge), clip.min.x, clip.max.x) - first;
        if (length <= 0) continue;
        paintSpan(target.Row(row) + first, length, texture,
                  planes.Along({static_cast<float>(first) + 0.5f, y}, length));
    }
}

}  // namespace

void Rasterise(const BatchList& frame, Bitmap& target) {
    if (target.width != frame.Width() || target.height != frame.Height())
        target = Bitmap(frame.Width(), frame.Height());
    std::memset(target.pixels.data(), 0, target.pixels.size() * sizeof(uint32_t));
    for (const Batch& batch : frame.Batches()) {
        for (size_t i = 0; i < batch.count; i += 3) {
            PaintTriangle(&frame.Vertices()[batch.first + i], batch.page->bitmap, batch.clip, target);
        }
    }
}
