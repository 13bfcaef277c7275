#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Shows the special skins in turn, on the button to their shop.
class SpecialSkinIcon : public Component {
public:
    static void Describe(Schema<SpecialSkinIcon>& schema);

private:
    static constexpr float SECONDS_PER_SKIN = 2;

    void OnCreate() override;
    void OnFrame() override;

    std::vector<Sprite> sprites;
    Ref<Image> icon;
    float timer = SECONDS_PER_SKIN;
    size_t index = 0;
};
