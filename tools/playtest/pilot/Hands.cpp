/*
 * Turns the pilot's choices into key presses and touches, at once with exact hands and after a
 * varying delay with a person's. Hold, Press and Tap go through Send, which performs a move that
 * is already due and queues the rest by due frame. Deliver then performs those as their frames
 * come, and ends short presses, so it has to run before each frame.
 */
#include "playtest/pilot/Hands.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "playtest/Playtest.h"

namespace {

/// Keeps the hands' chances apart from those of a game on the same seed.
constexpr uint64_t SALT = 0x68616e6473;

PlayerInput KeyFor(float direction) {
    return direction < 0 ? PlayerInput::Left : PlayerInput::Right;
}

bool IsDirection(PlayerInput input) {
    return input == PlayerInput::Left || input == PlayerInput::Right;
}

}  // namespace

Hands::Hands(Playtest& game, Handedness kind, uint64_t seed) : game(game), kind(kind), scatter(seed ^ SALT) {}

float Hands::LagSeconds() const {
    return static_cast<float>(Lag()) * Time::FRAME;
}

void Hands::Hold(float direction) {
    // The pilot calls this every frame, so a repeated direction must not queue another move.
    if (direction == chosen) return;
    chosen = direction;
    Send({.kind = Move::Direction, .direction = direction});
}

void Hands::Press(PlayerInput input, int frames) {
    if (!IsDirection(input)) return Send({.kind = Move::Press, .input = input});
    // A short press of a direction is one movement of the finger: it arrives late, but lasts as long as it was meant
    // to.
    chosen = 0;
    Send({.kind = Move::Direction, .direction = input == PlayerInput::Left ? -1.0f : 1.0f, .frames = frames});
}

void Hands::Tap(Vec2 point) {
    // Where the finger goes is settled when it sets off.
    if (!Camera::Main()) throw PlaytestError("there is no camera");
    Send({.kind = Move::Tap, .point = Camera::Main()->WorldToScreen(point)});
}

void Hands::Send(Move move) {
    const uint64_t now = Time::Frame();
    const int lag = kind == Handedness::Person ? Lag() + scatter.Range(-PERSON_SCATTER, PERSON_SCATTER + 1) : 0;
    move.due = now + lag;
    move.expected = now + Lag();
    // One finger does one thing after another, so what goes to the same control keeps its order.
    for (const Move& earlier : moves) {
        const bool isSameControl =
            earlier.kind == move.kind && (move.kind != Move::Press || earlier.input == move.input);
        // A short press of 4 frames due at 105 lasts until 109, so a direction drawn for 107 waits
        // until 109 and does not cut it short.
        if (isSameControl) move.due = std::max(move.due, earlier.due + earlier.frames);
    }
    if (move.due <= now) return Perform(move);
    // Moves due on the same frame keep the order in which they were sent.
    const auto later = std::ranges::find_if(moves, [&](const Move& queued) { return queued.due > move.due; });
    moves.insert(later, move);
}

void Hands::Deliver() {
    const uint64_t now = Time::Frame();
    // Ends the short press before the queue runs: if the same direction is due on this frame, Turn
    // would otherwise find it already held and press nothing anew.
    if (pressEnd != 0 && now >= pressEnd) {
        pressEnd = 0;
        if (held == (pressedDirection == PlayerInput::Left ? -1.0f : 1.0f)) Turn(0);
    }
    while (!moves.empty() && moves.front().due <= now) {
        const Move move = moves.front();
        moves.pop_front();
        Perform(move);
    }
}

void Hands::Perform(const Move& move) {
    switch (move.kind) {
        case Move::Direction:
            Turn(move.direction);
            // A plain hold clears the end of an earlier short press, which would otherwise let go
            // of it.
            pressEnd = move.frames > 0 ? Time::Frame() + static_cast<uint64_t>(move.frames) : 0;
            pressedDirection = KeyFor(move.direction);
            break;
        case Move::Press:
            game.Hold(move.input);
            game.Release(move.input);
            break;
        case Move::Tap: game.TouchScreen(move.point); break;
    }
}

void Hands::Turn(float direction) {
    if (direction == held) return;
    if (held != 0) game.Release(KeyFor(held));
    if (direction != 0) game.Hold(KeyFor(direction));
    if (direction != 0) lastPress = Time::Frame();
    held = direction;
}

float Hands::HeldIn(int frames) const {
    const uint64_t then = Time::Frame() + static_cast<uint64_t>(frames);
    float direction = pressEnd != 0 && then >= pressEnd ? 0 : held;
    // Goes by the expected frame, since the pilot cannot know the scatter. A release chosen at 100
    // counts from 106, even if it is due at 108. The latest choice wins.
    for (const Move& move : moves) {
        if (move.kind != Move::Direction || move.expected > then) continue;
        const bool isOver = move.frames > 0 && then >= move.expected + static_cast<uint64_t>(move.frames);
        direction = isOver ? 0 : move.direction;
    }
    return direction;
}

bool Hands::IsSteering() const {
    return pressEnd != 0 || std::ranges::any_of(moves, [](const Move& move) { return move.kind == Move::Direction; });
}

uint64_t Hands::FramesSincePress() const {
    return Time::Frame() - lastPress;
}

bool Hands::IsComing(PlayerInput input) const {
    // A short press of a direction is queued as Direction, so it is not found here.
    return std::ranges::any_of(moves,
                               [&](const Move& move) { return move.kind == Move::Press && move.input == input; });
}

void Hands::Drop() {
    moves.clear();
    pressEnd = 0;
    chosen = 0;
    // Lets go at once, without the lag.
    Turn(0);
}
