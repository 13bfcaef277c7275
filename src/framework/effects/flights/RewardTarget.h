#pragma once

#include "engine/scene/Component.h"

/// Announces its node as the counter that `RewardEffect` flies icons to for one target index. Of several with the
/// same index the front one on show is taken.
class RewardTarget : public Component {
public:
    static void Describe(Schema<RewardTarget>& schema);

    int index = 0;
};
