/*
 * Builds a rope out of hinged copies of one segment along a path, and cuts it later. OnLoad
 * settles and checks the points; OnCreate then lays the stretches, hangs the ends and switches the
 * segments on. segmentRBs and joints share their indexes from the first segment to the last, with
 * one more joint at the end when the last segment is hung. A cut switches segments off and keeps
 * them in the list, so the indexes stay valid.
 */
#include "gameplay/level/travel/Rope.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/joints/DistanceJoint.h"
#include "engine/physics/joints/HingeJoint.h"

namespace {

// The segments that a cut takes from a loose side. Those below include the one that was cut.
constexpr int LOST_BELOW = 4;
constexpr int LOST_ABOVE = 3;

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
    schema.Required("segment", &Rope::segment)
        .Field("segmentLength", &Rope::segmentLength)
        .Field("overlapFactor", &Rope::overlapFactor)
        .Required("SegmentsSprites", &Rope::SegmentsSprites)
        .Field("SegmentsMode", &Rope::SegmentsMode)
        .Field("OverflowMode", &Rope::OverflowMode)
        .Field("nodes", &Rope::nodes)
        .Field("markers", &Rope::markers)
        .Field("WithPhysics", &Rope::WithPhysics)
        .Field("useBendLimit", &Rope::useBendLimit)
        .Field("bendLimit", &Rope::bendLimit)
        .Field("overideMass", &Rope::overideMass)
        .Field("weight", &Rope::weight)
        .Field("overrideDistanceJoint", &Rope::overrideDistanceJoint)
        .Field("HangFirstSegment", &Rope::HangFirstSegment)
        .Field("HangLastSegment", &Rope::HangLastSegment)
        .Field("topHook", &Rope::topHook)
        .Field("belowHook", &Rope::belowHook)
        .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
        .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor);
    schema.Operation("Attach", &Rope::Attach)
        .Operation("Slice", static_cast<void (Rope::*)()>(&Rope::Slice))
        .Operation("Slice", static_cast<void (Rope::*)(Ref<Body>)>(&Rope::Slice));
}

void Rope::OnLoad() {
    // Markers, where there are any, replace whatever points were set.
    if (!markers.empty()) nodes.clear();
    for (const Ref<Node>& marker : markers) nodes.push_back(marker->LocalPosition());
    Require(nodes.size() >= 2, "its path needs two points");
    Require(Pitch() > 0 && weight > 0, "the segments need a length and a weight");
    // One segment in the first stretch is enough to keep segmentRBs from being empty, which
    // HangEnds, Tether and GetPos rely on when they take its front, back or middle.
    Require(SegmentsFor(Distance(nodes[0], nodes[1])) > 0, "its path begins with a stretch too short for a segment");
}

// Building

void Rope::OnCreate() {
    Vec2 end = nodes.front();
    // `end` moves on to where the segments really stop, not to the target. The next stretch starts
    // there, so the chain has no gap at a bend.
    for (const Vec2 target : std::span(nodes).subspan(1)) LayStretch(end, target);
    HangEnds();
    if (overrideDistanceJoint && HangFirstSegment) Tether();
    // The segments are switched on last, when the joints and hooks are in place, so that none has
    // to start out unattached.
    for (const Ref<Body>& body : segmentRBs) body->node->SetActive(true);
}

void Rope::LayStretch(Vec2& end, Vec2 target) {
    const Vec2 direction = (target - end).Normalized();
    for (int left = SegmentsFor(Distance(end, target)); left > 0; --left) {
        AddSegment(end + direction * (Pitch() / 2), direction);
        end += direction * Pitch();
    }
}

int Rope::SegmentsFor(float length) const {
    constexpr float ROUNDING_SLACK = 1e-3f;
    // A length of 1.2 with a pitch of 0.5 gives 2.4: two segments for Shrink, three for Extend,
    // and two by rounding. The slack keeps an exact 3 that comes out as 2.9999 or 3.0001 from
    // losing or gaining a segment.
    const float exact = length / Pitch();
    if (OverflowMode == LineOverflowMode::Shrink) return static_cast<int>(exact + ROUNDING_SLACK);
    if (OverflowMode == LineOverflowMode::Extend) return static_cast<int>(std::ceil(exact - ROUNDING_SLACK));
    return static_cast<int>(std::round(exact));
}

void Rope::AddSegment(Vec2 centre, Vec2 direction) {
    Node& piece = segment.Instantiate(*node);
    piece.SetLocalPosition(centre);
    piece.SetLocalRotation(direction.Perpendicular().Angle());
    piece.layer = node->layer;
    piece.tag = node->tag;
    // The body is not in the list yet, so the list's size is this segment's index: three sprites
    // in turn go 0, 1, 2, 0.
    piece.Get<SpriteRenderer>()->sprite = SegmentsMode == SegmentSelectionMode::Random
                                              ? CosmeticRandom().Pick(SegmentsSprites)
                                              : SegmentsSprites[segmentRBs.size() % SegmentsSprites.size()];

    HingeJoint& joint = *joints.emplace_back(piece.Get<HingeJoint>());
    // Half a pitch up from the centre is the end that meets the segment before.
    joint.anchor = UP * (Pitch() / 2);
    if (!segmentRBs.empty()) {
        joint.Connect(segmentRBs.back());
        joint.SetEnabled(true);
        const auto limit = static_cast<float>(bendLimit);
        if (useBendLimit) joint.limits = {-limit, limit};
    }

    // Added only after the joint is connected, since back() above must still be the previous
    // segment.
    Body& body = *segmentRBs.emplace_back(piece.Get<Body>());
    if (overideMass) body.mass = weight;
    if (!WithPhysics) body.type = BodyType::Static;
}

void Rope::HangEnds() {
    const auto hang = [](HingeJoint& joint, Body* hook, std::optional<Vec2> anchor) {
        joint.connectedAnchor = anchor;
        joint.Connect(hook);
        joint.SetEnabled(true);
    };
    if (HangFirstSegment) hang(*joints.front(), topHook, FirstSegmentConnectionAnchor);
    if (!HangLastSegment) return;
    // The last segment's first hinge already ties it to its neighbour, so the lower hook takes the
    // last hinge found on it. The segment template has to carry a second one for this.
    HingeJoint& tie = *joints.emplace_back(segmentRBs.back()->node->GetAllInChildren<HingeJoint>().back());
    tie.anchor = DOWN * (Pitch() / 2);
    hang(tie, belowHook, LastSegmentConnectionAnchor);
}

void Rope::Tether() {
    const Vec2 top = node->Transform().Point(nodes.front());
    distanceJoint = &segmentRBs.back()->node->Add<DistanceJoint>();
    distanceJoint->anchor = DOWN * (Pitch() / 2);
    distanceJoint->connectedAnchor =
        FirstSegmentConnectionAnchor.value_or(topHook ? topHook->node->Transform().Inverse().Point(top) : top);
    // The length of the whole chain pulled straight: ten segments with a pitch of 0.5 give 5, even
    // if the path bends.
    distanceJoint->length = Pitch() * static_cast<float>(segmentRBs.size());
    distanceJoint->Connect(topHook);
}

// Cutting

void Rope::MarkSliced() {
    isSliced = true;
    // Left on, it would go on tying the last segment to the top after the cut.
    if (distanceJoint) distanceJoint->SetEnabled(false);
}

void Rope::Slice() {
    size_t count = 0;
    while (count < segmentRBs.size() && segmentRBs[count]->node->IsActive()) {
        // The count runs from the first segment to the first one that is off. For the last segment
        // the final joint is asked, which is the lower tie if there is one. A joint without a
        // connected body cuts the count to 1, so only the first segment goes.
        const HingeJoint& lastJoint = count + 1 == segmentRBs.size() ? *joints.back() : *joints[count];
        if (!lastJoint.ConnectedBody()) {
            count = 1;
            break;
        }
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        segmentRBs[i]->node->SetActive(false);
        joints[i]->SetEnabled(false);
    }
    MarkSliced();
}

void Rope::Slice(Ref<Body> part) {
    const auto cut = std::ranges::find(segmentRBs, part.Get(), &Ref<Body>::Get);
    if (cut == segmentRBs.end()) return;
    for (const Ref<Body>& body : segmentRBs) body->node->layer = 0;
    const auto index = static_cast<int>(cut - segmentRBs.begin());
    // The two sweeps start side by side, so the segment that was hit goes once, with the lower
    // one. For a hit on segment 0 the upper sweep starts at -1 and does nothing.
    RemoveFrom(index, 1, joints.back()->ConnectedBody(), LOST_BELOW);
    RemoveFrom(index - 1, -1, joints.front()->ConnectedBody(), LOST_ABOVE);
    MarkSliced();
}

void Rope::RemoveFrom(int first, int direction, bool isTied, int looseCount) {
    for (int i = first; i >= 0 && i < std::ssize(segmentRBs); i += direction) {
        Node& piece = *segmentRBs[i]->node;
        // A tied side goes entirely, up to the rope's end or a segment that is already off. A
        // loose side loses a fixed number: from 10 downwards with a count of 4, segments 10 to 13
        // go and 14 stops the sweep.
        if (isTied ? !piece.IsActive() : std::abs(i - first) == looseCount) return;
        piece.SetActive(false);
    }
}

Vec2 Rope::GetPos() const {
    // The middle segment stands for the whole rope: of nine it is index 4. It is read even when a
    // cut has switched it off.
    return segmentRBs[segmentRBs.size() / 2]->Position();
}
