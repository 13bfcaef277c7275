#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class HiddenLayer;
class TerrainShape;

/// Falls to three blows of the sword, and uncovers the hidden layer that shares its parent.
class BreakableWall : public Component {
public:
    static void Describe(Schema<BreakableWall>& schema);

    /// One blow.
    void Break();

private:
    void OnCreate() override;
    void ShowStage();

    /// Intact, cracked, and about to fall.
    std::array<Ref<TerrainShape>, 3> walls;
    /// The outline that the stages take over.
    Ref<TerrainShape> ctr;
    AudioClip breakSFX;
    /// For the blows before the last.
    AudioClip breakSFX2;
    Ref<HiddenLayer> hiddenLayer;
    size_t count = 0;
};
