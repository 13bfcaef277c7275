/*
 * Turns the input queued since the last frame into this frame's events and the state of fingers
 * and keys. `BeginFrame` applies the queue in order and keeps the events that `Apply` accepts, so
 * it has to run before anything asks about the frame. The static queries then read that result
 * until the next call.
 */
#include "engine/ui/input/Input.h"

#include <algorithm>

bool Input::WentDown(KeyCode key) {
    return std::ranges::any_of(
        Events(), [key](const InputEvent& event) { return event.kind == Kind::KeyDown && event.key == key; });
}

std::optional<Touch> Input::FirstTouch() {
    const std::vector<Touch>& touches = Get().touches;
    return touches.empty() ? std::nullopt : std::optional(touches.front());
}

void Input::BeginFrame() {
    // A touch stays through the frame in which it ended, and goes at the start of the next.
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) touch.began = false;

    events.clear();
    for (const InputEvent& event : queue) {
        if (Apply(event)) events.push_back(event);
    }
    queue.clear();
}

bool Input::Apply(const InputEvent& event) {
    // An ended touch does not match, so a finger that taps twice within one frame gets two
    // touches.
    const auto touch =
        std::ranges::find_if(touches, [&](const Touch& other) { return other.finger == event.finger && !other.ended; });
    switch (event.kind) {
        case Kind::FingerDown:
            if (touch != touches.end()) return false;
            touches.push_back({event.finger, event.position, event.position});
            return true;
        case Kind::FingerMove:
        case Kind::FingerUp:
            if (touch == touches.end()) return false;
            touch->position = event.position;
            touch->ended = event.kind == Kind::FingerUp;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            // This is the bitset's proxy and not a `bool`, so `flip` writes to `heldKeys`.
            auto isHeld = heldKeys[static_cast<size_t>(event.key)];
            if (isHeld == (event.kind == Kind::KeyDown)) return false;
            isHeld.flip();
            return true;
        }
        case Kind::Wheel: return true;
        case Kind::Cancel:
            touches.clear();
            heldKeys.reset();
            return true;
    }
    return false;
}
