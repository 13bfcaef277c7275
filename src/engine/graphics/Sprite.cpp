/*
 * Makes sprites from SVG files or from bytes of opacity. Load goes through the asset cache to
 * ReadPicture, which takes the size, the pivot and the slice from the root element's attributes
 * and leaves the drawing itself unread. Both ways end in the private constructor, which numbers
 * the picture and makes it shared and constant.
 */
#include "engine/graphics/Sprite.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/content/Assets.h"

namespace {

constexpr float LARGEST_SIDE = 8192;

/// The file up to the end of its root element's opening tag, closed so that it is a document of its own.
std::string RootElementOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string tag;
    // `getline` drops the `>`. A root of `<svg width="8">` is read as `<svg width="8"` and closed
    // with `/>`, while one that ends in `/>` still has its slash and gets only the `>`.
    while (std::getline(file, tag, '>')) {
        if (const size_t start = tag.find("<svg"); start != std::string::npos) {
            return tag.substr(start) + (tag.ends_with('/') ? ">" : "/>");
        }
    }
    // Without a root element no attribute is found, so ReadPicture throws at its check of the
    // size.
    return {};
}

Picture ReadPicture(std::string_view name, const Location& askedAt) {
    const auto path = Assets::Get().Find("art/" + std::string(name) + ".svg");
    if (!path) throw ContentError(askedAt, "unknown sprite \"" + std::string(name) + "\"");
    const Location root{std::make_shared<const std::string>(path->string()), 1};

    pugi::xml_document document;
    document.load_string(RootElementOf(*path).c_str());
    const pugi::xml_node svg = document.child("svg");
    auto readNumbers = [&](const char* attribute, auto&... numbers) {
        if (!svg.attribute(attribute)) return;
        // Numbers are parted by white space; a comma between two of them makes the read fail. A
        // missing attribute keeps the value set before.
        std::istringstream text(svg.attribute(attribute).value());
        if (!(text >> ... >> numbers)) throw ContentError(root, "\"" + std::string(attribute) + "\" lacks a number");
    };

    Picture picture;
    picture.name = name;
    picture.file = *path;
    readNumbers("width", picture.size.x);
    readNumbers("height", picture.size.y);
    if (!Rect{{1, 1}, {LARGEST_SIDE, LARGEST_SIDE}}.Contains(picture.size) || !svg.attribute("viewBox")) {
        throw ContentError(root, "a picture needs a \"width\", a \"height\" and a \"viewBox\"");
    }
    // The centre is the default, so this comes after the size is read and before `data-pivot`.
    picture.pivot = picture.size / 2;
    readNumbers("data-pivot", picture.pivot.x, picture.pivot.y);
    readNumbers("data-slice", picture.slice.left, picture.slice.top, picture.slice.right, picture.slice.bottom);
    return picture;
}

}  // namespace

Sprite::Sprite(Picture shown) {
    static int64_t picturesMade = 0;
    shown.id = ++picturesMade;
    picture = std::make_shared<const Picture>(std::move(shown));
}

Sprite Sprite::Load(std::string_view name) {
    return Load(name, {});
}

Sprite Sprite::Load(std::string_view name, const Location& askedAt) {
    return Assets::Get().Cached<Sprite>(name, [&] { return Sprite(ReadPicture(name, askedAt)); });
}

Sprite Sprite::FromCoverage(int width, int height, std::span<const uint8_t> coverage) {
    if (width <= 0 || height <= 0) return {};
    Picture white;
    white.size = {static_cast<float>(width), static_cast<float>(height)};
    white.pivot = white.size / 2;
    white.bitmap = Bitmap(width, height);
    // Needs at least one byte for each pixel. The factor repeats the byte in all four channels:
    // 0x80 becomes 0x80808080, which is white multiplied by its opacity.
    std::ranges::transform(coverage.first(white.bitmap.pixels.size()), white.bitmap.pixels.begin(),
                           [](uint32_t alpha) { return alpha * 0x01010101; });
    return Sprite(std::move(white));
}

const Sprite& Sprite::White() {
    static const Sprite white = FromCoverage(1, 1, std::array<uint8_t, 1>{255});
    return white;
}

Rect Sprite::Bounds() const {
    // Turns y from down to up. A picture of 100 by 50 with its pivot at (50, 10) reaches from
    // (-50, -40) to (50, 10).
    const Vec2 min{-picture->pivot.x, picture->pivot.y - picture->size.y};
    return {min, min + picture->size};
}

Rect Sprite::UnitBounds() const {
    const auto [min, max] = Bounds();
    return {min / PIXELS_PER_UNIT, max / PIXELS_PER_UNIT};
}

void Read(const Reader& reader, Sprite& result) {
    result = reader.value.Text().empty() ? Sprite() : Sprite::Load(reader.value.Text(), reader.value.where);
}
