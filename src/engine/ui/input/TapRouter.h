#pragma once

#include <optional>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/input/KeyCode.h"

class Button;
class Control;
class Node;
class ScrollView;
struct InputEvent;

/// Hands each finger and key to the control it is meant for. A finger that no control takes goes to the colliders under
/// it.
///
/// A button that is switched off or covered by a blocker while it is held comes up without a click. One that acts
/// while held also takes a finger that slides over from its like, and a key that is already down.
class TapRouter : public Current<TapRouter> {
public:
    struct Tappable {
        Button* button;
        /// The screen pixel, from the bottom left, at which a finger reaches it.
        Vec2 point;
    };

    /// The buttons that a finger on their middle would press right now, in the order of the tree.
    std::vector<Tappable> TappableButtons() const;

    void Add(Control& control) { controls.push_back(&control); }
    void Remove(Control& control) { std::erase(controls, &control); }

    /// Delivers this frame's input.
    void Run();

private:
    /// A finger or a key that is down, and what it holds.
    struct Grip {
        int64_t finger = 0;
        std::optional<KeyCode> key;
        Vec2 start;
        Vec2 last;
        Ref<Button> button;
        Ref<ScrollView> view;
        std::vector<Ref<Node>> touched;
        bool isDragging = false;
    };

    void Deliver(const InputEvent& event);
    void PutFinger(int64_t finger, Vec2 position);
    void MoveFinger(Grip& grip, Vec2 position);
    void Lift(std::vector<Grip>::iterator place, bool isClick);
    void FollowHeldKeys();
    /// Lets go of the grip's button without a click, and presses another or none.
    static void Hold(Grip& grip, Button* button);

    Control* ControlAt(Vec2 screenPoint) const;
    Button* ButtonAt(Vec2 screenPoint) const;
    ScrollView* ViewAt(Vec2 screenPoint) const;
    Button* ButtonFor(KeyCode key) const;
    bool IsBlocked(const Control& control) const;
    bool CanPress(const Button& button) const;

    std::vector<Control*> controls;
    std::vector<Grip> grips;
};
