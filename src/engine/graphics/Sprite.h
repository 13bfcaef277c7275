#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

struct Location;
struct Reader;

/// How many pixels of a picture make one unit of the world.
inline constexpr float PIXELS_PER_UNIT = 100;

/// The edges of a picture that keep their size when it is stretched, in pixels.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// What a sprite shows: an SVG file, which is rasterised only when it is drawn, or a ready bitmap.
struct Picture {
    /// Never the same for two pictures.
    int64_t id = 0;
    std::string name;
    /// In pixels.
    Vec2 size;
    /// In pixels from the top left.
    Vec2 pivot;
    Borders slice;
    std::filesystem::path file;
    Bitmap bitmap;
};

/// A handle on a picture, cheap to copy. An empty one draws nothing. As a field, it is written as the picture's path
/// under `art/` without the ending.
class Sprite {
public:
    Sprite() = default;

    /// Reads no more than the file's root element, and that only once. Throws `ContentError`.
    static Sprite Load(std::string_view name);
    static Sprite Load(std::string_view name, const Location& askedAt);
    /// A white picture with one byte of opacity for each pixel, row by row, such as a glyph. It is never rescaled.
    static Sprite FromCoverage(int width, int height, std::span<const uint8_t> coverage);
    /// One white pixel, for plain shapes.
    static const Sprite& White();

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The rest is for sprites that are not empty.
    const Picture& operator*() const { return *picture; }
    const Picture* operator->() const { return picture.get(); }
    /// The picture's rectangle in pixels, with its pivot at the origin and y up.
    Rect Bounds() const;
    /// The same in units of the world.
    Rect UnitBounds() const;

private:
    explicit Sprite(Picture picture);

    std::shared_ptr<const Picture> picture;
};

void Read(const Reader& reader, Sprite& result);
