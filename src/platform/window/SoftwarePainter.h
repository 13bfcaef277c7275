#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"
#include "platform/drawing/Rasteriser.h"
#include "platform/window/Painter.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

/// Paints on the processor, for a machine without a graphics card. Where the window's pixels are laid out as the
/// rasteriser's, it paints straight into them; elsewhere it paints a picture of its own and copies what changed.
/// Either way it passes on to the window only the blocks that it painted anew.
class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(SDL_Window& window);

    Size OutputSize() const override;
    void Show(const BatchList& frame) override;
    void Expose() override { isExposed = true; }

private:
    /// Paints the frame into the window's surface, or into `picture` and from there into it.
    void Paint(const BatchList& frame, SDL_Surface& surface);

    SDL_Window* window;
    Rasteriser rasteriser;
    Bitmap picture;
    /// The surface that holds the last picture shown, and its size, from which only what was painted anew needs
    /// showing.
    const SDL_Surface* shownOn = nullptr;
    int shownWidth = 0, shownHeight = 0;
    bool isExposed = false;
    std::vector<SDL_Rect> blocks;
};
