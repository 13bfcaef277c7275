#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// Scrolls the pattern of a tiled sprite. Only the first one to start does.
class ScrollTexture : public Component {
public:
    static inline Ref<ScrollTexture> Instance;

    static void Describe(Schema<ScrollTexture>& schema);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<SpriteRenderer> material;
    /// Pictures a second.
    float speed = 0;
    Vec2 down = DOWN;
};
