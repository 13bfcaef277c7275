#pragma once

#include "gameplay/enemies/bosses/jumpers/JumpingBoss.h"

class Axe;

/// The minotaur, who sends his axe along the ground. At `level` 1 he is slower, and a hit spoils his throw.
class Boss1 : public JumpingBoss {
public:
    static void Describe(Schema<Boss1>& schema);

    Boss1() : JumpingBoss({25, 4}) {}

    void ThrowAxe() override { Start(DoThrowAxe()); }

private:
    void OnLoad() override;
    void Flinch() override;
    float Patience() const override { return IsNovice() ? 1 : 0.5f; }
    float RestTime() const override { return IsNovice() ? JumpingBoss::RestTime() : 0.7f; }

    bool IsNovice() const { return level == 1; }
    Routine DoThrowAxe();

    /// Not a child of his, since it must not move with him.
    Ref<Axe> axeObj;
    float throwForceMultiply = 1;
};
