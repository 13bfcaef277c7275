#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "playtest/pilot/travel/Ghost.h"

/// Where a hero wants to be.
struct Goal {
    /// About where that is. It may move.
    std::function<Vec2()> place;
    /// Whether a hero with his feet there has arrived.
    std::function<bool(Vec2 feet)> isMetAt;
    /// Whether passing through in the air is enough.
    bool isTouch = false;
    /// Whether he is then caught, so that it does not matter where he would come down.
    bool isCatch = false;
    /// Ends the journey wherever he is.
    std::function<bool()> isOver = [] { return false; };
};

using Plan = std::deque<Course>;

/// Finds the quickest way to a goal that keeps clear of the dangers: an A* search over places to stand and moments to
/// be there. The moves from a place are tried once, by the ghost, whatever the moment.
class Planner {
public:
    Planner(const PlayerController& hero, const Scenery& scenery, const Goal& goal);

    /// For a plan that begins so many physics steps from now.
    std::optional<Plan> Find(Vec2 start, std::span<const Danger* const> all, Caution wanted, int delay = 0);

private:
    struct Spot;

    struct Link {
        Rect bounds;
        Course course;
        Spot* to = nullptr;
        /// In physics steps: its duration, and more for what could go wrong.
        float cost = 0;
        bool meetsGoal = false;
    };
    struct Spot {
        Vec2 feet;
        bool isExplored = false;
        std::vector<Link> links;
        /// For each moment, of the ways here that this search has found.
        std::vector<float> leastCosts;
    };
    /// Being at a spot, so many physics steps from now.
    struct Visit {
        const Visit* previous = nullptr;
        const Link* link = nullptr;
        Spot* spot = nullptr;
        int time = 0;
        float cost = 0;
    };

    static Plan PlanTo(const Visit& last);
    float& LeastCost(Spot& spot, int time) const;
    /// Whether it is safe, and the cheapest way there so far.
    bool IsWorthTaking(const Visit& visit);
    std::span<const Danger* const> DangersAlong(const Link& link);

    Spot& SpotAt(Vec2 feet);
    void Explore(Spot& spot);
    void AddWalks(Spot& spot, float direction);
    void AddJump(Spot& spot, float x);
    void Add(Spot& spot, Course course);
    float RiskOf(Vec2 from, const Course& course) const;

    const Scenery& scenery;
    const Goal& goal;
    const Vec2 place;
    const Ghost ghost;
    /// The springs and portals that he is not heading for.
    std::vector<Rect> launchers;
    std::map<std::pair<int, int>, Spot> spots;

    // Of the running search.
    std::span<const Danger* const> dangers;
    Caution caution;
    int moments = 1;
    std::vector<const Danger*> nearby;
};
