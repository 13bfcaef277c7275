#pragma once

#include "engine/physics/joints/Joint.h"

/// Pins its two anchors together, and lets the body swing about them.
class HingeJoint final : public Joint {
public:
    struct Limits {
        static void Describe(Schema<Limits>& schema);

        float min = 0;
        float max = 0;
    };

    static void Describe(Schema<HingeJoint>& schema);

    /// Degrees that it may turn from where it took hold.
    std::optional<Limits> limits;

private:
    void OnLoad() override;
    void TakeHold(End own, End other) override;
};
