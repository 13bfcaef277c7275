/*
 * Searches for the cheapest chain of courses from a start to the goal. Find takes the most
 * promising visit from a queue, lets Explore fill in the links of its spot the first time, and
 * queues those that pass IsWorthTaking. Spots and links stay for the next Find on the same
 * planner, which weighs only costs and dangers anew. That holds as long as the goal and scenery do
 * not change: the place, the launchers and whether a link meets the goal are each worked out once.
 */
#include "playtest/pilot/travel/Planner.h"

#include <queue>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playtest/pilot/sight/Harm.h"
#include "playtest/pilot/travel/Scenery.h"

namespace {

/// Moves end on multiples of this, so that different ways meet.
constexpr float GRID = 0.5f;
// In cells of the grid, so 6.5 units.
constexpr int LONGEST_LEAP = 13;
// In physics steps.
constexpr int PAUSE = 5;
// Divided by PAUSE this makes 180 moments for each spot. Whatever comes later shares the last one.
constexpr int HORIZON = 900;
/// For how long the goal must be safe once he is there.
constexpr int BREATHER = 20;
/// When he begins to steer in a jump that has to get round an overhang.
constexpr std::array LATE_STEERING{8, 16};
constexpr int AMPLE_SLACK = 10;
constexpr float JUMP_COST = 15;
// As much as 300 steps of delay: a way through a launcher remains possible, but loses to a
// moderate detour.
constexpr float DETOUR_COST = 300;

/// Above 1, the search gives up the very best way to find a good one sooner.
constexpr float GREED = 1.3f;
constexpr size_t MOST_VISITS = 100000;
/// The least cost of a place and moment that the search has gone on from.
constexpr float SETTLED = -1;
/// What takes over a hero who runs into it.
constexpr std::array LAUNCHERS{"SpringPad", "TeleportPortal"};

// Rounds first and then counts cells: 1.3 with 1 cell goes to 1.5 and on to 2.0.
float OnGrid(float x, int cells) {
    return (std::round(x / GRID) + static_cast<float>(cells)) * GRID;
}

bool IsLauncher(const Collider* collider) {
    return collider->IsTrigger() &&
           std::ranges::any_of(LAUNCHERS, [&](const char* name) { return IsPartOf(*collider->node, name); });
}

}  // namespace

Planner::Planner(const PlayerController& hero, const Scenery& scenery, const Goal& goal)
    : scenery(scenery), goal(goal), place(goal.place()), ghost(hero, scenery) {
    std::array<Collider*, 512> buffer{};
    const Rect& area = scenery.area;
    for (const Collider* found : Physics::OverlapCircle(area.Centre(), area.Size().Length() / 2, ALL_LAYERS, buffer)) {
        // A launcher around the goal is what he is heading for, so it must not count against the
        // way there.
        if (IsLauncher(found) && !found->Bounds().Grown(GRID).Contains(place)) launchers.push_back(found->Bounds());
    }
}

std::optional<Plan> Planner::Find(Vec2 start, std::span<const Danger* const> all, Caution wanted, int delay) {
    dangers = all;
    caution = wanted;
    // Costs belong to one search and its dangers, while the links hold for all of them.
    for (auto& [key, spot] : spots) spot.leastCosts.clear();
    // If no danger depends on time, or there is none, one moment will do and waiting gains
    // nothing.
    moments = std::ranges::all_of(dangers, &Danger::IsTimeless) ? 1 : HORIZON / PAUSE;

    // A deque, because visits point to earlier ones and `visit` is still in use while more are
    // pushed. A vector would move them.
    std::deque<Visit> visits{{.spot = &SpotAt(start), .time = delay}};
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, 0);

    while (!open.empty() && visits.size() < MOST_VISITS) {
        const Visit& visit = visits[open.top().second];
        open.pop();
        // The goal counts only when it comes off the queue, so a cheaper way found in the meantime
        // can still win.
        if (visit.link && visit.link->meetsGoal) return PlanTo(visit);
        float& least = LeastCost(*visit.spot, visit.time);
        // The queue may hold older, dearer entries for the same spot and moment. Once that is
        // SETTLED, at -1, every cost is above it and they all drop out here.
        if (visit.cost > least) continue;
        least = SETTLED;

        Explore(*visit.spot);
        for (const Link& link : visit.spot->links) {
            const Visit next{&visit, &link, link.to, visit.time + link.course.Steps(), visit.cost + link.cost};
            if (!IsWorthTaking(next)) continue;
            // The steps it takes to run the remaining distance, height left aside. With a stride
            // of 0.1, 3 units are 30 steps, or 39 after GREED.
            const float way = link.meetsGoal ? 0 : std::abs(place.x - link.to->feet.x);
            open.emplace(next.cost + GREED * way / (ghost.runSpeed * Time::STEP), visits.size());
            visits.push_back(next);
        }
    }
    return std::nullopt;
}

Plan Planner::PlanTo(const Visit& last) {
    Plan plan;
    // Goes back from the goal. The visit at the start has no link and ends the loop.
    for (const Visit* visit = &last; visit->link; visit = visit->previous) plan.push_front(visit->link->course);
    return plan;
}

float& Planner::LeastCost(Spot& spot, int time) const {
    spot.leastCosts.resize(moments, std::numeric_limits<float>::max());
    return spot.leastCosts[std::min(time / PAUSE, moments - 1)];
}

// The cost is noted only after the check for dangers, so that a way that gets him hurt does not
// shut out a dearer one that does not. Links that meet the goal neither compare nor note costs.
bool Planner::IsWorthTaking(const Visit& visit) {
    const Link& link = *visit.link;
    float& least = LeastCost(*link.to, visit.time);
    if (!link.meetsGoal && visit.cost >= least) return false;
    if (link.course.FirstHit(DangersAlong(link), visit.previous->time, caution)) return false;
    if (!link.meetsGoal) {
        least = visit.cost;
        return true;
    }
    const Course rest{.path = std::vector(BREATHER, link.to->feet)};
    return goal.isCatch || !rest.FirstHit(dangers, visit.time, caution);
}

// What it returns lies in `nearby` and lasts only until the next call.
std::span<const Danger* const> Planner::DangersAlong(const Link& link) {
    const Rect reach = link.bounds.Grown(caution.distance + caution.wander);
    nearby.clear();
    for (const Danger* danger : dangers) {
        if (danger->Sweep()->Overlaps(reach)) nearby.push_back(danger);
    }
    return nearby;
}

// Feet within the same 0.05 across and 0.25 up share a spot, which keeps the position of the first
// to come. Links may point to spots because a map does not move its entries.
Planner::Spot& Planner::SpotAt(Vec2 feet) {
    const std::pair key{static_cast<int>(std::lround(feet.x * 20)), static_cast<int>(std::lround(feet.y * 4))};
    return spots.try_emplace(key, Spot{feet}).first->second;
}

void Planner::Explore(Spot& spot) {
    if (std::exchange(spot.isExplored, true)) return;
    const Vec2 feet = spot.feet;

    const Collider* floor = scenery.FloorAt(feet);
    // Waiting leads back to the same spot at a later moment. He does not wait on what breaks under
    // him.
    if (floor && !IsPartOf(*floor->node, "BreakablePlatform")) {
        const Course pause{.move = {.x = feet.x, .leastSteps = PAUSE}, .path = std::vector(PAUSE, feet)};
        spot.links.push_back({pause.Bounds(), pause, &spot, PAUSE, goal.isMetAt(feet)});
    }
    AddWalks(spot, -1);
    AddWalks(spot, 1);
    for (int cells = -LONGEST_LEAP; cells <= LONGEST_LEAP; ++cells) AddJump(spot, OnGrid(feet.x, cells));

    // The goal is seldom on the grid, so he also tries for its exact place.
    const float way = std::abs(place.x - feet.x);
    if (way < 2 * GRID) Add(spot, ghost.Try({.x = place.x}, feet));
    if (way < LONGEST_LEAP * GRID) AddJump(spot, place.x);
}

void Planner::AddWalks(Spot& spot, float direction) {
    const int side = static_cast<int>(direction);
    // From 1.3 going right he stops at 1.5, but from 1.4 that would be too short a walk, so he
    // goes on to 2.0.
    const bool isShortOfGrid = (OnGrid(spot.feet.x, 0) - spot.feet.x) * direction > GRID / 4;
    const Course walk = ghost.Try({.x = OnGrid(spot.feet.x, isShortOfGrid ? 0 : side)}, spot.feet);
    Add(spot, walk);
    if (walk.isLanded && walk.End().y > spot.feet.y - 1) return;

    // There is an edge: he can stop at it, or run off it.
    const auto brink =
        std::ranges::find_if(walk.path, [&](Vec2 feet) { return !scenery.IsFirm(feet, Ghost::FOOTHOLD); });
    if (brink != walk.path.begin()) Add(spot, ghost.Try({.x = std::prev(brink)->x}, spot.feet));
    for (int cells = 2; cells < LONGEST_LEAP; ++cells) {
        const Course drop = ghost.Try({.x = OnGrid(spot.feet.x, cells * side)}, spot.feet);
        // He has walked on for more than 15 steps after the fall, so aiming further only makes
        // that walk longer.
        if (drop.stepsInAir > 0 && drop.Steps() - drop.stepsInAir > 3 * PAUSE) break;
        Add(spot, drop);
    }
}

void Planner::AddJump(Spot& spot, float x) {
    const auto add = [&](Course jump) {
        // A jump that lands well short of its mark is a shorter jump and a walk.
        if (jump.Steps() - jump.stepsInAir <= PAUSE + 1) Add(spot, std::move(jump));
    };
    Course jump = ghost.Try({.x = x, .jumpAt = 0}, spot.feet);
    // The plain jump is offered as well, though RiskOf charges it for the bump.
    if (jump.hasBumpedHead) {
        for (const int steerAt : LATE_STEERING) add(ghost.Try({.x = x, .jumpAt = 0, .steerAt = steerAt}, spot.feet));
    }
    add(std::move(jump));
}

// Courses that do not end on firm ground are dropped, unless the goal catches him on the way: then
// the path is cut where it does.
void Planner::Add(Spot& spot, Course course) {
    const auto touch = goal.isTouch ? std::ranges::find_if(course.path, goal.isMetAt) : course.path.end();
    const bool touches = touch != course.path.end();
    if (touches && goal.isCatch) {
        course.path.erase(std::next(touch), course.path.end());
    } else if (!course.isLanded) {
        return;
    }
    const bool meetsGoal = touches || goal.isMetAt(course.End());
    const float cost = static_cast<float>(course.Steps()) + RiskOf(spot.feet, course);
    Spot& end = SpotAt(course.End());
    // A walk that ends where it began is no use, but a jump on the spot can let a danger pass
    // beneath. The bounds come first in the braces, before the course is moved away.
    if (meetsGoal || &end != &spot || course.move.IsJump())
        spot.links.push_back({course.Bounds(), std::move(course), &end, cost, meetsGoal});
}

float Planner::RiskOf(Vec2 from, const Course& course) const {
    float risk = 0;
    for (const Rect& launcher : launchers) {
        const auto isIn = [&](Vec2 feet) { return Ghost::BodyAt(feet).Overlaps(launcher); };
        if (!isIn(from) && std::ranges::any_of(course.path, isIn)) risk += DETOUR_COST;
    }
    if (!course.move.IsJump() && course.stepsInAir < AMPLE_SLACK) return risk;

    const bool isBlocked = std::abs(course.End().x - course.move.x) > 0.1f && course.isLanded;
    risk += course.move.IsJump() ? JUMP_COST : 0;
    // Each step short of ample slack costs 2, so a jump with a slack of 4 pays 12 here on top of
    // its 15.
    risk += static_cast<float>(2 * std::max(0, AMPLE_SLACK - course.slack));
    risk += scenery.IsFirm(course.End(), 0.3f) ? 0 : JUMP_COST;
    risk += course.hasBumpedHead || isBlocked ? 2 * JUMP_COST : 0;
    return risk;
}
