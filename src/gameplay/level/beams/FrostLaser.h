#pragma once

#include "gameplay/level/beams/BeamEmitter.h"

/// A beam of frost, which freezes the pool that it ends on.
class FrostLaser : public BeamEmitter {
public:
    static void Describe(Schema<FrostLaser>& schema);

private:
    std::string_view TargetTag() const override { return "Water"; }
    void OnReached(Node& target) override;
    void OnLeft(Node& target) override;
    void OnFrame() override;

    /// Pictures a second; below 0, the pattern flows away from the emitter.
    float scrollSpeed = -2;
};
