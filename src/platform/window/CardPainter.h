#pragma once

#include <memory>

#include "platform/window/Painter.h"

struct AtlasPage;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Paints with the graphics card, one draw call to a batch. The batches' pages must be freed before it is.
class CardPainter : public Painter {
public:
    /// Null if there is no card. OpenGL in software counts as none, unless `SDL_RENDER_DRIVER` asks for it.
    static std::unique_ptr<Painter> TryOpen(SDL_Window& window);

    explicit CardPainter(SDL_Renderer& renderer) : renderer(&renderer) {}
    CardPainter(const CardPainter&) = delete;
    ~CardPainter() override;

    Size OutputSize() const override;
    void Show(const BatchList& frame) override;

private:
    SDL_Texture* Upload(AtlasPage& page);

    SDL_Renderer* renderer;
};
