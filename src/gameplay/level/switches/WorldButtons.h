#pragma once

#include "engine/content/Bindings.h"
#include "engine/scene/Component.h"

class Animator;

// Things in a level that act when their collider is touched. An open panel keeps every touch from them.

/// Acts at any time.
class SpriteButton : public Component {
public:
    static void Describe(Schema<SpriteButton>& schema);

    void OnTouchDown() override { action.Invoke(); }

private:
    Bindings action;
};

/// Acts until the level is done.
class Button2D : public Component {
public:
    static void Describe(Schema<Button2D>& schema);

    void OnTouchDown() override;

private:
    Bindings callback;
};

/// Can be held down until the level is done, and acts when it is let go over it.
class Button2D2 : public Component {
public:
    static void Describe(Schema<Button2D2>& schema);

    void OnTouchDown() override;
    void OnTouchUp() override;
    /// The finger slid off, or the touch was cancelled: it comes up without acting.
    void OnTouchLost() override;

private:
    void OnFrame() override;

    Bindings callback;
    Ref<Animator> anim;
    bool isDown = false;
    float timer = 0;
};
