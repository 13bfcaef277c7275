#include "prove/FilmStrip.h"

#include "engine/graphics/Screen.h"
#include "platform/drawing/Screenshot.h"
#include "prove/Sheet.h"

namespace {

constexpr float SCALE = 3.0f / 8;
constexpr int COLUMNS = 4;
constexpr size_t MOST_PICTURES = 24;
constexpr int GUTTER = 4;
/// Before a hit: a picture each sixth of a second for most of a second, and then the moment itself. Each picture of
/// the film is also one of these.
constexpr int GLANCE_INTERVAL = 10;
constexpr size_t GLANCES = 5;
constexpr size_t MOST_HITS = 8;

void ResizeScreen(Vec2 size) {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

Bitmap SmallPicture() {
    const Vec2 size = Screen::size;
    ResizeScreen(size * SCALE);
    Bitmap picture = TakeScreenshot();
    ResizeScreen(size);
    return picture;
}

}  // namespace

void FilmStrip::Look() {
    if (frames % GLANCE_INTERVAL == 0) {
        glances.push_back(SmallPicture());
        if (glances.size() > GLANCES) glances.pop_front();
    }
    if (frames++ % interval != 0) return;
    if (pictures.size() == MOST_PICTURES) {
        for (size_t i = 1; i < MOST_PICTURES / 2; ++i) pictures[i] = std::move(pictures[2 * i]);
        pictures.resize(MOST_PICTURES / 2);
        interval *= 2;
    }
    pictures.push_back(glances.back());
}

void FilmStrip::Hit() {
    if (hits.size() == MOST_HITS * (GLANCES + 1) || glances.empty()) return;
    // A hit near the start repeats the first picture, so that each row starts a second before its hit.
    for (size_t missing = GLANCES - glances.size(); missing > 0; --missing) hits.push_back(glances.front());
    hits.insert(hits.end(), glances.begin(), glances.end());
    hits.push_back(SmallPicture());
}

Bitmap FilmStrip::Sheet() const {
    return SheetOf(pictures, COLUMNS, GUTTER);
}

Bitmap FilmStrip::HitSheet() const {
    return SheetOf(hits, GLANCES + 1, GUTTER);
}
