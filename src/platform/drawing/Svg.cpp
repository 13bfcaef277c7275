#include "platform/drawing/Svg.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

/// The reader's own scaling keeps the picture's shape, which leaves the last row or column half empty and so puts
/// seams between tiles. Attributes added at the end of the root element take the place of the earlier ones.
std::string Resized(std::string svg, int width, int height) {
    size_t end = svg.find('>', svg.find("<svg"));
    if (end == std::string::npos) return svg;
    if (svg[end - 1] == '/') --end;
    return svg.insert(end, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
}

}  // namespace

Bitmap RasteriseSvg(const std::filesystem::path& file, int width, int height) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string svg = Resized(text.str(), width, height);

    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadTyped_RW(source, SDL_TRUE, "SVG") : nullptr;
    Bitmap bitmap(width, height);
    if (surface && surface->w == width && surface->h == height) {
        const int pitch = bitmap.Pitch();
        uint32_t* pixels = bitmap.pixels.data();
        SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
        SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, pixels,
                             pitch);
    } else {
        fmt::print(stderr, "{}: cannot be drawn\n", file.string());
    }
    SDL_FreeSurface(surface);
    return bitmap;
}
