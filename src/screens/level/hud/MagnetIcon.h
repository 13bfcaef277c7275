#pragma once

#include "engine/scene/Component.h"

class Label;

/// The time that the magnet has left.
class MagnetIcon : public Component {
public:
    static void Describe(Schema<MagnetIcon>& schema);

    void SetActive(bool active) { node->SetActive(active); }
    /// Shows the seconds that are left, or that none are.
    void Count(int totalTime);
    void UpdateTime(int totalTime);

private:
    Ref<Label> timeText;
};
