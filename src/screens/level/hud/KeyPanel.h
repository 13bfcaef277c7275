#pragma once

#include "engine/scene/Component.h"

/// One slot for each key that the heroes can carry, by the key's id.
class KeyPanel : public Component {
public:
    static inline Ref<KeyPanel> Instance;

    static void Describe(Schema<KeyPanel>& schema);

    /// Shows the panel with every slot empty.
    void SetUp();
    void SetActive(bool active) { node->SetActive(active); }
    void SetKey(int index, bool active) { GetTarget(index).SetActive(active); }
    /// Where a collected key flies to.
    Node& GetTarget(int index) const { return *keys.at(index); }

private:
    void OnLoad() override;
    void OnCreate() override { Instance = this; }

    std::vector<Ref<Node>> keys;
};
