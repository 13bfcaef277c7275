/*
 * Counts the presses on a button, calls its bindings at the first press and the last release, and
 * moves its scale by a damped spring each late frame.
 */
#include "engine/ui/controls/Button.h"

#include "engine/content/Schema.h"

namespace {

// The spring that moves the button, for each frame.
constexpr float STIFFNESS = 0.35f;
constexpr float DAMPING = 0.62f;
constexpr float AT_REST = 0.001f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>()
        .Field("click", &Button::click)
        .Field("down", &Button::down)
        .Field("up", &Button::up)
        .Field("keys", &Button::keys)
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale);
}

std::vector<const Binding*> Button::AllBindings() const {
    std::vector<const Binding*> all;
    for (const Bindings* bindings : {&click, &down, &up}) {
        for (const Binding& binding : bindings->All()) all.push_back(&binding);
    }
    return all;
}

bool Button::IsBoundTo(std::string_view operation) const {
    return std::ranges::any_of(AllBindings(), [&](const Binding* binding) { return binding->Matches(operation); });
}

void Button::Press() {
    if (presses++ > 0) return;
    // A push ahead of the spring's own: from rest at 0.92 it is -0.028, and the next late frame
    // makes it (-0.028 - 0.028) * 0.62, about -0.035.
    squeezeSpeed = (pressedScale - squeeze) * STIFFNESS;
    down.Invoke();
}

void Button::Release(bool isClick) {
    if (--presses > 0) return;
    up.Invoke();
    // Only the last release decides whether it was a click, and `up` is called before `click`.
    if (isClick) click.Invoke();
}

void Button::OnDisable() {
    squeezeSpeed = 0;
    SetSqueeze(1);
    Control::OnDisable();
}

void Button::OnLateFrame() {
    const float target = presses > 0 ? pressedScale : 1;
    squeezeSpeed = (squeezeSpeed + (target - squeeze) * STIFFNESS) * DAMPING;
    // Both must be small, as the spring can pass its target at full speed.
    const bool hasSettled = std::abs(target - squeeze) < AT_REST && std::abs(squeezeSpeed) < AT_REST;
    if (hasSettled) squeezeSpeed = 0;
    SetSqueeze(hasSettled ? target : squeeze + squeezeSpeed);
}

void Button::SetSqueeze(float factor) {
    if (squeeze == 1 && factor == 1) return;
    // A scale other than the one last set here came from elsewhere and becomes the new base: if 2
    // was set, a factor of 0.93 gives 1.86.
    if (squeeze == 1 || node->LocalScale() != squeezedScale) restScale = node->LocalScale();
    squeeze = factor;
    squeezedScale = restScale * factor;
    node->SetLocalScale(squeezedScale);
}
