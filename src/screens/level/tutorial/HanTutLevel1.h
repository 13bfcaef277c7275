#pragma once

#include "engine/scene/Component.h"

/// A hand in level 1 that only the very first play shows.
class HanTutLevel1 : public Component {
private:
    void OnCreate() override;
};
