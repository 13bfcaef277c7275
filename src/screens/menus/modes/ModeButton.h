#pragma once

#include "engine/scene/Component.h"
#include "framework/motion/Easing.h"
#include "screens/menus/modes/ChallengeMode.h"

class Image;
class Label;

/// A challenge mode on the home screen, with the player's progress in it or the level that opens it.
class ModeButton : public Component {
public:
    static void Describe(Schema<ModeButton>& schema);

    void OnSelected();

    /// Whether any of its levels is open.
    bool canSelect = false;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnFrame() override;

    bool HasLevels() const;

    GameMode mode = GameMode::Dungeon;
    Ref<Label> text;
    Ref<Node> notiObj;
    ChallengeSprites iconSprites;
    ChallengeSprites disableSprites;
    Sprite panelLockSprite;
    Sprite panelUnlockSprite;
    Ref<Image> img;
    Ref<Image> panelImg;
    Pulse pulse{.depth = 0.125f, .anglePerTick = PI / 20};
};
