#pragma once

#include "gameplay/level/beams/BeamEmitter.h"

/// A beam of light, which powers the receiver that it ends on.
class Crystal : public BeamEmitter {
private:
    std::string_view TargetTag() const override { return "Crystal"; }
    void OnReached(Node& target) override;
    void OnLeft(Node& target) override;
};
