#pragma once

#include "engine/scene/Component.h"

/// The backdrop under the banner ad.
class AdPanel : public Component {
public:
    static inline Ref<AdPanel> Instance;

    void Init();
    void SetActive(bool active) { node->SetActive(active); }

private:
    void OnStart() override { Init(); }
};
