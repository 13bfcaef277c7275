#pragma once

#include "engine/scene/Component.h"

class Label;

/// A text of a scene that pops up a damage or a multiplier, and stays up for as long as new ones keep coming.
class DamagePopUpText : public Component {
public:
    static void Describe(Schema<DamagePopUpText>& schema);

    void SetUp(int damage, int multiply);

private:
    void OnDisable() override;
    Routine DoPop();

    Ref<Label> text;
    float timer = 0;
};
