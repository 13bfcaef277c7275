#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

class IOnInteract;

/// The touch controls, and the tutorial that introduces them one by one in the first level.
class OnScreenKeyHandler : public Component {
public:
    static inline Ref<OnScreenKeyHandler> Instance;

    static void Describe(Schema<OnScreenKeyHandler>& schema);

    // The buttons.
    void OnLeftDown();
    void OnRightDown();
    void LeftUp();
    void RightUp();
    void JumpDown();
    void Attack();
    void Use();
    // Every frame while a direction is held.
    void LeftDown();
    void RightDown();

    /// The use button takes the place of the attack button. `listenner` must be a component, and may be destroyed.
    void RegisterInteract(IOnInteract& listenner);
    /// The attack button is back, even if another object has registered since.
    void UnRegisterInteract(IOnInteract& listenner);

    /// Switches the controls on, with no direction held.
    void Clear();
    /// The normal layout. Ends the tutorial.
    void ShowSwitchZoom();
    void ShowMoveTut();
    /// Hides the tutorial's main texts and its dimming.
    void Hide();
    void SetNormal() {}
    void HideSwitchZoom() {}

    /// The master switch of left, right, jump and attack.
    bool isActive = true;
    /// The tutorial waits for a monster to die, which clears it.
    bool monsterDieTut = false;
    bool isLeftDown = false;
    bool isRightDown = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowUseButton(bool isShown);
    /// Dims and blocks everything but these, which it switches on.
    void Highlight(std::initializer_list<Node*> nodes);
    Routine DoTutorial();
    Routine DoTeachMoving();
    Routine DoTeachAttacking();
    Routine DoTeachFetching();
    Routine DoTeachJumping();

    Ref<Node> touchFilter;
    Ref<Node> leftBtn, rightBtn, jumpBtn, useBtn, attackBtn;
    /// The switch and zoom buttons, for a level with several heroes.
    Ref<Node> teamBtns;
    Ref<Node> moveTextObj, attackTextObj, jumpTextObj, finalTutObj, moveTextObj2, moveTextObj3, getKeyTut;

    /// The component that is the `IOnInteract`.
    Ref<Component> currentListenner;
    // Each is set while the tutorial waits for that press.
    bool isMoveTut = false;
    bool attackTut = false;
    bool isJumpTut = false;
};
