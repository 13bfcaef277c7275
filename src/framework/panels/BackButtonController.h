#pragma once

#include "engine/scene/Component.h"

class IBack;

/// The stack of open panels, of which the back key closes the top one.
class BackButtonController : public Component {
public:
    static inline Ref<BackButtonController> Instance;

    /// Turns the key off: for a second, or with `setBackManually` until something turns it on.
    /// The panel must be a component.
    void Register(IBack& panel, bool setBackManually);
    /// Only the top panel leaves the stack.
    void UnRegister(IBack& panel);
    void Back();
    void SetBack() { canBack = true; }

    bool canBack = true;

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    std::vector<Ref<Component>> stack;
    float timeBetweenBack = 0.5f;
    float timer = 0;
};
