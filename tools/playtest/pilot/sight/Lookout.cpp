/*
 * Keeps a Danger for each harmful component it meets and the last position of every collider near
 * the hero. Survey may fill the list for a whole level, and Look adds what turns up later and then
 * lets each Danger record its sight. DangersIn studies those near an area and picks what may touch
 * it. The frame counter is shared by the scan, the first wait and the check for moving ground.
 */
#include "playtest/pilot/sight/Lookout.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/sight/Harm.h"

namespace {

constexpr float RANGE = 16;
constexpr size_t MOST_COLLIDERS = 256;
constexpr int SCAN_INTERVAL = 2;
/// Every trap stirs within so many frames of a level's start.
constexpr int FIRST_LOOK = 270;
/// A cart stops for less than this at the ends of its track.
constexpr int LONGEST_HALT = 30;
constexpr float LEAST_MOVE = 0.01f;

bool IsOnScreen(const Danger& danger) {
    const std::optional<Rect> now = danger.Lately(1);
    return now && Camera::Main() && now->Overlaps(Camera::Main()->View());
}

}  // namespace

void Lookout::Survey(Node& level) {
    level.ForEach<Component>([&](Component& component) {
        if (!CanHarm(component)) return;
        Notice(component);
        // Wilful things and water do not make the pilot wait at the start, as neither has a rhythm
        // to learn.
        hasTraps |= !IsWilful(component) && component.node->tag != "Water";
    });
}

Lookout::Acquaintance& Lookout::Notice(Component& component) {
    Acquaintance& acquaintance = known[&component];
    // An empty reference means a new entry, or one whose component is gone and whose address
    // another now uses. Both start afresh, so that a component gets one Danger.
    if (!acquaintance.component) {
        acquaintance = {&component, component.node->Position()};
        if (CanHarm(component)) dangers.emplace_back(component);
    }
    return acquaintance;
}

void Lookout::Look(const PlayerController& hero) {
    if (frame++ % SCAN_INTERVAL == 0) {
        std::array<Collider*, MOST_COLLIDERS> buffer{};
        for (Collider* collider : Physics::OverlapCircle(hero.GetPos(), RANGE, ALL_LAYERS, buffer)) {
            Acquaintance& acquaintance = Notice(*collider);
            const Vec2 position = collider->node->Position();
            // Stores the new position and compares it with the one from the last scan that found
            // this collider, at least two frames ago.
            if (Distance(std::exchange(acquaintance.position, position), position) > LEAST_MOVE) {
                acquaintance.lastMove = frame;
            }
        }
    }
    // Must come before the loop below, because Danger::Look follows the source without a check.
    dangers.remove_if([](const Danger& danger) { return !danger.source; });
    for (Danger& danger : dangers) danger.Look(hero);
}

bool Lookout::HasSeenEnough() const {
    return frame >= (hasTraps ? FIRST_LOOK : 1);
}

std::vector<const Danger*> Lookout::DangersIn(const Rect& area, const Node* except) {
    std::vector<const Danger*> found;
    for (Danger& danger : dangers) {
        // Haunts far from the area are passed over before the costlier Study.
        if (!danger.source || !danger.Haunt() || !danger.Haunt()->Overlaps(area.Grown(RANGE))) continue;
        if (except && danger.source->node->IsWithin(*except)) continue;
        // Must come first, since IsUnruly and Sweep read the habit that it settles.
        danger.Study();
        if (isScreenBound && danger.IsUnruly() && !IsOnScreen(danger)) continue;
        if (danger.Sweep() && danger.Sweep()->Overlaps(area)) found.push_back(&danger);
    }
    return found;
}

bool Lookout::IsOnTheMove(const Collider& solid) const {
    const auto found = known.find(&solid);
    // Something last seen moving at frame 100 counts as moving up to frame 129. What has not moved
    // yet has no lastMove and does not count.
    return found != known.end() && found->second.lastMove && frame - *found->second.lastMove < LONGEST_HALT;
}
