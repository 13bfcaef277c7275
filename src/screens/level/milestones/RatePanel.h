#pragma once

#include <array>

#include "engine/graphics/Sprite.h"
#include "framework/panels/Panel.h"

class Button;
class Image;
class Label;

/// Asks the player for stars. All five lead to the game's page in the store.
class RatePanel : public Panel {
public:
    static inline Ref<RatePanel> Instance;

    static void Describe(Schema<RatePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    /// Chooses the stars up to that one, counted from 0; -1 chooses none.
    void SetStar(int index);
    void RateNow();
    void Later() { Close(); }

private:
    static constexpr int STAR_COUNT = 5;

    Ref<Node> ratePanel;
    std::array<Ref<Image>, STAR_COUNT> starImgs;
    Sprite starActiveSprite;
    Sprite starDeactiveSprite;
    /// For the last star.
    Sprite starDeactivesSprite2;
    Ref<Button> rateBtn;
    Ref<Image> rateBtnImg;
    Sprite rateSprite;
    Sprite rateDeactiveSprite;
    Ref<Label> rateText;
    Color rateColor;
    Color rateDeactiveColor;
    /// They point at the stars, and then at the button.
    Ref<Node> hand1;
    Ref<Node> hand2;

    int currentStar = 0;
};
