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
    SDL_ConvertPixels(std::min(picture.width, surface->w), std::min(picture.height, surface->h),
                      SDL_PIXELFORMAT_XRGB8888, picture.pixels.data(), picture.Pitch(), surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window);
}
