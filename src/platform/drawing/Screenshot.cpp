/*
 * Draws the game with the processor's rasteriser into a bitmap, and carries bitmaps to and from
 * PNG files through SDL surfaces, whose format ignores the top byte of each pixel both ways.
 */
#include "platform/drawing/Screenshot.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/graphics/Graphics.h"
#include "platform/drawing/BatchList.h"
#include "platform/drawing/Rasteriser.h"

Bitmap TakeScreenshot(int scale) {
    DrawList list;
    Graphics::Get().Draw(list, scale);
    BatchList frame;
    frame.Build(list);
    Bitmap picture;
    Rasterise(frame, picture);
    return picture;
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels rather than copying them, so freeing it leaves them
    // alone. Saving only reads them, hence the cast.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels.data()), picture.width, picture.height,
                                           32, picture.Pitch(), SDL_PIXELFORMAT_XRGB8888);
    const bool isSaved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isSaved) throw std::runtime_error("Cannot save " + file.string() + ": " + SDL_GetError());
}

Bitmap LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) throw std::runtime_error("Cannot read " + file.string() + ": " + SDL_GetError());
    Bitmap picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y) {
        // Copied row by row, because SDL may pad its rows and the two pitches can then differ.
        std::memcpy(picture.Row(y), static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, picture.Pitch());
    }
    SDL_FreeSurface(surface);
    return picture;
}
