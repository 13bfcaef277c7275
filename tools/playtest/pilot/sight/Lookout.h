#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "playtest/pilot/sight/Danger.h"

class Collider;

/// Keeps an eye on all that hurts, and on the ground that moves.
class Lookout {
public:
    /// Takes note of a level's traps, so that their rhythm is known by the time the hero gets there.
    void Survey(Node& level);
    /// Once a frame.
    void Look(const PlayerController& hero);
    /// False in the first seconds of a level with traps, before each has shown what it does.
    bool HasSeenEnough() const;

    /// What may hurt within an area. They are valid for this frame.
    std::vector<const Danger*> DangersIn(const Rect& area, const Node* except = nullptr);
    /// Whether a platform or box has moved just now.
    bool IsOnTheMove(const Collider& solid) const;

    /// Whether it sees what goes as it pleases, like monsters and their shots, only while that is on the screen, as a
    /// player does. What keeps a rhythm a player knows from before.
    bool isScreenBound = false;

private:
    struct Acquaintance {
        Ref<Component> component;
        Vec2 position;
        std::optional<int> lastMove;
    };

    Acquaintance& Notice(Component& component);

    std::list<Danger> dangers;
    /// All that it has come across, harmful or not.
    std::unordered_map<const Component*, Acquaintance> known;
    bool hasTraps = false;
    int frame = 0;
};
