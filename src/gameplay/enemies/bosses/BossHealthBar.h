#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class ParticleSystem;

/// The boss's bar on the HUD. During a fight it takes the place of the level's banner and the key slots.
class BossHealthBar : public Component {
public:
    static void Describe(Schema<BossHealthBar>& schema);

    /// Opens it for a new fight.
    void SetUp(int maxHP);
    void SetPortrait(Sprite face);
    void SetHP(int newHP, int maxHP);
    /// Closes it in a second.
    void Hide();

private:
    void OnFrame() override;

    void ShowNumber(int number);
    void Flash();
    Routine DoShow();
    Routine DoHide();

    Ref<Label> hpText;
    /// The main fill, and the one behind it that flashes with what the last hit took.
    Ref<Image> hpBar, hpBar2;
    Ref<Image> portrait;
    Ref<ParticleSystem> openPS;

    /// What the number and the main fill are heading for.
    int currentHP = 0;
    float currentValue = 1;
    /// Seconds of flashing left; -1 once the flash has faded.
    float hideTimer = 1;
    int lastHP = -1;
    /// The running number.
    float hp = 0;
    /// The flash's colour, and the phase of its pulse.
    Color c;
    float a = 0;
    RoutineId transition{};
};
