#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/ui/input/KeyCode.h"

/// Something that a finger or a key did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Wheel, Cancel };

    Kind kind;
    int64_t finger = 0;
    Vec2 position{};
    KeyCode key{};
    float notches = 0;
};

/// A finger on the screen, as one frame sees it.
struct Touch {
    int64_t finger;
    Vec2 start;
    Vec2 position;
    /// Whether it went down, and whether it came up, in this frame. A quick tap does both.
    bool began = true;
    bool ended = false;
};

/// Fingers and keys. Whoever runs the game feeds it at any time; the game sees that in its next frame.
class Input : public Current<Input> {
public:
    /// The finger that the mouse stands for while its button is down.
    static constexpr int64_t MOUSE = -1;

    // Positions are screen pixels from the bottom left. What makes no sense, like a move of a finger that is not down
    // or a key's repeat, is dropped.
    void FingerDown(int64_t finger, Vec2 position) { queue.push_back({Kind::FingerDown, finger, position}); }
    void FingerMove(int64_t finger, Vec2 position) { queue.push_back({Kind::FingerMove, finger, position}); }
    void FingerUp(int64_t finger, Vec2 position) { queue.push_back({Kind::FingerUp, finger, position}); }
    void KeyDown(KeyCode key) { queue.push_back({.kind = Kind::KeyDown, .key = key}); }
    void KeyUp(KeyCode key) { queue.push_back({.kind = Kind::KeyUp, .key = key}); }
    /// `notches` are positive away from the player.
    void TurnWheel(Vec2 position, float notches) {
        queue.push_back({.kind = Kind::Wheel, .position = position, .notches = notches});
    }
    /// Lets go of every finger and key without a click: the app has lost the focus.
    void Cancel() { queue.push_back({Kind::Cancel}); }

    /// Whether the key went down in this frame.
    static bool WentDown(KeyCode key);
    /// The finger that has been down the longest, whether or not a control took it.
    static std::optional<Touch> FirstTouch();
    /// All that happened in this frame, in order.
    static std::span<const InputEvent> Events() { return Get().events; }

    void BeginFrame();

private:
    using Kind = InputEvent::Kind;

    /// False for an event that changes nothing.
    bool Apply(const InputEvent& event);

    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::bitset<EnumNames(KeyCode{}).size()> heldKeys;
};
