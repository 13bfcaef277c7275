#pragma once

#include "engine/scene/Component.h"

class Label;
class SpriteRenderer;

/// The small bar over a monster, with its hit points and its level.
class EnemyHealthBar : public Component {
public:
    static void Describe(Schema<EnemyHealthBar>& schema);

    /// Without hit points it hides.
    void OnUpdate(int hp, int maxHp);

private:
    void OnStart() override;

    Ref<Label> hpText;
    Ref<Label> levelText;
    /// The fill. Its pivot is its right end, which slides to the left as it shrinks.
    Ref<SpriteRenderer> bar;
};
