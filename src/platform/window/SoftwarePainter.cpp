#include "platform/window/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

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
    rasteriser.Paint(frame, picture);
    const int width = std::min(picture.width, surface->w), height = std::min(picture.height, surface->h);
    auto copy = [&](const Rasteriser::Block& block) {
        const int right = std::min(block.right, width), bottom = std::min(block.bottom, height);
        if (block.left >= right || block.top >= bottom) return;
        SDL_ConvertPixels(right - block.left, bottom - block.top, SDL_PIXELFORMAT_XRGB8888,
                          picture.Row(block.top) + block.left, picture.Pitch(), surface->format->format,
                          static_cast<uint8_t*>(surface->pixels) + block.top * surface->pitch +
                              block.left * surface->format->BytesPerPixel,
                          surface->pitch);
    };
    // A new surface, or one that the picture does not fill as it did, is copied to whole.
    if (surface == shownOn && width == shownWidth && height == shownHeight) {
        for (const Rasteriser::Block& block : rasteriser.Painted()) copy(block);
    } else {
        copy({0, 0, width, height});
    }
    shownOn = surface;
    shownWidth = width;
    shownHeight = height;
    SDL_UpdateWindowSurface(window);
}
