#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class PlayerController;

/// Counts what a run costs, and ends one that breaks the rules.
class Referee {
public:
    static constexpr int ANY_HP = std::numeric_limits<int>::max();

    Referee(Node& level, int heartsAllowed, int hpAllowed = ANY_HP);

    /// Once a frame. Whether a hero has been hit in it.
    bool NoteHits();
    /// Throws a `PlaytestError` when the heroes have died too often or lost too much HP, or a hero, a key or a box has
    /// left the world.
    void Enforce();
    /// Like ", 6 HP and 1 heart lost".
    std::string Losses() const;
    int HpLost() const { return hpLost; }
    int HeartsLost() const { return heartsLost; }

private:
    struct Hero {
        Ref<PlayerController> controller;
        int hp = 0;
    };

    Ref<Node> level;
    /// The camera's limits at the start. An arena narrows them for a while.
    Rect world;
    std::vector<Hero> heroes;
    const int heartsAllowed;
    const int hpAllowed;
    int hpLost = 0;
    int heartsLost = 0;
    int frames = 0;
};
