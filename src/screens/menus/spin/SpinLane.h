/*
 * Shows one prize; the icon is public because SpinPanel pays out from its node.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct RewardData;

/// One slot of the wheel.
class SpinLane : public Component {
public:
    static void Describe(Schema<SpinLane>& schema);

    void SetUp(const RewardData& data);

    Ref<Label> rewardText;
    Ref<Image> rewardIcon;
};
