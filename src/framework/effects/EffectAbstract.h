#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class SpriteRenderer;

/// A short-lived visual effect that `EffectManager` hands out. Each `Active` starts it in another way; a kind ignores
/// the ways it has no use for, except the two that throw `std::logic_error`.
class EffectAbstract : public Component {
public:
    virtual void Active() {}
    virtual void Active(Node& /*parent*/) {}
    /// Shaped like that sprite.
    virtual void Active(SpriteRenderer&) {}
    /// Throws unless the kind takes a colour.
    virtual void Active(Vec2 pos, Color color);
    virtual void Active(Vec2 pos) = 0;
    /// From `pos` to the point `direction`. Throws unless the kind has two ends.
    virtual void Active(Vec2 pos, Vec2 direction);
    virtual void Active(Vec2 /*pos*/, int /*amount*/) {}
    virtual void Active(Vec2 /*pos*/, int /*amount*/, bool /*isCritical*/) {}
    virtual void Active(Vec2 /*pos*/, std::string_view /*amount*/) {}

    /// True while it must not be handed out again.
    virtual bool IsUsing() const = 0;
    virtual void Deactive();

protected:
    void ShowAt(Vec2 pos);

    bool isUsing = false;
};
