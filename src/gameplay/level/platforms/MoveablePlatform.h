#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/switches/TriggerableObject.h"

class Body;
class LineRenderer;

/// Rests at the first point of its path, and travels to the second while it is held.
class MoveablePlatform : public TriggerableObject {
public:
    static void Describe(Schema<MoveablePlatform>& schema);

    bool IsFan() const override { return false; }

private:
    void OnLoad() override;
    void OnCreate() override;
    Routine DoTrigger(bool isHeld) override;

    Ref<Body> platformRB;
    Ref<Node> wpHolder;
    std::array<Vec2, 2> wps;
    float speed = 1;
    /// It is driven by its velocity, so that an obstacle can hold it back.
    bool isSideWay = false;
    AudioClip moveSFX;
    AudioClip arriveSFX;
    Ref<LineRenderer> line;
};
