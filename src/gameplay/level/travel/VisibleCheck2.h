#pragma once

#include "engine/scene/Component.h"

class TeleportPortal;

/// On a picture within a portal: tells the portal whether it is on screen.
class VisibleCheck2 : public Component {
private:
    void OnLoad() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Ref<TeleportPortal> portal;
};
