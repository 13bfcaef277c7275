#pragma once

#include "engine/scene/Component.h"

class PlayerController;

/// The sensor at a hero's head that hooks it onto whatever is tagged "Grab".
class GrabPos : public Component {
private:
    void OnLoad() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<PlayerController> pc;
};
