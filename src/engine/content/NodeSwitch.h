#pragma once

#include "engine/scene/Component.h"

/// Lets content switch a node: `NodeSwitch.SetActive(true) on Bridge`.
class NodeSwitch : public Component {
public:
    static void Describe(Schema<NodeSwitch>& schema);

    void SetActive(bool active) { node->SetActive(active); }
};
