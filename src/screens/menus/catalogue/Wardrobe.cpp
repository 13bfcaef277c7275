/*
 * Saves the player's choice of skin or sword first and then refreshes the heroes on show. Skins
 * are refreshed by direct calls to each screen, swords by an event that the enabled previews
 * subscribe to. The functions that take a `Rig` only change that rig and save nothing.
 */
#include "screens/menus/catalogue/Wardrobe.h"

#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/menus/catalogue/HeroSwordHandler.h"
#include "screens/menus/home/Home.h"

namespace {

constexpr int DEFAULT_ID = 0;

std::string SkinName(int skin) {
    return fmt::format("{}_2", skin);
}

std::string SwordName(int sword) {
    return fmt::format("0_2/{}", sword);
}

}  // namespace

void Wardrobe::WearSkin(int skin) {
    PrefInfo::SetCurrentSkin(skin);
    // The refresh passes no id on, so the new skin has to be saved before it.
    RefreshHeroes();
}

void Wardrobe::AwardSkin(int skin) {
    PrefInfo::SetTrialSkin(PrefInfo::NO_TRIAL);
    PrefInfo::SetUnlocked(skin, true, PrefInfo::SKIN);
    WearSkin(skin);
}

void Wardrobe::StartTrial(int skin) {
    // Only the first trial of a chain saves the worn skin. Wearing 4, then trying 7 and 9, leaves
    // 4 as the skin to return to.
    if (PrefInfo::GetTrialSkin() == PrefInfo::NO_TRIAL) PrefInfo::SetBeforeTrialSkin(PrefInfo::GetCurrentSkin());
    PrefInfo::SetTrialSkin(skin);
    PrefInfo::SetLastTrialTime(DateTime::Now());
    WearSkin(skin);
}

void Wardrobe::RefreshHeroes() {
    Home::Instance->SetSkin();
    if (ResultPanel::Instance->IsOpen()) ResultPanel::Instance->UpdateHero();
    // The level's hero may not exist when the skin changes, hence the check.
    if (PlayerManager::Instance) PlayerManager::Instance->UpdateSkin();
}

void Wardrobe::CarrySword(int sword) {
    PrefInfo::SetCurrentSword(sword);
    HeroSwordHandler::UpdateAll(sword);
}

void Wardrobe::AwardSword(int sword) {
    PrefInfo::SetUnlocked(sword, true, PrefInfo::SWORD);
    CarrySword(sword);
}

void Wardrobe::ShowSkin(Rig& hero, int skin) {
    // Skin 5 looks for "5_2" in the rig and falls back to "0_2".
    hero.SetSkin(SkinName(hero.HasSkin(SkinName(skin)) ? skin : DEFAULT_ID));
}

void Wardrobe::Parade(Rig& hero, int skin) {
    ShowSkin(hero, skin);
    hero.Loop(0, "run");
}

void Wardrobe::ShowSword(Rig& hero, int sword) {
    hero.Substitute("sword", SwordName(hero.HasAttachment(SwordName(sword)) ? sword : DEFAULT_ID));
}
