#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

class LineRenderer;

/// Where the markers of a path are in the world.
std::vector<Vec2> PositionsOf(const std::vector<Ref<Node>>& markers);

/// Shows the path whose points are its node's children.
class PathLook : public Component {
public:
    static void Describe(Schema<PathLook>& schema);

private:
    void OnStart() override;

    /// Stands on each point.
    Template post;
    /// Is drawn through the points. Left empty where the path's owner draws its own.
    Ref<LineRenderer> line;
};
