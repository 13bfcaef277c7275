#include "prove/FilmStrip.h"

#include "platform/drawing/Screenshot.h"

namespace {

constexpr int SHRINK = 3;
constexpr int COLUMNS = 4;
constexpr size_t MOST_PICTURES = 28;
constexpr int GUTTER = 4;

Bitmap Shrunk(const Bitmap& large) {
    Bitmap small(large.width / SHRINK, large.height / SHRINK);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (const int shift : {0, 8, 16}) {
                uint32_t sum = 0;
                for (int i = 0; i < SHRINK * SHRINK; ++i) {
                    sum += large.Row(y * SHRINK + i / SHRINK)[x * SHRINK + i % SHRINK] >> shift & 0xff;
                }
                small.Row(y)[x] |= sum / (SHRINK * SHRINK) << shift;
            }
        }
    }
    return small;
}

}  // namespace

void FilmStrip::Look() {
    if (frames++ % interval != 0) return;
    if (pictures.size() == MOST_PICTURES) {
        for (size_t i = 1; i < MOST_PICTURES / 2; ++i) pictures[i] = std::move(pictures[2 * i]);
        pictures.resize(MOST_PICTURES / 2);
        interval *= 2;
    }
    pictures.push_back(Shrunk(TakeScreenshot()));
}

Bitmap FilmStrip::Sheet() const {
    if (pictures.empty()) return {1, 1};
    const int count = static_cast<int>(pictures.size());
    const int cellWidth = pictures.front().width + GUTTER;
    const int cellHeight = pictures.front().height + GUTTER;
    Bitmap sheet(COLUMNS * cellWidth, (count + COLUMNS - 1) / COLUMNS * cellHeight);
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = pictures[i];
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(picture.Row(y), picture.width,
                        sheet.Row(i / COLUMNS * cellHeight + y) + i % COLUMNS * cellWidth);
        }
    }
    return sheet;
}
