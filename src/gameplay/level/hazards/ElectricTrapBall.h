#pragma once

#include "engine/scene/Component.h"

class WayPoint;

/// Carries an electric ball back and forth along a path.
class ElectricTrapBall : public Component {
public:
    static void Describe(Schema<ElectricTrapBall>& schema);

private:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> ballTransform;
    Ref<WayPoint> wayPoint;
    float speed = 1;
    /// The point that it heads for, and at first the one that it starts on.
    int step = 0;
    /// 1 along the path, -1 back.
    int vel = 1;
};
