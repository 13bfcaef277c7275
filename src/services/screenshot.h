#pragma once

#include "engine/scene/Component.h"

/// In test builds the space key saves a picture of the screen at twice its size.
class screenshot : public Component {
public:
    static void Describe(Schema<screenshot>& schema);

    /// Asks for a picture without the key.
    bool TakeAShot = false;

private:
    void OnLateFrame() override;
};
