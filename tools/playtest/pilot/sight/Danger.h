#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Component.h"

class PlayerController;

/// How widely a hero keeps clear of what hurts.
struct Caution {
    float distance = 0;
    /// He may be this much early or late.
    float seconds = 0;
    /// How far a monster may stray from its course in a second.
    float wander = 0;
};

/// Something that hurts. Like a player, the pilot learns its rhythm by watching, and expects what has none to fly on.
class Danger {
public:
    explicit Danger(Component& source);

    /// Once a frame.
    void Look(const PlayerController& hero);
    /// Makes up its mind about the future, for the functions below.
    void Study();

    /// Whether it is expected to touch that box, so many seconds from now.
    bool Hits(const Rect& body, float seconds, Caution caution) const;
    /// All that it is expected to cover, if anything.
    const std::optional<Rect>& Sweep() const { return sweep; }
    bool IsFixed() const { return habit == Habit::Fixed; }
    /// Whether the moment makes no difference to `Hits`.
    bool IsTimeless() const { return IsFixed() || habit == Habit::Unknown; }
    /// Whether it keeps no timetable.
    bool IsUnruly() const { return isWilful || habit == Habit::Flight; }
    /// Where it has last hurt within so many frames, if anywhere.
    std::optional<Rect> Lately(int frames) const;
    /// All that it has ever covered, if anything.
    const std::optional<Rect>& Haunt() const { return haunt; }

    Ref<Component> source;

private:
    enum class Habit {
        Fixed,
        /// Repeats itself every `period` frames.
        Rhythm,
        /// A trap whose rhythm has yet to show: it may be anywhere it has been.
        Unknown,
        /// Keeps its speed, and falls if it is falling.
        Flight,
    };
    using Sight = std::optional<Rect>;

    const Sight& Ago(int frames) const { return sights[sights.size() - 1 - frames]; }
    /// How unlike itself it was so many frames apart, from 0 to 1.
    float Difference(int ago, int lag) const;
    /// The mean difference of late, or 1 once it is plain that it is above `limit`.
    float Misfit(int lag, float limit) const;
    void FindRhythm();
    void MeasureFlight();
    Sight At(float seconds) const;
    bool Touches(const Sight& sight, const Rect& box, float distance) const;

    bool isWilful;
    bool isMonster;
    bool isRound;
    bool isFlame;

    /// Oldest first.
    std::deque<Sight> sights;
    Sight haunt;
    int framesSinceChange = 0;
    /// Counted from its first change.
    int framesOfChange = 0;
    int framesUntilSearch = 0;

    bool isStudied = false;
    Habit habit = Habit::Fixed;
    int period = 0;
    Vec2 velocity;
    float gravity = 0;
    /// How far it can fall.
    float drop = 0;
    Sight sweep;
};
