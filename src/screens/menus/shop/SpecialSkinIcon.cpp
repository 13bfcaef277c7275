/*
 * Cycles an image through a list of sprites on a countdown, wrapping to the first after the last.
 */
#include "screens/menus/shop/SpecialSkinIcon.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"

void SpecialSkinIcon::Describe(Schema<SpecialSkinIcon>& schema) {
    schema.Required("sprites", &SpecialSkinIcon::sprites).Required("icon", &SpecialSkinIcon::icon);
}

void SpecialSkinIcon::OnCreate() {
    icon->sprite = sprites.front();
}

void SpecialSkinIcon::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0) return;
    timer = SECONDS_PER_SKIN;
    // With three sprites the index runs 0, 1, 2, 0.
    index = (index + 1) % sprites.size();
    icon->sprite = sprites[index];
}
