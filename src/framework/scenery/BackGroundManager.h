#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The chapter's three background layers. It hangs on the camera and keeps covering its view.
class BackGroundManager : public Component {
public:
    static void Describe(Schema<BackGroundManager>& schema);

    void SetUp();
    void Set(int id);

private:
    void OnLoad() override;
    void OnEnable() override { SetUp(); }
    void OnLateFrame() override;

    Ref<SpriteRenderer> backGroundImg;
    Ref<SpriteRenderer> backLightImg;
    Ref<SpriteRenderer> backLight2Img;
    std::vector<Sprite> bgSprites;
    std::vector<Sprite> backLightSprites;
    std::vector<Sprite> backLight2Sprites;
    /// How much of the camera's travel each of the two nearer layers shows.
    std::array<float, 2> parallax{};
};
