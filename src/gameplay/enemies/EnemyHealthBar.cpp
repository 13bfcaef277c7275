/*
 * Shows a monster's level once at the start, and its hit points whenever the owner calls OnUpdate,
 * which hides the whole bar at zero or less.
 */
#include "gameplay/enemies/EnemyHealthBar.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "gameplay/enemies/Monster.h"

namespace {

constexpr Vec2 FULL_SIZE{1.075f, 0.14f};

}  // namespace

void EnemyHealthBar::Describe(Schema<EnemyHealthBar>& schema) {
    schema.Required("hpText", &EnemyHealthBar::hpText)
        .Required("levelText", &EnemyHealthBar::levelText)
        .Required("bar", &EnemyHealthBar::bar);
}

void EnemyHealthBar::OnStart() {
    if (const Monster* owner = node->GetInParents<Monster>()) levelText->SetText(std::to_string(owner->level));
}

void EnemyHealthBar::OnUpdate(int hp, int maxHp) {
    node->SetActive(hp > 0);
    if (hp <= 0) return;
    // At 50 of 100 hit points the width is 0.5375 and the fill's x is -0.5375, so its left end
    // stays at -1.075. `maxHp` must not be 0.
    const float width = FULL_SIZE.x * static_cast<float>(hp) / static_cast<float>(maxHp);
    hpText->SetText(std::to_string(hp));
    bar->node->SetLocalPosition({width - FULL_SIZE.x, 0});
    bar->size = Vec2{width, FULL_SIZE.y};
}
