#pragma once

#include "engine/scene/Component.h"

class PlayerController;

/// On a hero's rig: tells the hero whether it is on screen.
class VisibleCheck : public Component {
private:
    void OnLoad() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Ref<PlayerController> pc;
};
