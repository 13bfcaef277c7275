#pragma once

#include <span>
#include <vector>

#include "engine/content/Bindings.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/input/KeyCode.h"

/// Calls its bindings when a finger or one of its keys presses it, and gives way under the press.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// Those for a click, for going down and for coming up.
    std::vector<const Binding*> AllBindings() const;
    /// Whether one of them is "Class.Operation".
    bool IsBoundTo(std::string_view operation) const;
    std::span<const KeyCode> Keys() const { return keys; }
    void SetKeys(std::vector<KeyCode> value) { keys = std::move(value); }
    /// Whether it is a control that acts for as long as it is held, like a direction.
    bool ActsWhileHeld() const { return !up.All().empty(); }

    /// Every press is followed by one release. It is down from the first of several presses to the last release.
    void Press();
    void Release(bool isClick);

    /// Sets `interactable`, and fades the button while it is not.
    void SetUsable(bool value) {
        interactable = value;
        node->opacity = value ? 1 : 0.55f;
    }

    /// One that is not still keeps taps from what lies under it.
    bool interactable = true;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    /// Scales the node on top of whatever scale the game or an animator last gave it.
    void SetSqueeze(float factor);

    Bindings click;
    Bindings down;
    Bindings up;
    std::vector<KeyCode> keys;
    float pressedScale = 0.92f;

    int presses = 0;
    float squeeze = 1;
    float squeezeSpeed = 0;
    Vec2 restScale;
    Vec2 squeezedScale;
};
