#pragma once

#include <optional>
#include <span>

#include "engine/content/Template.h"
#include "engine/core/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Body;
class DistanceJoint;
class HingeJoint;

/// How the segments of a rope take turns at its sprites.
enum class SegmentSelectionMode { RoundRobin, Random };
constexpr auto EnumNames(SegmentSelectionMode) {
    return std::array{"RoundRobin", "Random"};
}

/// Where a stretch of rope ends that is not a whole number of segments long: nearest to its node, short of it or past
/// it.
enum class LineOverflowMode { Round, Shrink, Extend };
constexpr auto EnumNames(LineOverflowMode) {
    return std::array{"Round", "Shrink", "Extend"};
}

/// A chain of hinged segments, laid along a path when it is created. They take the rope's layer and tag.
class Rope : public Component {
public:
    static void Describe(Schema<Rope>& schema);

    /// Names the body that the last segment is tied to when the rope is created.
    void Attach(Ref<Body> rb) { belowHook = rb; }
    /// Takes away a rope that is tied to bodies all along, and else only its first segment.
    void Slice();
    /// Cuts it at a segment, which a segment's button names as `Rope.Slice(.)`. A side that is tied to a body goes
    /// whole, and a loose one loses a few segments.
    void Slice(Ref<Body> part);
    bool IsPassed() const { return isSliced; }
    /// Where its middle segment is.
    Vec2 GetPos() const;

private:
    void OnLoad() override;
    void OnCreate() override;

    void LayStretch(Vec2& end, Vec2 target);
    int SegmentsFor(float length) const;
    void AddSegment(Vec2 centre, Vec2 direction);
    void HangEnds();
    void Tether();
    void MarkSliced();
    /// Switches off segments from `first` on: up to a gap if that side is tied, else `looseCount` of them.
    void RemoveFrom(int first, int direction, bool isTied, int looseCount);
    float Pitch() const { return segmentLength * (1 - overlapFactor); }

    /// Upright, with a `Body`, a `SpriteRenderer` and two hinges, which are switched off.
    Template segment;
    float segmentLength = 0.4f;
    /// The part of a segment that lies over the next.
    float overlapFactor = 0;
    std::vector<Sprite> SegmentsSprites;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    /// The path, in the rope's space. Markers take its place if there are any.
    std::vector<Vec2> nodes{{-3, 0}, {3, 0}};
    std::vector<Ref<Node>> markers;

    bool WithPhysics = true;
    bool useBendLimit = true;
    /// Degrees between neighbouring segments.
    int bendLimit = 45;
    /// Whether each segment has the mass `weight`, and not that of its template.
    bool overideMass = false;
    float weight = 3;
    /// Whether its loose end is tethered to where it hangs from, which keeps a light rope from stretching under a load.
    bool overrideDistanceJoint = false;

    // An end that hangs without a hook is pinned to the world.
    bool HangFirstSegment = false;
    bool HangLastSegment = false;
    Ref<Body> topHook, belowHook;
    /// Where on its hook an end is tied; by default, wherever the end lies.
    std::optional<Vec2> FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor;

    std::vector<Ref<Body>> segmentRBs;
    /// Each segment's hinge to what is above it, and then the one that ties the last, if it is hung.
    std::vector<Ref<HingeJoint>> joints;
    /// That tether.
    Ref<DistanceJoint> distanceJoint;
    bool isSliced = false;
};
