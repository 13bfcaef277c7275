/*
 * Puts a post on each child of the node and, where there is a line, adds the child's world
 * position to it.
 */
#include "gameplay/level/terrain/PathLook.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"

std::vector<Vec2> PositionsOf(const std::vector<Ref<Node>>& markers) {
    std::vector<Vec2> positions;
    for (const Ref<Node>& marker : markers) positions.push_back(marker->Position());
    return positions;
}

void PathLook::Describe(Schema<PathLook>& schema) {
    schema.Required("post", &PathLook::post).Field("line", &PathLook::line);
}

void PathLook::OnStart() {
    for (Node& point : node->Children()) {
        // The post goes below the point, not below the node, so the list of children being walked
        // does not grow.
        post.Instantiate(point).SetActive(true);
        if (line) line->points.push_back(point.Position());
    }
}
