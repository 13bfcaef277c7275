#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// The selected hero's HP as a row of pips, and the player's hearts.
class HealthBar : public Component {
public:
    static void Describe(Schema<HealthBar>& schema);

    void InitHP();
    /// Also lights the pip that was just lost, for a second.
    void UpdateHP();
    void OnUpdate(int current);

private:
    void OnLoad() override;
    void OnStart() override;

    /// `firstLost` is the picture for the first pip that is gone.
    void ShowPips(Sprite firstLost);
    Routine DoSettle();

    Ref<Label> totalHeartText;
    Ref<Node> pipRow;
    std::vector<Ref<Image>> hpObjs;
    Sprite redSprite;
    Sprite yellowSprite;
    Sprite greySprite;
};
