#pragma once

#include "framework/effects/particles/ParticleEffect.h"
#include "framework/effects/text/PopUp.h"

/// Base of the effects that pop up a text among their particles. Busy until the text has faded.
class TextEffect : public ParticleEffect {
public:
    static void Describe(Schema<TextEffect>& schema);

    using ParticleEffect::Active;
    void Active(SpriteRenderer& sr) override;
    bool IsUsing() const override { return isUsing; }

protected:
    /// Starts the text's animation anew, carried by the effect's node.
    void Pop(PopUp style);

    Ref<Label> text;

private:
    Routine DoPop(PopUp style);
};
