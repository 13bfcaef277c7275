/*
 * Holds the offsets of a figure's bones and slots and turns them into transformations. `Rest` must
 * run first, because it sizes both vectors that the other methods index. `Apply` then overwrites
 * what a clip keys, `MixTowards` blends in a second pose of the same rig, and `PlaceBones`
 * combines the bone offsets with the rig's own placement.
 */
#include "engine/animation/Pose.h"

void Pose::Rest(const RigData& rig) {
    bones.assign(rig.bones.size(), {});
    slots.resize(rig.slots.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = {rig.slots[i].attachment, WHITE, 1};
}

void Pose::Apply(const RigData::Clip& clip, float phase) {
    using Property = RigData::Clip::Property;
    for (const auto& [target, property, curve] : clip.channels) {
        const Sample value = curve.At(phase);
        switch (property) {
            case Property::Move: bones[target].move = value.AsVector(); break;
            case Property::Turn: bones[target].turn = value.AsNumber(); break;
            case Property::Scale: bones[target].scale = value.AsVector(); break;
            case Property::Color: slots[target].color = value.AsColor(); break;
            case Property::Alpha: slots[target].alpha = Clamp01(value.AsNumber()); break;
        }
    }
    for (const auto& [slot, attachments] : clip.showings) {
        // When there is no cue for this phase, the slot keeps the attachment it had.
        if (const int* shown = attachments.At(phase)) slots[slot].attachment = *shown;
    }
}

void Pose::MixTowards(const Pose& other, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& to = other.bones[i];
        Bone& bone = bones[i];
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so a weight of 0.5
        // gives 360 rather than swinging back to 180.
        bone = {Lerp(bone.move, to.move, weight), bone.turn + std::remainder(to.turn - bone.turn, 360.0f) * weight,
                Lerp(bone.scale, to.scale, weight)};
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& to = other.slots[i];
        slots[i] = {to.attachment, Lerp(slots[i].color, to.color, weight), Lerp(slots[i].alpha, to.alpha, weight)};
    }
}

void Pose::PlaceBones(const RigData& rig, std::vector<Affine>& placements) const {
    placements.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const RigData::Bone& rest = rig.bones[i];
        const Affine local =
            Affine::From(rest.at + bones[i].move, rest.turn + bones[i].turn, rest.scale * bones[i].scale);
        // A parent has a lower index than its children, so its placement is already worked out
        // here.
        placements[i] = rest.parent == RigData::NONE ? local : placements[rest.parent] * local;
    }
}
