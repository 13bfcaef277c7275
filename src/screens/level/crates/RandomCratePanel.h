#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"
#include "screens/level/crates/PrizeInfo.h"

class Image;
class Label;
class RandomCrateButton;
class Rig;

/// The bonus after a boss: crates with prizes dealt at random, three keys, and three more for each ad. It starts a
/// new visit whenever it is switched on, and leads back to the result panel.
class RandomCratePanel : public Panel {
public:
    static inline Ref<RandomCratePanel> Instance;

    static void Describe(Schema<RandomCratePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    void Deactive() override;

    /// Spends a key. False when none is left.
    bool OnSelect(RandomCrateButton& button);
    void SelectMore();
    void UpdateKey();
    /// Drops a key into its place.
    void SetKey(int key) { Start(DoShowKey(key)); }

private:
    static constexpr int KEY_COUNT = 3;

    void OnLoad() override;
    void OnEnable() override { SetUp(); }

    void Deal();
    void RefillKeys();
    void OfferMoreKeys(bool isOffered);
    Routine DoShowKey(int key);

    /// The last is shown as the best.
    std::vector<PrizeInfo> prizeInfos;
    std::vector<Ref<RandomCrateButton>> buttons;
    std::array<Ref<Image>, KEY_COUNT> keys;
    Ref<Node> keyObj;
    Ref<Node> openMoreBtn;
    Ref<Node> skipObj;
    Ref<Node> closeObj;
    Ref<Label> bestPrizeText;
    Ref<Rig> anim;
    std::array<AudioClip, KEY_COUNT> openSFXs;
    AudioClip keySFX;

    int totalKey = KEY_COUNT;
    int totalOpen = 0;
    /// The keys used since the last refill.
    int count = 0;
    Color defaultColor = WHITE;
    Vec2 defaultScale{1, 1};
};
