#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A badge that a level event shows for a second.
class FinishMark : public Component {
public:
    static inline Ref<FinishMark> Instance;

    static void Describe(Schema<FinishMark>& schema);

    void SetUp();
    void Hide();
    void Deactive() { node->SetActive(false); }

private:
    void OnLoad() override;
    void OnCreate() override;

    Ref<Animator> anim;
};
