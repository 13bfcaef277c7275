#include "platform/drawing/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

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
/// Past this, a number no longer fits in 16.16 fixed point.
constexpr float FIXED_LIMIT = 0x1p31f;

// Eight pixels are worked on at once: in one register where the processor has 256-bit vectors, and in two elsewhere.
constexpr int GROUP = 8;
constexpr int GROUP_BYTES = GROUP * sizeof(uint32_t);
using Words = uint32_t __attribute__((vector_size(GROUP_BYTES)));
using Lanes = uint16_t __attribute__((vector_size(GROUP_BYTES)));
using SignedLanes = int16_t __attribute__((vector_size(GROUP_BYTES)));
/// The pixels two by two.
using Pairs = uint64_t __attribute__((vector_size(GROUP_BYTES)));

constexpr Words FIRST_STEPS{0, 1, 2, 3, 4, 5, 6, 7};

// The span painters are built twice, for processors with 256-bit vectors and for any. The helpers are built into each,
// in its own instructions, and so never pass vectors between functions, whose way of passing wide ones differs between
// the two. So no lambda in them may take or give a vector either.
#if defined(__x86_64__)
#define FOR_WIDE_VECTORS [[gnu::target("avx2")]]
#else
#define FOR_WIDE_VECTORS
#endif
#define BUILT_IN [[gnu::always_inline]] inline
/// Which of the two a helper is built into: the painters for 256-bit vectors, or those for any processor.
enum class Width { Any, Wide };
#pragma GCC diagnostic ignored "-Wpsabi"

/// The same bits as another type, built in like the helpers below, which `std::bit_cast` need not be.
template <class To, class From>
BUILT_IN To BitCast(From from) {
    return __builtin_bit_cast(To, from);
}

/// A group of pixels with 16 bits to each channel.
struct Channels {
    Lanes blueRed;
    Lanes greenAlpha;
};

BUILT_IN Channels Split(Words pixels) {
    return {BitCast<Lanes>(pixels) & 255, BitCast<Lanes>(pixels) >> 8};
}
BUILT_IN Lanes Paired(Words low, Words high) {
    return BitCast<Lanes>(low | high << 16);
}
BUILT_IN Lanes Doubled(Words value) {
    return Paired(value, value);
}
template <Width WIDTH>
BUILT_IN bool IsZero(Words words) {
#if defined(__x86_64__) && !defined(__clang__)
    // One instruction tests a whole register. It is written out because the compiler offers it only to functions built
    // for 256-bit vectors, and a helper is built into those only once it has been built on its own. Clang holds the
    // register to the processor that the whole file is built for, and so folds as elsewhere.
    if constexpr (WIDTH == Width::Wide) {
        bool isZero;
        asm("vptest %1, %1" : "=@ccz"(isZero) : "x"(words));
        return isZero;
    }
#endif
    // Folded in half first, which takes fewer instructions than to gather all four pairs.
    using HalfOfPairs = uint64_t __attribute__((vector_size(GROUP_BYTES / 2)));
    const auto pairs = BitCast<Pairs>(words);
    const HalfOfPairs folded =
        __builtin_shufflevector(pairs, pairs, 0, 1) | __builtin_shufflevector(pairs, pairs, 2, 3);
    return (folded[0] | folded[1]) == 0;
}
BUILT_IN Lanes Mix(Lanes a, Lanes b, Lanes weight) {
    return ((a << 8) + (b - a) * weight) >> 8;
}

BUILT_IN Channels Mix(Channels a, Channels b, Lanes weight) {
    return {Mix(a.blueRed, b.blueRed, weight), Mix(a.greenAlpha, b.greenAlpha, weight)};
}

BUILT_IN Lanes Saturated(Lanes lanes) {
    auto value = BitCast<SignedLanes>(lanes);
    return BitCast<Lanes>(value < 255 ? value : 255);
}

BUILT_IN Words Blend(Channels source, Words target) {
    Lanes kept = 256 - Doubled(BitCast<Words>(source.greenAlpha) >> 16);
    Channels under = Split(target);
    return BitCast<Words>(Saturated(source.blueRed + (under.blueRed * kept >> 8)) |
                          Saturated(source.greenAlpha + (under.greenAlpha * kept >> 8)) << 8);
}

/// A group's texels and their right-hand neighbours.
struct TexelRow {
    Words left;
    Words right;
};

BUILT_IN Words Load(const uint32_t* pixels) {
    Words words;
    std::memcpy(&words, pixels, sizeof words);
    return words;
}

BUILT_IN TexelRow Fetch(const uint32_t* texels, Words at) {
    auto two = [&](int lane) {
        uint64_t both;
        std::memcpy(&both, texels + at[lane], sizeof both);
        return both;
    };
    auto first = BitCast<Words>(Pairs{two(0), two(1), two(2), two(3)});
    auto second = BitCast<Words>(Pairs{two(4), two(5), two(6), two(7)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6, 8, 10, 12, 14),
            __builtin_shufflevector(first, second, 1, 3, 5, 7, 9, 11, 13, 15)};
}

/// A group's texels, `offsets` from the start of a window of two groups' worth, and their right-hand neighbours: two
/// loads and a permutation, where fetching each would take eight.
BUILT_IN TexelRow Permute(const uint32_t* window, Words offsets) {
#if defined(__clang__)
    // Clang permutes generic vectors only in an order fixed when it builds, and so reads lane by lane.
    TexelRow row{};
    for (int lane = 0; lane < GROUP; ++lane) {
        row.left[lane] = window[offsets[lane]];
        row.right[lane] = window[offsets[lane] + 1];
    }
    return row;
#else
    const Words low = Load(window), high = Load(window + GROUP);
    return {__builtin_shuffle(low, high, offsets), __builtin_shuffle(low, high, offsets + 1)};
#endif
}

/// What varies across a triangle: the place in the texture in texels, and the tint from 0 to 256.
enum Attribute { U, V, BLUE, RED, GREEN, ALPHA, ATTRIBUTE_COUNT };

/// How a triangle's tint changes its texels. Most of a frame is drawn plain, which saves the multiplying.
enum class Tint { Plain, Even, Graded };

/// An attribute along a row of pixels, in 16.16 fixed point.
struct Ramp {
    BUILT_IN Words At(Words steps) const { return start + steps * step; }
    uint32_t At(uint32_t steps) const { return start + steps * step; }

    uint32_t start;
    uint32_t step;
};
using Ramps = std::array<Ramp, ATTRIBUTE_COUNT>;
/// The ramp of a tint's alpha that lets all through.
constexpr uint32_t OPAQUE_TINT = 256 << 16;

BUILT_IN Channels TintAt(const Ramps& ramps, Words steps) {
    return {Paired(ramps[BLUE].At(steps) >> 16, ramps[RED].At(steps) >> 16),
            Paired(ramps[GREEN].At(steps) >> 16, ramps[ALPHA].At(steps) >> 16)};
}

/// The texels of a picture, in the rows of its atlas page.
struct Texels {
    explicit Texels(const Bitmap& texture)
        : first(texture.pixels.data()),
          pitch(static_cast<uint32_t>(texture.width)),
          windows(static_cast<int64_t>(texture.pixels.size()) - texture.width - 2 * GROUP + 1) {}

    const uint32_t* first;
    uint32_t pitch;
    /// How many places a window of two groups can start at, in a row and the next.
    int64_t windows;
};

/// Paints a group at `target`, over the pixels at `below`. `IS_EVEN` says that the group's texels move along at an even
/// pace, as in every group of an upright span: then its ends tell whether all lie side by side.
template <Tint TINT, Width WIDTH, bool IS_UPRIGHT, bool IS_EVEN>
BUILT_IN void PaintGroup(uint32_t* target, const uint32_t* below, const Texels& texture, Words u, Words v,
                         Channels tint, bool isOpaqueTint) {
    const uint32_t* texels = texture.first;
    const uint32_t pitch = texture.pitch;
    Words at = (v >> 16) * pitch + (u >> 16);
    TexelRow upper, lower;
    // An upright picture at about the size it was rasterised for, as most are, has its texels side by side, or near.
    if (IS_EVEN ? at[GROUP - 1] - at[0] == GROUP - 1 : IsZero<WIDTH>(at - at[0] - FIRST_STEPS)) {
        const uint32_t* first = texels + at[0];
        upper = {Load(first), Load(first + 1)};
        lower = {Load(first + pitch), Load(first + pitch + 1)};
    } else if (const uint32_t start = std::min(at[0], at[GROUP - 1]);
               // Along an upright span the texels only ever move one way, so that the ends tell how far apart all are.
               IS_UPRIGHT && std::abs(static_cast<int>(at[GROUP - 1] - at[0])) < 2 * GROUP - 1 &&
               start < texture.windows) {
        upper = Permute(texels + start, at - start);
        lower = Permute(texels + start + pitch, at - start);
    } else {
        upper = Fetch(texels, at);
        lower = Fetch(texels + pitch, at);
    }
    Channels color = Split(upper.left);
    if (IsZero<WIDTH>((upper.left ^ upper.right) | (upper.left ^ lower.left) | (upper.left ^ lower.right))) {
        if (IsZero<WIDTH>(upper.left)) return;
        if (TINT == Tint::Plain && IsZero<WIDTH>(~upper.left & OPAQUE)) {
            std::memcpy(target, &upper.left, sizeof(Words));
            return;
        }
    } else {
        Lanes across = Doubled(u >> 8 & 255);
        color = Mix(Mix(color, Split(upper.right), across), Mix(Split(lower.left), Split(lower.right), across),
                    Doubled(v >> 8 & 255));
    }
    if (TINT != Tint::Plain) color = {color.blueRed * tint.blueRed >> 8, color.greenAlpha * tint.greenAlpha >> 8};
    // Opaque texels under an opaque tint hide what is below, which then need not be read.
    if (isOpaqueTint && IsZero<WIDTH>(~(upper.left & upper.right & lower.left & lower.right) & OPAQUE)) {
        const Words pixels = BitCast<Words>(color.blueRed | color.greenAlpha << 8);
        std::memcpy(target, &pixels, sizeof pixels);
        return;
    }
    const Words pixels = Blend(color, Load(below));
    std::memcpy(target, &pixels, sizeof pixels);
}

/// Paints the pixels from `from` to before `to` of a span, which begins at `target` and holds a group at least. An
/// upright span stays in one row of the texture, which spares its loop half of the addressing.
template <Tint TINT, Width WIDTH, bool IS_UPRIGHT>
BUILT_IN void PaintSpan(uint32_t* target, int from, int to, const Bitmap& texture, const Ramps ramps) {
    const Texels texels(texture);
    const bool isOpaqueTint = TINT == Tint::Plain || (ramps[ALPHA].start == OPAQUE_TINT && ramps[ALPHA].step == 0);
    // The last group ends with the span, over the pixels as they were before the one next to it was laid.
    const int last = to - GROUP;
    const Words underLast = Load(target + last);
    Words steps = FIRST_STEPS + static_cast<uint32_t>(from);
    Words u = ramps[U].At(steps);
    Words v = ramps[V].At(steps);
    Channels tint = TintAt(ramps, steps);
    for (int x = from; x < last; x += GROUP) {
        if (TINT == Tint::Graded) tint = TintAt(ramps, steps);
        PaintGroup<TINT, WIDTH, IS_UPRIGHT, IS_UPRIGHT>(target + x, target + x, texels, u, v, tint, isOpaqueTint);
        steps += GROUP;
        u += GROUP * ramps[U].step;
        if (!IS_UPRIGHT) v += GROUP * ramps[V].step;
    }
    steps = FIRST_STEPS + static_cast<uint32_t>(last);
    PaintGroup<TINT, WIDTH, IS_UPRIGHT, IS_UPRIGHT>(target + last, reinterpret_cast<const uint32_t*>(&underLast),
                                                    texels, ramps[U].At(steps), ramps[V].At(steps),
                                                    TintAt(ramps, steps), isOpaqueTint);
}

/// Paints the pixels from `from` to before `to` of a span too short for a group, as lanes of the group that begins at
/// `window` and holds them. Its other lanes read the texels of the span's nearer end, and keep the pixels there.
template <Tint TINT, Width WIDTH, bool IS_UPRIGHT>
BUILT_IN void PaintShortSpan(uint32_t* target, int from, int to, int window, const Bitmap& texture,
                             const Ramps& ramps) {
    using Places = int32_t __attribute__((vector_size(GROUP_BYTES)));
    const Places places = BitCast<Places>(FIRST_STEPS) + window;
    const Places first = Places{} + from, last = Places{} + (to - 1);
    const auto steps = BitCast<Words>(places < first ? first : (last < places ? last : places));
    const Words inSpan = BitCast<Words>((places >= first) & (places <= last));
    const bool isOpaqueTint = TINT == Tint::Plain || (ramps[ALPHA].start == OPAQUE_TINT && ramps[ALPHA].step == 0);
    const Words below = Load(target + window);
    Words painted = below;
    PaintGroup<TINT, WIDTH, IS_UPRIGHT, false>(
        reinterpret_cast<uint32_t*>(&painted), reinterpret_cast<const uint32_t*>(&below), Texels(texture),
        ramps[U].At(steps), ramps[V].At(steps), TintAt(ramps, steps), isOpaqueTint);
    const Words pixels = (painted & inSpan) | (below & ~inSpan);
    std::memcpy(target + window, &pixels, sizeof pixels);
}

/// The two channels of a pixel that a 32-bit word holds 16 bits apart: blue and red, or green and alpha.
constexpr uint32_t PAIRED_CHANNELS = 0x00ff00ff;

/// Paints the pixels from `from` to before `to` of a span too short for a group, one by one, to the same bits as a
/// group's lanes: two channels to a word, where nothing carries from one into the other.
template <Tint TINT>
BUILT_IN void PaintFewPixels(uint32_t* target, int from, int to, const Bitmap& texture, const Ramps& ramps) {
    const auto mix = [](uint32_t a, uint32_t b, uint32_t weight) {
        return (a * (256 - weight) + b * weight) >> 8 & PAIRED_CHANNELS;
    };
    const auto tinted = [](uint32_t pair, uint32_t low, uint32_t high) {
        return ((pair & 255) * low & 0xffff) >> 8 | (((pair >> 16) * high & 0xffff) >> 8) << 16;
    };
    const auto saturated = [](uint32_t pair) {
        const uint32_t over = pair & 0x01000100;
        return (pair | (over - (over >> 8))) & PAIRED_CHANNELS;
    };
    const Texels texels(texture);
    for (int x = from; x < to; ++x) {
        const auto steps = static_cast<uint32_t>(x);
        const uint32_t u = ramps[U].At(steps), v = ramps[V].At(steps);
        const uint32_t* upper = texels.first + (v >> 16) * texels.pitch + (u >> 16);
        const uint32_t* lower = upper + texels.pitch;
        if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0) continue;
        const uint32_t across = u >> 8 & 255, down = v >> 8 & 255;
        const auto filtered = [&](int shift) {
            const auto pair = [&](uint32_t texel) { return texel >> shift & PAIRED_CHANNELS; };
            return mix(mix(pair(upper[0]), pair(upper[1]), across), mix(pair(lower[0]), pair(lower[1]), across), down);
        };
        uint32_t blueRed = filtered(0), greenAlpha = filtered(8);
        if (TINT != Tint::Plain) {
            const auto tintOf = [&](Attribute channel) { return ramps[channel].At(steps) >> 16 & 0xffff; };
            blueRed = tinted(blueRed, tintOf(BLUE), tintOf(RED));
            greenAlpha = tinted(greenAlpha, tintOf(GREEN), tintOf(ALPHA));
        }
        const uint32_t kept = 256 - (greenAlpha >> 16), under = target[x];
        blueRed = saturated(blueRed + ((under & PAIRED_CHANNELS) * kept >> 8 & PAIRED_CHANNELS));
        greenAlpha = saturated(greenAlpha + ((under >> 8 & PAIRED_CHANNELS) * kept >> 8 & PAIRED_CHANNELS));
        target[x] = blueRed | greenAlpha << 8;
    }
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

/// Whether a span reads no more texels than it has pixels, as under a picture stretched to twice its size or more:
/// only such a span is looked at for one colour. It reads two rows, and two columns more than it crosses.
BUILT_IN bool IsStretched(int from, int to, const Ramps& ramps) {
    const int64_t step = std::abs(static_cast<int64_t>(static_cast<int32_t>(ramps[U].step)));
    const int64_t crossed = step * (to - from - 1) >> 16;
    return 2 * (crossed + 2) <= to - from;
}

/// The one colour that a span reads, if all the texels under it are alike, as under a stretched plain shape.
std::optional<uint32_t> SolidTexel(int from, int to, const Bitmap& texture, const Ramps& ramps) {
    auto range = [&](const Ramp& ramp) {
        const uint32_t first = ramp.At(static_cast<uint32_t>(from));
        const uint32_t last = ramp.At(static_cast<uint32_t>(to - 1));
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
BUILT_IN void PaintSolidSpan(uint32_t* target, int from, int to, uint32_t texel, const Ramps& ramps) {
    if (texel == 0) return;
    Channels color = Split(Words{} + texel);
    if (TINT != Tint::Plain) {
        const Channels tint = TintAt(ramps, FIRST_STEPS);
        color = {color.blueRed * tint.blueRed >> 8, color.greenAlpha * tint.greenAlpha >> 8};
    }
    // The last group ends with the span, as a span's painted by groups does.
    const int last = to - GROUP;
    const Words lastPixels = Blend(color, Load(target + last));
    for (int x = from; x < last; x += GROUP) {
        const Words pixels = Blend(color, Load(target + x));
        std::memcpy(target + x, &pixels, sizeof pixels);
    }
    std::memcpy(target + last, &lastPixels, sizeof lastPixels);
}

/// The longest span that is painted a pixel at a time, as most of a sliver's are: a longer one that is still too short
/// for a group takes less time as one.
constexpr int LONGEST_FEW = 1;

template <Tint TINT, Width WIDTH>
BUILT_IN void PaintAnySpan(uint32_t* target, int from, int to, int lastGroup, const AtlasPage& page,
                           const Ramps& ramps) {
    if (TINT != Tint::Graded && to - from >= SHORTEST_SOLID && IsStretched(from, to, ramps)) {
        if (const auto texel = SolidTexel(from, to, page.bitmap, ramps)) {
            return PaintSolidSpan<TINT>(target, from, to, *texel, ramps);
        }
    }
    const bool isUpright = ramps[V].step == 0;
    if (isUpright && to - from >= SHORTEST_TRIMMED && !TrimToInk(from, to, page, ramps)) return;
    if (to - from < GROUP) {
        if (const int window = std::min(from, lastGroup); to - from > LONGEST_FEW && window + GROUP >= to) {
            return isUpright ? PaintShortSpan<TINT, WIDTH, true>(target, from, to, window, page.bitmap, ramps)
                             : PaintShortSpan<TINT, WIDTH, false>(target, from, to, window, page.bitmap, ramps);
        }
        return PaintFewPixels<TINT>(target, from, to, page.bitmap, ramps);
    }
    isUpright ? PaintSpan<TINT, WIDTH, true>(target, from, to, page.bitmap, ramps)
              : PaintSpan<TINT, WIDTH, false>(target, from, to, page.bitmap, ramps);
}

/// The first pixel whose centre lies at or after `coordinate`, so that triangles sharing an edge share no pixel.
int FirstPixel(float coordinate, float low, float high) {
    // The same as rounding up, which without the instruction for it takes several times as long.
    const float at = std::clamp(coordinate, low, high) - 0.5f;
    const auto whole = static_cast<int>(at);
    return whole + (at > static_cast<float>(whole));
}

/// The first pixels at or after two coordinates, as `FirstPixel` finds them, found side by side in one register.
Columns FirstPixels(float from, float to, float low, float high) {
    using Coordinates = float __attribute__((vector_size(4 * sizeof(float))));
    using Wholes = int32_t __attribute__((vector_size(4 * sizeof(float))));
    const Coordinates lows = Coordinates{} + low, highs = Coordinates{} + high;
    Coordinates at = {from, to};
    at = at < lows ? lows : at;
    at = (highs < at ? highs : at) - 0.5f;
    const Wholes whole = __builtin_convertvector(at, Wholes);
    const Wholes first = whole - (at > __builtin_convertvector(whole, Coordinates));
    return {first[0], first[1]};
}

/// A side of a triangle, from its upper corner down, as the place across at any height. Two triangles that share it
/// find it at the same places, since both work it out from the same two corners.
class Edge {
public:
    Edge() = default;
    Edge(Vec2 from, Vec2 to) : from(from), slope((to.x - from.x) / (to.y - from.y)) {}

    float At(float y) const { return from.x + slope * (y - from.y); }

private:
    Vec2 from;
    float slope = 0;
};

float AreaOf(const ScreenVertex* corners) {
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

/// The attributes of a triangle as planes over the screen, worked on four at a time.
class Planes {
public:
    /// Of a triangle, or of a quad's two, the second of which is then its corners' last.
    Planes(const ScreenVertex* corners, bool isQuad, const Bitmap& texture) : origin(corners[0].position) {
        const Vec2 ab = corners[1].position - origin;
        const Vec2 ac = corners[2].position - origin;
        const float perArea = 1 / AreaOf(corners);
        const Quarters a = Of(corners[0], texture), b = Of(corners[1], texture), c = Of(corners[2], texture);
        const Quarters d = isQuad ? Of(corners[5], texture) : c;
        for (size_t quarter = 0; quarter < QUARTERS; ++quarter) {
            quarters[quarter] = Lanes(a[quarter], b[quarter], c[quarter], d[quarter], ab, ac, perArea);
        }
    }

    /// Both ends are held within the corners' values, so that rounding in a sliver never reads outside the texture.
    /// Inside the triangle an attribute steps by its slope across; only a span whose end would overshoot, as at the
    /// tip of a sliver, is spread afresh between its held ends.
    void Along(Vec2 start, int length, Ramps& ramps) const {
        const Vec2 offset = start - origin;
        const auto steps = static_cast<float>(length - 1);
        static_assert(sizeof(Ramp) == 2 * sizeof(uint32_t));
        for (size_t quarter = 0; quarter < QUARTERS; ++quarter) {
            const size_t first = quarter * QUARTER, count = std::min(QUARTER, ATTRIBUTE_COUNT - first);
            quarters[quarter].Along(offset, steps, &ramps[first], count);
        }
    }

private:
    static constexpr size_t QUARTER = 4, QUARTERS = (ATTRIBUTE_COUNT + QUARTER - 1) / QUARTER;
    using Floats = float __attribute__((vector_size(QUARTER * sizeof(float))));
    using Fixed = uint32_t __attribute__((vector_size(QUARTER * sizeof(float))));
    using Masks = int32_t __attribute__((vector_size(QUARTER * sizeof(float))));
    /// All the attributes, in their order, and a lane or two to spare.
    using Quarters = std::array<Floats, QUARTERS>;

    /// Four attributes' planes.
    class Lanes {
    public:
        Lanes() = default;
        /// From their values at the corners.
        BUILT_IN Lanes(Floats a, Floats b, Floats c, Floats d, Vec2 ab, Vec2 ac, float perArea)
            : base(a), low(Least(Least(Least(a, b), c), d)), high(Most(Most(Most(a, b), c), d)) {
            // The fourth corner of a quad lies on the plane of the first three, and an attribute that is the same at
            // these is the same all over: it has no slope.
            const Masks flat = Least(Least(a, b), c) == Most(Most(a, b), c);
            perX = flat ? Floats{} : ((b - a) * ac.y - (c - a) * ab.y) * perArea;
            perY = flat ? Floats{} : ((c - a) * ab.x - (b - a) * ac.x) * perArea;
            // So steep a slope is only ever met on a span of one pixel, which takes no step.
            const Floats fixedSlope = perX * FIXED_ONE;
            const Floats size = fixedSlope < 0 ? -fixedSlope : fixedSlope;
            fixedPerX = size < FIXED_LIMIT ? BitCast<Fixed>(__builtin_convertvector(fixedSlope, Masks)) : 0;
            isFlat = IsAll(flat);
        }

        /// The ramps of the first `count` of them.
        BUILT_IN void Along(Vec2 offset, float steps, Ramp* ramps, size_t count) const {
            // As all four of a tint that is the same all over are.
            if (isFlat)
                return Write(BitCast<Fixed>(__builtin_convertvector(base * FIXED_ONE, Masks)), Fixed{}, ramps, count);
            const Floats exact = base + perX * offset.x + perY * offset.y;
            const Floats end = exact + perX * steps;
            const Floats first = Held(exact), last = Held(end);
            Fixed starts = BitCast<Fixed>(__builtin_convertvector(first * FIXED_ONE, Masks));
            Fixed slopes = fixedPerX;
            if (const Masks isExact = (first == exact) & (last == end); !IsAll(isExact)) {
                const Floats spread = (last - first) * FIXED_ONE / std::max(steps, 1.0f);
                slopes = isExact ? slopes : BitCast<Fixed>(__builtin_convertvector(spread, Masks));
                // An attribute that is not a number, as in a broken triangle, starts at nought, inside the texture.
                for (size_t lane = 0; lane < QUARTER; ++lane) {
                    if (std::isnan(first[lane])) starts[lane] = 0;
                }
            }
            Write(starts, slopes, ramps, count);
        }

    private:
        BUILT_IN static void Write(Fixed starts, Fixed slopes, Ramp* ramps, size_t count) {
            const Fixed upper = __builtin_shufflevector(starts, slopes, 0, 4, 1, 5);
            const Fixed lower = __builtin_shufflevector(starts, slopes, 2, 6, 3, 7);
            std::memcpy(ramps, &upper, std::min<size_t>(count, 2) * sizeof(Ramp));
            if (count > 2) std::memcpy(ramps + 2, &lower, (count - 2) * sizeof(Ramp));
        }

        // As `std::min`, `std::max` and `std::clamp` choose.
        BUILT_IN static Floats Least(Floats a, Floats b) { return b < a ? b : a; }
        BUILT_IN static Floats Most(Floats a, Floats b) { return a < b ? b : a; }
        BUILT_IN Floats Held(Floats value) const { return Least(Most(value, low), high); }

        BUILT_IN static bool IsAll(Masks masks) {
            // Folded in half in its register: to take the halves from memory would wait for it to be written.
            using Halves = uint64_t __attribute__((vector_size(sizeof(Masks))));
            const auto halves = BitCast<Halves>(masks);
            return (halves & __builtin_shufflevector(halves, halves, 1, 0))[0] == ~uint64_t{0};
        }

        Floats base, low, high, perX, perY;
        Fixed fixedPerX;
        /// Whether all four are the same all over.
        bool isFlat;
    };

    static Quarters Of(const ScreenVertex& vertex, const Bitmap& texture) {
        auto texel = [](float share, int size) { return share * static_cast<float>(size) - 0.5f; };
        auto level = [](uint8_t channel) { return static_cast<float>(channel + (channel >> 7)); };
        auto [red, green, blue, alpha] = vertex.color;
        static_assert(U == 0 && V == 1 && BLUE == 2 && RED == 3 && GREEN == 4 && ALPHA == 5);
        return {Floats{texel(vertex.uv.x, texture.width), texel(vertex.uv.y, texture.height), level(blue), level(red)},
                Floats{level(green), level(alpha)}};
    }

    Vec2 origin;
    std::array<Lanes, QUARTERS> quarters;
};

/// Paints the pixels from `from` to before `to` of the row that `target` is in, counted from `target`. A group that
/// begins at `lastGroup` or before lies within the row.
using SpanPainter = void (*)(uint32_t* target, int from, int to, int lastGroup, const AtlasPage& page,
                             const Ramps& ramps);

template <Tint TINT>
FOR_WIDE_VECTORS void PaintWideSpan(uint32_t* target, int from, int to, int lastGroup, const AtlasPage& page,
                                    const Ramps& ramps) {
    PaintAnySpan<TINT, Width::Wide>(target, from, to, lastGroup, page, ramps);
}

template <Tint TINT>
void PaintNarrowSpan(uint32_t* target, int from, int to, int lastGroup, const AtlasPage& page, const Ramps& ramps) {
    PaintAnySpan<TINT, Width::Any>(target, from, to, lastGroup, page, ramps);
}

SpanPainter SpanPainterFor(const ScreenVertex* corners, bool isWide) {
    const Tint tint = corners[0].color != corners[1].color || corners[0].color != corners[2].color ? Tint::Graded
                      : corners[0].color == PackedColor{255, 255, 255, 255}                        ? Tint::Plain
                                                                                                   : Tint::Even;
    constexpr std::array<SpanPainter, 3> WIDE{PaintWideSpan<Tint::Plain>, PaintWideSpan<Tint::Even>,
                                              PaintWideSpan<Tint::Graded>};
    constexpr std::array<SpanPainter, 3> NARROW{PaintNarrowSpan<Tint::Plain>, PaintNarrowSpan<Tint::Even>,
                                                PaintNarrowSpan<Tint::Graded>};
    return (isWide ? WIDE : NARROW)[static_cast<size_t>(tint)];
}

/// The pixels of each row whose centres lie inside a triangle and its clip.
class TriangleRows {
public:
    TriangleRows() = default;
    TriangleRows(const ScreenVertex* corners, const Rect& clip) : clip(clip) {
        Vec2 top = corners[0].position, middle = corners[1].position, bottom = corners[2].position;
        const float size = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
        if (!std::isfinite(size) || std::abs(size) < 1e-4f) return;
        // Many slivers of ground lie between two columns of pixel centres all along. A little more than their breadth
        // is looked at, so that rounding along their sides could not bring one in.
        constexpr float MARGIN = 1.0f / 256;
        const auto [left, right] = std::minmax({top.x, middle.x, bottom.x});
        if (FirstPixel(left - MARGIN, clip.min.x, clip.max.x) >= FirstPixel(right + MARGIN, clip.min.x, clip.max.x)) {
            return;
        }
        if (middle.y < top.y) std::swap(top, middle);
        if (bottom.y < middle.y) std::swap(middle, bottom);
        if (middle.y < top.y) std::swap(top, middle);
        middleHeight = middle.y;
        longSide = {top, bottom};
        upperSide = {top, middle};
        lowerSide = {middle, bottom};
        begin = FirstPixel(top.y, clip.min.y, clip.max.y);
        end = FirstPixel(bottom.y, clip.min.y, clip.max.y);
    }

    /// The pixels of a row, none outside the rows from `begin` to before `end`.
    Columns At(int row) const {
        if (row < begin || row >= end) return {};
        const float y = static_cast<float>(row) + 0.5f;
        const float longEdge = longSide.At(y);
        const float shortEdge = y < middleHeight ? upperSide.At(y) : lowerSide.At(y);
        if (std::isnan(longEdge + shortEdge)) return {};
        return FirstPixels(std::min(longEdge, shortEdge), std::max(longEdge, shortEdge), clip.min.x, clip.max.x);
    }

    /// A triangle too thin to hold a pixel has no rows, which the bounds of any loop over rows can take as they are.
    int begin = std::numeric_limits<int>::max();
    int end = std::numeric_limits<int>::min();

private:
    Rect clip;
    float middleHeight = 0;
    Edge longSide, upperSide, lowerSide;
};

/// Whether the triangle there and the next make a quad across the edge they share, and are tinted alike: then the
/// attributes of the first hold all over. So they do where the two make a parallelogram on the screen and on the
/// texture alike, as the halves of a sprite do, and where the fourth corner's place in the texture is where the first
/// triangle's plane puts it, as under ground, whose picture is laid evenly over all of its pieces.
bool IsQuad(const ScreenVertex* corners, const Bitmap& texture) {
    // Further than this from where the first triangle puts it, in pixels or texels, the fourth corner is another's.
    constexpr float MOST_DRIFT = 1.0f / 64;
    // Further than this in texels, a fourth corner off the parallelogram is another's. It is less than half a step of
    // the filtering weights, which come in 256ths.
    constexpr float MOST_PLANE_DRIFT = 1.0f / 512;
    const ScreenVertex* next = corners + 3;
    auto isSame = [](const ScreenVertex& a, const ScreenVertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    if (!isSame(next[0], corners[0]) || !isSame(next[1], corners[2])) return false;
    if (next[2].color != corners[0].color || corners[1].color != corners[0].color) return false;
    const Vec2 texels{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    const Vec2 place = corners[0].position + corners[2].position - corners[1].position - next[2].position;
    const Vec2 texel = (corners[0].uv + corners[2].uv - corners[1].uv - next[2].uv) * texels;
    if (std::max({std::abs(place.x), std::abs(place.y), std::abs(texel.x), std::abs(texel.y)}) <= MOST_DRIFT) {
        return true;
    }
    if (corners[2].color != corners[0].color) return false;
    const Vec2 a = corners[0].position, ab = corners[1].position - a, ac = corners[2].position - a;
    const Vec2 ad = next[2].position - a;
    const float area = Cross(ab, ac);
    if (!(std::abs(area) >= 1)) return false;
    // The fourth corner as a sum of the first's sides.
    const float alongB = Cross(ad, ac) / area, alongC = Cross(ab, ad) / area;
    const Vec2 uv = corners[0].uv + (corners[1].uv - corners[0].uv) * alongB + (corners[2].uv - corners[0].uv) * alongC;
    const Vec2 drift = (uv - next[2].uv) * texels;
    return std::max(std::abs(drift.x), std::abs(drift.y)) <= MOST_PLANE_DRIFT;
}

/// Whether a quad's sides run along the rows and columns, as those of a sprite that is not turned do.
bool IsUpright(const ScreenVertex* corners) {
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[5].position;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

/// Calls `visit(row, first, end, y)` for each row of pixels whose centres lie inside a triangle, or the two of a quad,
/// and the clip. Where both halves of a quad have pixels in a row they meet, and are visited as one run.
template <class Visit>
void ForEachRow(const ScreenVertex* corners, bool isQuad, const Rect& clip, const Visit& visit) {
    // Every row of an upright quad has the same pixels: those between its sides, which its diagonal parts.
    if (isQuad && IsUpright(corners)) {
        const Rect bounds = Rect::Enclosing(std::array{corners[0].position, corners[2].position});
        const float size = bounds.Size().x * bounds.Size().y;
        if (!std::isfinite(size) || size < 1e-4f) return;
        const int first = FirstPixel(bounds.min.x, clip.min.x, clip.max.x);
        const int end = FirstPixel(bounds.max.x, clip.min.x, clip.max.x);
        if (first >= end) return;
        const int endRow = FirstPixel(bounds.max.y, clip.min.y, clip.max.y);
        for (int row = FirstPixel(bounds.min.y, clip.min.y, clip.max.y); row < endRow; ++row) {
            visit(row, first, end, static_cast<float>(row) + 0.5f);
        }
        return;
    }
    const TriangleRows one(corners, clip);
    const TriangleRows other = isQuad ? TriangleRows(corners + 3, clip) : TriangleRows();
    const int end = std::max(one.end, other.end);
    for (int row = std::min(one.begin, other.begin); row < end; ++row) {
        Columns run = one.At(row), rest = other.At(row);
        if (run.begin >= run.end) std::swap(run, rest);
        if (rest.begin < rest.end && rest.begin == run.end) {
            run.end = std::exchange(rest, {}).end;
        } else if (rest.begin < rest.end && rest.end == run.begin) {
            run.begin = std::exchange(rest, {}).begin;
        }
        const float y = static_cast<float>(row) + 0.5f;
        if (run.begin < run.end) visit(row, run.begin, run.end, y);
        if (rest.begin < rest.end) visit(row, rest.begin, rest.end, y);
    }
}

}  // namespace

/// What opaque triangles cover of each row, so that what lies behind them need not be painted there.
class Rasteriser::Cover {
public:
    /// From the triangles from `first` on that leave nothing of what is behind them to be seen. Those that open the
    /// frame are left out, since there is nothing behind them: a sky would join every run into one that hides nothing.
    void Build(const BatchList& frame, size_t first) {
        for (const int row : touchedRows) {
            rows[static_cast<size_t>(row)].clear();
            lastFirsts[static_cast<size_t>(row)] = 0;
        }
        touchedRows.clear();
        rows.resize(static_cast<size_t>(frame.Height()));
        lastFirsts.resize(rows.size());
        size_t opening = first;
        for (const Batch& batch : frame.Batches()) {
            const size_t batchEnd = batch.first + batch.count;
            for (size_t i = std::max(batch.first, first * 3), count = 1; i < batchEnd; i += count * 3) {
                const ScreenVertex* corners = &frame.Vertices()[i];
                const bool isQuad = i + 6 <= batchEnd && IsQuad(corners, batch.page->bitmap);
                count = isQuad ? 2 : 1;
                const auto triangle = static_cast<uint32_t>(i / 3);
                const bool isOpaque = frame.HasOpaquePicture(triangle) &&
                                      (!isQuad || frame.HasOpaquePicture(triangle + 1)) &&
                                      std::all_of(corners, corners + 3,
                                                  [](const ScreenVertex& corner) { return corner.color.alpha == 255; });
                if (!isOpaque) continue;
                if (triangle == opening) {
                    opening += count;
                    continue;
                }
                ForEachRow(corners, isQuad, batch.clip, [&](int row, int begin, int end, float) {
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
        for (const int row : touchedRows) {
            std::vector<Run>& runs = rows[static_cast<size_t>(row)];
            Merge(runs);
            lastFirsts[static_cast<size_t>(row)] = std::ranges::max(runs, {}, &Run::firstTriangle).firstTriangle;
        }
    }

    /// Calls `paint(from, to)` for the runs between `begin` and `end` of a row that no triangle from `front` on covers.
    template <class Paint>
    void ForEachUncovered(int row, int begin, int end, size_t front, const Paint& paint) const {
        // Most rows hold nothing in front of most triangles.
        if (lastFirsts[static_cast<size_t>(row)] < front) return paint(begin, end);
        const std::vector<Run>& runs = rows[static_cast<size_t>(row)];
        // The runs are apart and in order, so those that end before `begin` come first.
        const auto after = std::ranges::partition_point(runs, [&](const Run& run) { return run.end <= begin; });
        for (const Run covered : std::span(after, runs.end())) {
            if (covered.firstTriangle < front) continue;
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
    /// The latest of the first triangles of each row's runs, or 0 for a row without runs.
    std::vector<uint32_t> lastFirsts;
    std::vector<int> touchedRows;
};

namespace {

/// Where and how the triangles of a frame are painted.
struct Painting {
    const BatchList& frame;
    const Rasteriser::Target& target;
    /// Nothing outside this.
    const Area& area;
    /// Nothing that this covers, if it is given.
    const Rasteriser::Cover* cover;
    bool isWide;
};

/// Paints the triangle at that place in the frame, and the next with it if they make a quad.
void PaintTriangle(const Painting& painting, size_t triangle, bool isQuad, const Batch& batch) {
    const auto& [frame, target, area, cover, isWide] = painting;
    const ScreenVertex* corners = &frame.Vertices()[triangle * 3];
    const AtlasPage& page = *batch.page;
    const Planes planes(corners, isQuad, page.bitmap);
    const SpanPainter paintSpan = SpanPainterFor(corners, isWide);
    const size_t front = triangle + (isQuad ? 2 : 1);
    // In a picture narrower than a group, no group fits.
    const int lastGroup = target.width >= GROUP ? target.width - GROUP : std::numeric_limits<int>::min() / 2;
    ForEachRow(corners, isQuad, batch.clip, [&](int row, int first, int end, float y) {
        const std::span<const Columns> band = area.Band(row);
        if (band.empty() || band.front().begin >= end || band.back().end <= first) return;
        // A row that is covered all along needs no ramps.
        Ramps ramps;
        bool hasRamps = false;
        uint32_t* start = target.Row(row) + first;
        const auto paint = [&](int from, int to) {
            if (!std::exchange(hasRamps, true)) planes.Along({static_cast<float>(first) + 0.5f, y}, end - first, ramps);
            paintSpan(start, from - first, to - first, lastGroup - first, page, ramps);
        };
        for (const Columns run : band) {
            const int from = std::max(first, run.begin), to = std::min(end, run.end);
            if (from >= to) continue;
            cover ? cover->ForEachUncovered(row, from, to, front, paint) : paint(from, to);
        }
    });
}

/// Paints the triangles from `first` to before `end`, counted over the whole frame.
void PaintTriangles(const Painting& painting, size_t first, size_t end) {
    const BatchList& frame = painting.frame;
    for (const Batch& batch : frame.Batches()) {
        const size_t from = std::max(batch.first, first * 3), to = std::min(batch.first + batch.count, end * 3);
        for (size_t i = from; i < to; i += 3) {
            const bool isQuad = i + 6 <= to && IsQuad(&frame.Vertices()[i], batch.page->bitmap);
            PaintTriangle(painting, i / 3, isQuad, batch);
            if (isQuad) i += 3;
        }
    }
}

Rasteriser::Target TargetOf(Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.Pitch()};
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

/// Of a value whose bytes come in 32-bit words, taken two at a time.
template <class T>
uint64_t HashOf(const T& value, uint64_t hash = 0) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0);
    std::array<uint64_t, sizeof(T) / sizeof(uint64_t)> words;
    std::memcpy(words.data(), &value, sizeof words);
    for (const uint64_t word : words) hash = Mix(hash, word);
    if constexpr (sizeof(T) % sizeof(uint64_t) != 0) {
        uint32_t last;
        std::memcpy(&last, reinterpret_cast<const uint8_t*>(&value) + sizeof words, sizeof last);
        hash = Mix(hash, last);
    }
    return hash;
}

}  // namespace

Rasteriser::Rasteriser(Vectors vectors)
    : isWide(vectors == Vectors::Widest && HasWideVectors()),
      changes(std::make_unique<Area>()),
      whole(std::make_unique<Area>()),
      cover(std::make_unique<Cover>()) {}

Rasteriser::~Rasteriser() = default;

bool Rasteriser::HasWideVectors() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void Rasteriser::Paint(const BatchList& frame, Bitmap& target) {
    if (target.width != frame.Width() || target.height != frame.Height()) {
        target = Bitmap(frame.Width(), frame.Height());
    }
    Paint(frame, TargetOf(target));
}

void Rasteriser::Paint(const BatchList& frame, const Target& target) {
    const bool isFresh = target.pixels != lastPicture || target.width != lastWidth || target.height != lastHeight ||
                         target.pitch != lastPitch || tileHashes.empty();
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
    // Where little has changed, to find what covers it would take longer than to paint it.
    const bool isCoverWorthIt = area.PixelCount() >= static_cast<size_t>(target.width) * target.height / 4;
    if (isCoverWorthIt) cover->Build(frame, keptTriangles);
    // The kept backdrop, or black, goes only where nothing opaque will be painted over it.
    for (int row = 0; row < target.height; ++row) {
        const auto lay = [&](int from, int to) {
            uint32_t* pixels = target.Row(row) + from;
            const auto count = static_cast<size_t>(to - from) * sizeof(uint32_t);
            keptTriangles > 0 ? std::memcpy(pixels, kept.Row(row) + from, count) : std::memset(pixels, 0, count);
        };
        for (const Columns run : area.Band(row)) {
            isCoverWorthIt ? cover->ForEachUncovered(row, run.begin, run.end, 0, lay) : lay(run.begin, run.end);
        }
    }
    if (!area.IsEmpty()) {
        PaintTriangles({frame, target, area, isCoverWorthIt ? cover.get() : nullptr, isWide}, keptTriangles,
                       frame.Vertices().size() / 3);
    }
    Remember(frame);
    lastShared = shared;
    lastPicture = target.pixels;
    lastWidth = target.width;
    lastHeight = target.height;
    lastPitch = target.pitch;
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
    PaintTriangles({frame, TargetOf(kept), *whole, nullptr, isWide}, keptTriangles, stable);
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
