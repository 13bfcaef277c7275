/*
 * Moves a draw list's vertices from picture to page coordinates and joins its runs into batches.
 * `Build` starts an atlas frame first, which may free the pages that earlier batches point to.
 * `MakeAhead` touches only the atlas, not the batches.
 */
#include "platform/drawing/BatchList.h"

#include <algorithm>

namespace {

/// Also maps what is not a number into the range, since painters read wherever a vertex points.
float Within(float low, float high, float share) {
    // With 0 as the first argument, `std::max` returns it when `share` is NaN, which gives `low`.
    return low + (high - low) * std::min(1.0f, std::max(0.0f, share));
}

}  // namespace

void BatchList::Build(const DrawList& list) {
    width = list.Width();
    height = list.Height();
    atlas.BeginFrame(width, height);
    batches.clear();
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    isOpaque.clear();
    for (const DrawList::Run& run : list.Runs()) {
        const auto [page, uv, isOpaquePicture] = atlas.Find(*run.picture, run.scale);
        isOpaque.insert(isOpaque.end(), run.count / 3, isOpaquePicture);
        for (ScreenVertex& vertex : std::span(vertices).subspan(run.first, run.count)) {
            vertex.uv = {Within(uv.min.x, uv.max.x, vertex.uv.x), Within(uv.min.y, uv.max.y, vertex.uv.y)};
        }
        // Only the last batch is tried, to keep the painting order: pages A, B, A make three
        // batches.
        if (batches.empty() || batches.back().page != page || batches.back().clip != run.clip) {
            batches.push_back({page, run.clip, run.first, 0});
        }
        batches.back().count += run.count;
    }
}

void BatchList::MakeAhead(const DrawList& list) {
    for (const DrawList::Run& run : list.Runs()) atlas.MakeAhead(*run.picture, run.scale);
}
