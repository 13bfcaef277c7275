#pragma once

#include "engine/ui/controls/Control.h"

class Box;

/// Shows a larger child through its own box, and lets a finger drag and fling it along one axis, in real time.
class ScrollView : public Control {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// Back to the top, or to the left.
    void ScrollToStart();

    /// Between these two it moves only as it is dragged.
    void Grab() { ++fingers; }
    void LetGo() { --fingers; }
    void Drag(Vec2 worldOffset);
    /// Flings it by some notches of a mouse wheel, towards the start for positive ones.
    void Nudge(float notches);

private:
    void OnLateFrame() override;
    void OnGather(DrawQueue& queue) override;

    /// The way that the content moves as more of its end comes into view.
    Vec2 Forward() const { return horizontal ? LEFT : UP; }
    /// How far it has been pulled past its end, or (negative) past its start.
    float Overshoot() const;
    void Coast();

    Ref<Box> content;
    bool horizontal = false;

    float scrolled = 0;
    float scrolledBefore = 0;
    /// For each frame.
    float speed = 0;
    int fingers = 0;
};
