#pragma once

#include "engine/scene/Component.h"

class Rig;

/// Lets the events of a tutorial pop-up's animator play clips on the figures in it.
class TutPopUp1 : public Component {
public:
    static void Describe(Schema<TutPopUp1>& schema);

    /// The clip loops when `loop` is above 0.
    void PlayAnim(int index, const std::string& clip, float loop);
    /// The same, once the figure's current clip has ended.
    void AddAnim(int index, const std::string& clip, float loop);

private:
    std::vector<Ref<Rig>> anims;
};
