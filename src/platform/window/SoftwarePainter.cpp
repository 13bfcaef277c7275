#include "platform/window/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/drawing/BatchList.h"

SoftwarePainter::SoftwarePainter(SDL_Window& window) : window(&window) {
    // X11 takes pixels as they are; left to itself, SDL would pass them through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Painter::Size SoftwarePainter::OutputSize() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface ? Size{surface->w, surface->h} : Size{};
}

void SoftwarePainter::Show(const BatchList& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    if (isExposed) rasteriser.Forget();
    Paint(frame, *surface);
    const int width = std::min(frame.Width(), surface->w), height = std::min(frame.Height(), surface->h);
    // A new surface, one that the frame does not fill as it did, or one whose window has lost what it showed, is shown
    // whole.
    if (surface != shownOn || width != shownWidth || height != shownHeight || isExposed) {
        SDL_UpdateWindowSurface(window);
    } else {
        blocks.clear();
        for (const auto [left, top, right, bottom] : rasteriser.Painted()) {
            if (left < width && top < height) {
                blocks.push_back({left, top, std::min(right, width) - left, std::min(bottom, height) - top});
            }
        }
        SDL_UpdateWindowSurfaceRects(window, blocks.data(), static_cast<int>(blocks.size()));
    }
    shownOn = surface;
    shownWidth = width;
    shownHeight = height;
    isExposed = false;
}

void SoftwarePainter::Paint(const BatchList& frame, SDL_Surface& surface) {
    // The rasteriser paints 0xAARRGGBB, which such a surface shows as it is, and leaves the rest as it painted it.
    if (surface.format->format == SDL_PIXELFORMAT_XRGB8888 && surface.w == frame.Width() &&
        surface.h == frame.Height() && SDL_LockSurface(&surface) == 0) {
        rasteriser.Paint(frame, {static_cast<uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch});
        SDL_UnlockSurface(&surface);
        return;
    }
    rasteriser.Paint(frame, picture);
    const int width = std::min(picture.width, surface.w), height = std::min(picture.height, surface.h);
    auto copy = [&](const Rasteriser::Block& block) {
        const int right = std::min(block.right, width), bottom = std::min(block.bottom, height);
        if (block.left >= right || block.top >= bottom) return;
        SDL_ConvertPixels(right - block.left, bottom - block.top, SDL_PIXELFORMAT_XRGB8888,
                          picture.Row(block.top) + block.left, picture.Pitch(), surface.format->format,
                          static_cast<uint8_t*>(surface.pixels) + block.top * surface.pitch +
                              block.left * surface.format->BytesPerPixel,
                          surface.pitch);
    };
    // A new surface, or one that the picture does not fill as it did, is copied to whole.
    if (&surface == shownOn && width == shownWidth && height == shownHeight) {
        for (const Rasteriser::Block& block : rasteriser.Painted()) copy(block);
    } else {
        copy({0, 0, width, height});
    }
}
