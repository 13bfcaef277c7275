#pragma once

#include "engine/scene/Component.h"

/// The one pointing hand that a level can put wherever it likes.
class HandTut : public Component {
public:
    static inline Ref<HandTut> Instance;

    static void Describe(Schema<HandTut>& schema);

    void SetUp(Vec2 pos);
    void Hide() { node->SetActive(false); }

private:
    void OnCreate() override;
};
