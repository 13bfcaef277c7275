#include "playtest/pilot/travel/Planner.h"

#include <queue>
#include <unordered_set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playtest/pilot/sight/Harm.h"
#include "playtest/pilot/travel/Scenery.h"

namespace {

/// Moves end on multiples of this, so that different ways meet.
constexpr float GRID = 0.5f;
constexpr int LONGEST_LEAP = 13;
// In physics steps.
constexpr int PAUSE = 5;
constexpr int HORIZON = 900;
/// For how long the goal must be safe once he is there.
constexpr int BREATHER = 20;
/// When he begins to steer in a jump that has to get round an overhang.
constexpr std::array LATE_STEERING{8, 16};
constexpr int AMPLE_SLACK = 10;
constexpr float JUMP_COST = 15;
constexpr float DETOUR_COST = 300;

/// Above 1, the search gives up the very best way to find a good one sooner.
constexpr float GREED = 1.3f;
constexpr size_t MOST_VISITS = 60000;
/// What takes over a hero who runs into it.
constexpr std::array LAUNCHERS{"SpringPad", "TeleportPortal"};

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
        if (IsLauncher(found) && !found->Bounds().Grown(GRID).Contains(place)) launchers.push_back(found->Bounds());
    }
}

std::optional<Plan> Planner::Find(Vec2 start, std::span<const Danger* const> dangers, Caution caution) {
    struct Visit {
        const Visit* previous;
        const Link* link;
        Spot* spot;
        int time;
        float cost;
    };
    std::deque<Visit> visits{{nullptr, nullptr, &SpotAt(start), 0, 0}};
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, 0);

    const bool isTimeless = std::ranges::all_of(dangers, &Danger::IsFixed);
    const auto keyOf = [&](const Spot& spot, int time) {
        return spot.number * HORIZON + (isTimeless ? 0 : std::min(time, HORIZON) / PAUSE);
    };
    std::unordered_set<int> closed;

    while (!open.empty() && closed.size() < MOST_VISITS) {
        const Visit& visit = visits[open.top().second];
        open.pop();
        const bool isLast = visit.link && visit.link->meetsGoal;
        if (!isLast && closed.contains(keyOf(*visit.spot, visit.time))) continue;
        if (visit.link && visit.link->course.FirstHit(dangers, visit.previous->time, caution)) continue;

        if (isLast) {
            const Course rest{.path = std::vector(BREATHER, visit.spot->feet)};
            if (!goal.isCatch && rest.FirstHit(dangers, visit.time, caution)) continue;
            Plan plan;
            for (const Visit* leg = &visit; leg->link; leg = leg->previous) plan.push_front(leg->link->course);
            return plan;
        }
        closed.insert(keyOf(*visit.spot, visit.time));
        Explore(*visit.spot);
        for (const Link& link : visit.spot->links) {
            const int time = visit.time + link.course.Steps();
            if (!link.meetsGoal && closed.contains(keyOf(*link.to, time))) continue;
            const float way = link.meetsGoal ? 0 : std::abs(place.x - link.to->feet.x);
            visits.push_back({&visit, &link, link.to, time, visit.cost + link.cost});
            open.emplace(visits.back().cost + GREED * way / (ghost.runSpeed * Time::STEP), visits.size() - 1);
        }
    }
    return std::nullopt;
}

Planner::Spot& Planner::SpotAt(Vec2 feet) {
    const std::pair key{static_cast<int>(std::lround(feet.x * 20)), static_cast<int>(std::lround(feet.y * 4))};
    return spots.try_emplace(key, Spot{feet, static_cast<int>(spots.size())}).first->second;
}

void Planner::Explore(Spot& spot) {
    if (std::exchange(spot.isExplored, true)) return;
    const Vec2 feet = spot.feet;

    const Collider* floor = scenery.FloorAt(feet);
    if (floor && !IsPartOf(*floor->node, "BreakablePlatform")) {
        spot.links.push_back({{.move = {.x = feet.x, .leastSteps = PAUSE}, .path = std::vector(PAUSE, feet)},
                              &spot,
                              PAUSE,
                              goal.isMetAt(feet)});
    }
    AddWalks(spot, -1);
    AddWalks(spot, 1);
    for (int cells = -LONGEST_LEAP; cells <= LONGEST_LEAP; ++cells) AddJump(spot, OnGrid(feet.x, cells));

    const float way = std::abs(place.x - feet.x);
    if (way < 2 * GRID) Add(spot, ghost.Try({.x = place.x}, feet));
    if (way < LONGEST_LEAP * GRID) AddJump(spot, place.x);
}

void Planner::AddWalks(Spot& spot, float direction) {
    const int side = static_cast<int>(direction);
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
    if (jump.hasBumpedHead) {
        for (const int steerAt : LATE_STEERING) add(ghost.Try({.x = x, .jumpAt = 0, .steerAt = steerAt}, spot.feet));
    }
    add(std::move(jump));
}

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
    if (meetsGoal || &end != &spot || course.move.IsJump())
        spot.links.push_back({std::move(course), &end, cost, meetsGoal});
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
    risk += static_cast<float>(2 * std::max(0, AMPLE_SLACK - course.slack));
    risk += scenery.IsFirm(course.End(), 0.3f) ? 0 : JUMP_COST;
    risk += course.hasBumpedHead || isBlocked ? 2 * JUMP_COST : 0;
    return risk;
}
