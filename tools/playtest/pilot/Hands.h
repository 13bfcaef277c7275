#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class Playtest;
enum class PlayerInput;

/// Whose hands the pilot plays with.
enum class Handedness {
    /// Each input reaches the game on the frame that the pilot chooses it.
    Exact,
    /// Each input reaches the game a person's reaction later, and not always as late.
    Person,
};

constexpr auto EnumNames(Handedness) {
    return std::array{"exact", "person"};
}

/// The pilot's hands on the controls. They hold a direction, press the buttons and tap the world, as late as their
/// owner would: a person's reach the game 0.1 s after the pilot chooses them, give or take 0.05 s, and let go of a
/// direction just as late. The delays come from a stream of their own, so that the game's own chances stay as they are.
class Hands {
public:
    /// What a person's hands take, in frames, and how much more or less.
    static constexpr int PERSON_LAG = 6;
    static constexpr int PERSON_SCATTER = 3;
    /// In frames: a second press of a direction within this sprints.
    static constexpr uint64_t DOUBLE_TAP = 12;

    Hands(Playtest& game, Handedness kind, uint64_t seed);

    Handedness Kind() const { return kind; }
    /// The frames that the pilot counts on between a choice and its effect: what a person knows of his own hands.
    int Lag() const { return kind == Handedness::Person ? PERSON_LAG : 0; }
    float LagSeconds() const;

    /// Holds left (-1), right (1) or neither, from as soon as the hands get there.
    void Hold(float direction);
    /// Presses and lets go; a direction for so many frames.
    void Press(PlayerInput input, int frames = 0);
    void Tap(Vec2 point);

    /// The direction that the game holds now, and the one that the pilot has last chosen to hold.
    float Held() const { return held; }
    float Chosen() const { return chosen; }
    /// The one that it will hold so many frames from now, as far as the pilot can tell.
    float HeldIn(int frames) const;
    /// Whether a press of it is on its way.
    bool IsComing(PlayerInput input) const;
    /// Whether nothing is on its way.
    bool AreIdle() const { return moves.empty(); }
    /// Whether a change of direction is on its way, or a short press of one is still held.
    bool IsSteering() const;
    /// Frames since the game last heard a direction pressed.
    uint64_t FramesSincePress() const;

    /// Passes on what has come due. Once before each frame.
    void Deliver();
    /// Lets go of everything, and forgets what is on its way.
    void Drop();

private:
    struct Move {
        enum Kind : uint8_t { Direction, Press, Tap };

        Kind kind = Direction;
        /// When it reaches the game, and when the pilot expects it to. In frames of the game.
        uint64_t due = 0;
        uint64_t expected = 0;
        float direction = 0;
        PlayerInput input{};
        int frames = 0;
        Vec2 point;
    };

    void Send(Move move);
    void Perform(const Move& move);
    void Turn(float direction);

    Playtest& game;
    const Handedness kind;
    RandomStream scatter;
    /// In the order in which they reach the game.
    std::deque<Move> moves;
    float held = 0;
    /// The direction that the pilot has last chosen, and the presses of a direction that the game is still holding.
    float chosen = 0;
    PlayerInput pressedDirection{};
    uint64_t pressEnd = 0;
    uint64_t lastPress = 0;
};
