#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/flow/GameMode.h"

class ModeButton;

/// The row of mode buttons. A button that is bound to it starts its mode at once, without the level selection.
class ModeButtonManager : public Component {
public:
    static void Describe(Schema<ModeButtonManager>& schema);

    void SetUp();
    void OnSelected(GameMode mode);

    std::vector<Ref<ModeButton>> buttons;

private:
    Ref<Node> holder;
};
