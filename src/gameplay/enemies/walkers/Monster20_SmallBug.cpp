/*
 * Dresses the crawler in a skin picked at random as it comes into play; `OnLoad` makes sure
 * beforehand that the rig has all three.
 */
#include "gameplay/enemies/walkers/Monster20_SmallBug.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"

void Monster20_SmallBug::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
    RequireNoKey();
    anim->RequireSkins({"1", "2", "3"});
}

void Monster20_SmallBug::Init() {
    anim->SetSkin(std::to_string(CosmeticRandom().Range(1, 4)));
}
