#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/flow/GameMode.h"
#include "framework/motion/Easing.h"

class Image;
class Label;

/// One level on a page of the level selection. The current one pulses.
class LevelButton : public Component {
public:
    static void Describe(Schema<LevelButton>& schema);

    void SetUp(int level, GameMode mode, bool isSelected, bool isUnlocked);
    void Select();

    /// Counted from 0.
    int level = 0;
    bool isLocked = true;
    bool isSelected = false;

private:
    void OnEnable() override { pulse.angle = 0; }
    void OnFrame() override;

    void CycleFace();

    Ref<Label> levelText;
    Ref<Node> bossMark;
    Ref<Node> lockMark;
    Ref<Image> panelImg;
    Sprite lockedSprite;
    Sprite unlockedSprite;
    Sprite currentSprite;
    /// The current level's face goes through these, if there are any.
    std::vector<Sprite> frameSprites;
    Color passedColor;
    Color currentColor;
    Color lockColor;

    GameMode mode = GameMode::Block;
    Pulse pulse{.depth = 1.0f / 13, .anglePerTick = PI / 30};
    size_t frame = 0;
    float speedTimer = 0.1f;
};
