#include "prove/FilmStrip.h"

#include "engine/graphics/Screen.h"
#include "platform/drawing/Screenshot.h"
#include "prove/Sheet.h"

namespace {

constexpr float SCALE = 3.0f / 8;
constexpr int COLUMNS = 4;
constexpr size_t MOST_PICTURES = 24;
constexpr int GUTTER = 4;

void ResizeScreen(Vec2 size) {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

void FilmStrip::Look() {
    if (frames++ % interval != 0) return;
    if (pictures.size() == MOST_PICTURES) {
        for (size_t i = 1; i < MOST_PICTURES / 2; ++i) pictures[i] = std::move(pictures[2 * i]);
        pictures.resize(MOST_PICTURES / 2);
        interval *= 2;
    }
    const Vec2 size = Screen::size;
    ResizeScreen(size * SCALE);
    pictures.push_back(TakeScreenshot());
    ResizeScreen(size);
}

Bitmap FilmStrip::Sheet() const {
    return SheetOf(pictures, COLUMNS, GUTTER);
}
