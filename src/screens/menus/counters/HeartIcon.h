#pragma once

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

class Label;

/// The counter of hearts.
class HeartIcon : public Component {
public:
    static void Describe(Schema<HeartIcon>& schema);

    void OnUpdate(int totalHeart);
    void OnUpdateTime(TimeSpan span);
    void OnAdded(int amount);

    // It keeps itself up to date, and a tap is for the button beside it.
    void SetUp() {}
    void OnClick() {}

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { isActive = false; }

    void ShowPlusText(int amount);

    Ref<Label> amountText;
    /// With `timePanel`, only on a counter that shows a refill countdown.
    Ref<Label> timeText;
    Ref<Label> plusText;
    Ref<Node> timePanel;
    Ref<Node> moreIcon;
    bool isActive = false;
};
