#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Label;
class Rig;
class ShopButtons;
struct Item;
struct ItemList;

/// The screen between levels: the hero, the play button and the way into every menu.
class Home : public Component {
public:
    static inline Ref<Home> Instance;

    static void Describe(Schema<Home>& schema);

    void PostInit();
    /// Brings all on the screen up to the player's progress, and may offer a skin to try.
    void SetUp();
    void Show() { Active(); }
    void Active();
    /// Plays the leaving animation, which ends in `Deactive`.
    void Hide();
    void Deactive();

    /// Shows the current skin, or once the one that `SetUp` has put on offer.
    void SetSkin();
    void HideTryButton();
    void RefreshRandomState();
    void OnLanguageChanged();

    void PlayNow();
    /// `challenge` is the number of a `GameMode`.
    void PlayChallenge(int challenge);
    void Left() { StepSkin(-1, "LEFT"); }
    void Right() { StepSkin(1, "RIGHT"); }
    void OnTry();
    /// Deletes all progress and settings.
    void ClearALl();

    /// For a panel that is about to open: sets `isStarted`, or is false when that is set already.
    bool TryOccupy() { return !std::exchange(isStarted, true); }

    /// A panel of the home screen is open or a level is starting, so nothing else may.
    bool isStarted = false;

private:
    void OnLoad() override;

    void ShowHint(bool isShown);
    void ShowArrows(bool areShown);
    void ShowTryOffer(bool isShown);
    bool OwnsAnotherSkin() const;
    /// Now and then puts a locked skin in `skin`.
    bool DrawTryOffer();
    void StepSkin(int step, std::string_view logName);

    Ref<Label> levelText;
    Ref<Rig> heroAnim;
    Ref<Rig> fairyAnim;
    Ref<Node> fairy;
    std::vector<Ref<Node>> bubbleObjs;
    Ref<Node> blurBG;
    Ref<Node> handObj;
    Ref<Node> handSpinObj;
    Ref<Node> tryBtn;
    Ref<Node> upgradePanel;
    Ref<Node> leftObj;
    Ref<Node> rightObj;
    Ref<ShopButtons> shopButtons;
    const ItemList* itemList = nullptr;

    Ref<Animator> ani;
    /// The skins that the arrows go through, and the place of the shown one among them.
    std::vector<const Item*> listCharacter;
    int index = 0;
    int skin = -1;
    /// The next `SetSkin` shows the skin on offer.
    bool isTrial = false;
    /// When a skin was last offered, in game time.
    double lastTime = 0;
};
