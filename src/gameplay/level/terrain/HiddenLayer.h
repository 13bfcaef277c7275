#pragma once

#include "engine/scene/Component.h"

class TerrainShape;
struct TerrainStyle;

/// Ground that is only drawn, in front of a secret, and fades away to uncover it.
class HiddenLayer : public Component {
public:
    static void Describe(Schema<HiddenLayer>& schema);

    void Reveal() { Restart(c, DoFade(0)); }
    void Hide() { Restart(c, DoFade(1)); }

private:
    void OnCreate() override;
    Routine DoFade(float alpha);

    Ref<TerrainShape> renderer;
    std::vector<const TerrainStyle*> fillTextures;
    /// It starts uncovered.
    bool isReveal = false;
    RoutineId c = RoutineId::None;
};
