#pragma once

#include "engine/physics/joints/Joint.h"

/// A tether: its two anchors may come as near as they like, but no further apart than `length`.
class DistanceJoint final : public Joint {
public:
    static void Describe(Schema<DistanceJoint>& schema);

    float length = 1;

private:
    void TakeHold(End own, End other) override;
};
