#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The sign that pops up over something that can be used. It comes to rest half a unit below where it is placed.
class NoticeInteractObject : public Component {
public:
    static void Describe(Schema<NoticeInteractObject>& schema);

    /// Pops up from nothing, even if it is showing.
    void Show();
    void Hide();

private:
    Routine DoShow();
    Routine DoHide();
    void Approach(float scale, Vec2 position);

    AudioClip noticeSFX;
    /// Where it was placed; known from the first `Show`.
    std::optional<Vec2> defaultPos;
};
