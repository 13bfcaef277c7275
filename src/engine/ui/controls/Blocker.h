#pragma once

#include "engine/ui/controls/Control.h"

/// Keeps taps and keys from the world and from every control before it in the tree, all over the screen.
class Blocker : public Control {
public:
    bool Covers(Vec2) const override { return true; }

    /// While it is set, the controls below its node take nothing either. Switching the node off clears it.
    bool isClosing = false;

private:
    void OnLoad() override {}
    void OnDisable() override {
        isClosing = false;
        Control::OnDisable();
    }
};
