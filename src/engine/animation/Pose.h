#pragma once

#include <vector>

#include "engine/animation/RigData.h"

/// How far each bone and slot of a rig is from rest. Its memory is reused from one figure to the next.
struct Pose {
    struct Bone {
        Vec2 move;
        float turn = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        int attachment = RigData::NONE;
        Color color;
        float alpha = 1;
    };

    void Rest(const RigData& rig);
    /// Replaces what the clip keys.
    void Apply(const RigData::Clip& clip, float phase);
    /// Turns the shorter way round, and takes the other pose's attachments at once.
    void MixTowards(const Pose& other, float weight);
    /// For each bone, the mapping from its space to the figure's.
    void PlaceBones(const RigData& rig, std::vector<Affine>& placements) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};
