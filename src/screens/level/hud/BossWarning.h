#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A banner that appears with a sound. Its own animation ends by calling `Deactive`.
class BossWarning : public Component {
public:
    static void Describe(Schema<BossWarning>& schema);

    void Show(float delay) { CallLater(&BossWarning::DoShow, delay); }
    void DoShow();
    void Deactive() { node->SetActive(false); }
    /// Hides it, and forgets a showing that is still to come.
    void Cancel();

private:
    AudioClip sfx;
};
