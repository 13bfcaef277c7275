#pragma once

#include "engine/graphics/Bitmap.h"
#include "platform/drawing/Rasteriser.h"
#include "platform/window/Painter.h"

struct SDL_Surface;
struct SDL_Window;

/// Paints on the processor, for a machine without a graphics card.
class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(SDL_Window& window);

    Size OutputSize() const override;
    void Show(const BatchList& frame) override;

private:
    SDL_Window* window;
    Rasteriser rasteriser;
    Bitmap picture;
    /// The surface that holds the last picture shown, which then needs only what the rasteriser painted anew.
    const SDL_Surface* shownOn = nullptr;
    int shownWidth = 0, shownHeight = 0;
};
