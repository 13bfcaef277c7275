#pragma once

#include "engine/scene/Component.h"
#include "screens/level/crates/PrizeInfo.h"

class Image;
class Label;
class ParticleSystem;
class Rig;

/// One crate, which a key opens.
class RandomCrateButton : public Component {
public:
    static void Describe(Schema<RandomCrateButton>& schema);

    void SetUp(const PrizeInfo& prizeInfo);
    /// Whether it looks ready for a key, or locked. An opened crate stays as it is.
    void SetState(bool active);
    void SelectBox();

private:
    void OnLoad() override;

    Routine DoReveal();

    Ref<Image> iconImg;
    Ref<Label> descriptionText;
    Ref<Rig> anim;
    Ref<Node> lockObj;
    Ref<Node> openObj;
    Ref<ParticleSystem> ps;
    Ref<Node> iconTransform;

    PrizeInfo info;
    bool isOpened = false;
};
