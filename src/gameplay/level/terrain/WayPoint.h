#pragma once

#include "engine/scene/Component.h"

/// A path. Its points are where its children stood when it was created, so it may hang on what travels along it.
class WayPoint : public Component {
public:
    static void Describe(Schema<WayPoint>& schema);

    int Count() const { return static_cast<int>(wayPoints.size()); }
    /// In the world.
    Vec2 GetPos(int index) const { return wayPoints.at(index); }

    /// For the `OnLoad` of a class that cannot do without its path, which may otherwise be left empty and switched off.
    void RequirePoints() const;

private:
    void OnLoad() override;
    void OnCreate() override;

    std::vector<Vec2> wayPoints;
};
