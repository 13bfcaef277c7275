/*
 * Draws finished frames with SDL's accelerated renderer. TryOpen returns null as soon as a check
 * shows that the renderer cannot be used here or would run in software. Show then goes through a
 * frame's batches in order, and for each one Upload brings the texture of its atlas page up to
 * date before the vertices are drawn straight from the frame's own array.
 */
#include "platform/window/CardPainter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/drawing/BatchList.h"

namespace {

/// Spares a machine without one the time and memory of loading OpenGL to ask.
bool HasCardDevice() {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

bool IsOpenGlInSoftware() {
    // Without a current context the renderer is not known to use OpenGL, so the answer is no. The
    // function is looked up through SDL, and the header supplies just its type.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

// The colours already contain their opacity, so the source is added whole: white at half opacity
// is stored as 0.5, and over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. The target's alpha is left as it
// was.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Size().x),
            static_cast<int>(rect.Size().y)};
}

}  // namespace

std::unique_ptr<Painter> CardPainter::TryOpen(SDL_Window& window) {
    // A driver named through the hint, which SDL also reads from the environment, skips both
    // checks for a real card.
    const bool isDemanded = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!isDemanded && !HasCardDevice()) return nullptr;
    // The hint and the attribute take effect when the renderer is created, so they are set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // From here on the painter owns the renderer, and the null returns below destroy it.
    auto painter = std::make_unique<CardPainter>(*renderer);
    // Not every SDL back end supports a custom blend mode; one that does not is turned down here.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) return nullptr;
    // This has to wait until now, because creating the renderer is what makes an OpenGL context.
    if (!isDemanded && IsOpenGlInSoftware()) return nullptr;
    return painter;
}

CardPainter::~CardPainter() {
    SDL_DestroyRenderer(renderer);
}

Painter::Size CardPainter::OutputSize() const {
    Size size{};
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
}

void CardPainter::Show(const BatchList& frame) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // SDL clears the whole target regardless of the clip left by the last batch.
    SDL_RenderClear(renderer);
    for (const Batch& batch : frame.Batches()) {
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        const ScreenVertex& first = frame.Vertices()[batch.first];
        constexpr int STRIDE = sizeof first;
        // Without indices, each three vertices form a triangle, so a count of 6 draws two. The
        // strides let SDL pick position, colour and texture coordinates out of the same array.
        SDL_RenderGeometryRaw(renderer, Upload(*batch.page), &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              static_cast<int>(batch.count), nullptr, 0, 0);
    }
    SDL_RenderPresent(renderer);
}

SDL_Texture* CardPainter::Upload(AtlasPage& page) {
    const Bitmap& bitmap = page.bitmap;
    auto* texture = static_cast<SDL_Texture*>(page.texture.get());
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                    bitmap.height);
        page.texture = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (page.firstChangedRow < page.endChangedRow) {
        // The end row is exclusive: changes from 10 to 14 upload rows 10 to 13.
        const SDL_Rect rows{0, page.firstChangedRow, bitmap.width, page.endChangedRow - page.firstChangedRow};
        SDL_UpdateTexture(texture, &rows, bitmap.Row(rows.y), bitmap.Pitch());
        // An empty range keeps further batches on the same page from uploading it again.
        page.endChangedRow = page.firstChangedRow;
    }
    return texture;
}
