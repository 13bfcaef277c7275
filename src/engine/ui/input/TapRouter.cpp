/*
 * Keeps a grip for fingers and keys that are down, and turns input events into presses, releases,
 * drags and touch notices. `Run` first releases buttons that can no longer be pressed, then
 * delivers the frame's events in order, and last lets keys without a button take one. It reads
 * what `Input::BeginFrame` has prepared, so it has to come after that. `CanPress` is asked both at
 * the press and at the click, since a blocker may appear in between.
 */
#include "engine/ui/input/TapRouter.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Blocker.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/input/Input.h"

namespace {

/// A finger that has moved further, in screen pixels, is swiping and no longer clicks.
constexpr float SWIPE_DISTANCE = 30;
/// The same in a scroll view, in pixels of the canvas.
constexpr float DRAG_DISTANCE = 12;
constexpr size_t MOST_TOUCHED_COLLIDERS = 16;

Vec2 ToWorld(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorld(screenPoint);
}

bool IsEarlierInTree(const Control* a, const Control* b) {
    return a->node->Precedes(*b->node);
}

void NotifyAll(const std::vector<Ref<Node>>& nodes, void (Component::*notice)()) {
    for (Node* node : nodes) {
        if (node) node->Notify(notice);
    }
}

bool IsAnyOn(std::span<Collider*> colliders, const Node& node) {
    return std::ranges::any_of(colliders, [&](const Collider* collider) { return collider->node == &node; });
}

}  // namespace

std::vector<TapRouter::Tappable> TapRouter::TappableButtons() const {
    std::vector<Tappable> tappable;
    if (!Camera::Main()) return tappable;
    for (Control* control : controls) {
        auto* button = dynamic_cast<Button*>(control);
        if (!button) continue;
        const Vec2 middle = button->node->Transform().Point(button->node->Get<Box>()->Area().Centre());
        const Vec2 point = Camera::Main()->WorldToScreen(middle);
        // The middle may be off the screen or under another control, and then a finger there would
        // not reach this button.
        if (Rect{{}, Screen::size}.Contains(point) && ButtonAt(point) == button) tappable.push_back({button, point});
    }
    std::ranges::sort(tappable, IsEarlierInTree, &Tappable::button);
    return tappable;
}

void TapRouter::Run() {
    if (!Camera::Main()) return;
    for (Grip& grip : grips) {
        if (grip.button && !CanPress(*grip.button)) Hold(grip, nullptr);
    }
    for (const InputEvent& event : Input::Events()) Deliver(event);
    FollowHeldKeys();
}

void TapRouter::Deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // The grip of a key has finger 0 by default, so keys are left out, or they could match a real
    // finger of that number.
    const auto finger =
        std::ranges::find_if(grips, [&](const Grip& grip) { return !grip.key && grip.finger == event.finger; });
    switch (event.kind) {
        case Kind::FingerDown: return PutFinger(event.finger, event.position);
        case Kind::FingerMove:
        case Kind::FingerUp:
            if (finger == grips.end()) return;
            MoveFinger(*finger, event.position);
            if (event.kind == Kind::FingerUp) Lift(finger, true);
            return;
        case Kind::KeyDown: return Hold(grips.emplace_back(Grip{.key = event.key}), ButtonFor(event.key));
        case Kind::KeyUp: return Lift(std::ranges::find(grips, std::optional(event.key), &Grip::key), true);
        case Kind::Wheel:
            if (ScrollView* view = ViewAt(event.position)) view->Nudge(event.notches);
            return;
        // Each `Lift` erases the first grip, so the loop ends.
        case Kind::Cancel:
            while (!grips.empty()) Lift(grips.begin(), false);
    }
}

void TapRouter::PutFinger(int64_t finger, Vec2 position) {
    Grip& grip = grips.emplace_back(Grip{.finger = finger, .start = position, .last = position});
    // Any control takes the finger, even one that is no button, and keeps it from the colliders.
    // The view is grabbed along with the button, because a press may still turn into a drag.
    if (ControlAt(position)) {
        grip.view = ViewAt(position);
        if (grip.view) grip.view->Grab();
        return Hold(grip, ButtonAt(position));
    }
    std::array<Collider*, MOST_TOUCHED_COLLIDERS> buffer{};
    for (const Collider* collider : Physics::OverlapPoint(ToWorld(position), ALL_LAYERS, buffer)) {
        // A node with several colliders is listed once, and so gets a single notice.
        if (std::ranges::count(grip.touched, collider->node, &Ref<Node>::Get) == 0)
            grip.touched.emplace_back(collider->node);
    }
    NotifyAll(grip.touched, &Component::OnTouchDown);
}

void TapRouter::MoveFinger(Grip& grip, Vec2 position) {
    // While pressed, such a button keeps its finger however far it moves, until another of its
    // kind lies under it. This test comes first so that a long slide does not count as a swipe.
    if (grip.button && grip.button->ActsWhileHeld()) {
        Button* under = ButtonAt(position);
        if (under && under != grip.button && under->ActsWhileHeld()) Hold(grip, under);
    } else if (Distance(grip.start, position) >
               (grip.view ? DRAG_DISTANCE * Canvas::Density(Screen::size) : SWIPE_DISTANCE)) {
        // Once set it stays set, so moving back to the start does not bring the button back. At a
        // canvas density of 2, a finger in a scroll view gets here after more than 24 screen
        // pixels.
        grip.isDragging = true;
        Hold(grip, nullptr);
    }
    // Just the step since the last move is passed on, so the content does not jump by the distance
    // covered before the drag began.
    if (grip.isDragging && grip.view) grip.view->Drag(ToWorld(position) - ToWorld(grip.last));
    grip.last = position;
}

void TapRouter::Lift(std::vector<Grip>::iterator place, bool isClick) {
    if (place == grips.end()) return;
    // The grip is moved out and erased before anyone is told, so the calls below work on this copy
    // and no longer find it in the list.
    const Grip grip = std::move(*place);
    grips.erase(place);
    if (grip.view) grip.view->LetGo();
    if (grip.button) grip.button->Release(isClick && CanPress(*grip.button));

    std::array<Collider*, MOST_TOUCHED_COLLIDERS> buffer{};
    std::span<Collider*> under;
    // After a cancel `under` stays empty, so each touched node that still exists gets
    // `OnTouchLost`.
    if (isClick && !grip.touched.empty()) under = Physics::OverlapPoint(ToWorld(grip.last), ALL_LAYERS, buffer);
    for (Node* node : grip.touched) {
        if (node) node->Notify(IsAnyOn(under, *node) ? &Component::OnTouchUp : &Component::OnTouchLost);
    }
}

void TapRouter::FollowHeldKeys() {
    for (Grip& grip : grips) {
        // A key that went down before its button could be pressed takes it later, but just if that
        // button acts while held. Others need a new key press.
        Button* button = grip.key && !grip.button ? ButtonFor(*grip.key) : nullptr;
        if (button && button->ActsWhileHeld()) Hold(grip, button);
    }
}

void TapRouter::Hold(Grip& grip, Button* button) {
    if (Button* old = std::exchange(grip.button, button)) old->Release(false);
    if (grip.button) grip.button->Press();
}

Control* TapRouter::ControlAt(Vec2 screenPoint) const {
    const Vec2 point = ToWorld(screenPoint);
    Control* top = nullptr;
    for (Control* control : controls) {
        if (control->Covers(point) && (!top || IsEarlierInTree(top, control))) top = control;
    }
    return top;
}

Button* TapRouter::ButtonAt(Vec2 screenPoint) const {
    auto* button = dynamic_cast<Button*>(ControlAt(screenPoint));
    // The topmost control decides: if it is no button, or one that cannot be pressed, the result
    // is null even when a pressable button lies beneath it.
    return button && CanPress(*button) ? button : nullptr;
}

ScrollView* TapRouter::ViewAt(Vec2 screenPoint) const {
    const Control* top = ControlAt(screenPoint);
    ScrollView* view = top ? top->node->GetInParents<ScrollView>() : nullptr;
    return view && !IsBlocked(*view) ? view : nullptr;
}

Button* TapRouter::ButtonFor(KeyCode key) const {
    Button* top = nullptr;
    for (Control* control : controls) {
        auto* button = dynamic_cast<Button*>(control);
        // Unlike in `ButtonAt`, a button that cannot be pressed is skipped, so the key goes to an
        // earlier one that can.
        if (!button || std::ranges::count(button->Keys(), key) == 0 || !CanPress(*button)) continue;
        if (!top || IsEarlierInTree(top, button)) top = button;
    }
    return top;
}

bool TapRouter::IsBlocked(const Control& control) const {
    return std::ranges::any_of(controls, [&](const Control* other) {
        const auto* blocker = dynamic_cast<const Blocker*>(other);
        if (!blocker) return false;
        // A blocker leaves what is inside it free until it closes, and stops what comes before it
        // in the tree. With the order A, blocker, B and neither inside it, A is blocked and B is
        // not.
        return control.node->IsWithin(*blocker->node) ? blocker->isClosing : IsEarlierInTree(&control, blocker);
    });
}

bool TapRouter::CanPress(const Button& button) const {
    return button.IsRunning() && button.interactable && !IsBlocked(button);
}
