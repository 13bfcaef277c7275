/*
 * Picks one unowned sword when the stand is created, shows its icon and hands it over on use.
 * ChooseSword narrows the list step by step, and an empty result switches the whole stand off.
 * OnUse takes effect once, guarded by isOpen.
 */
#include "gameplay/level/stations/Sword.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/GameController.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/menus/catalogue/ItemList.h"

void Sword::Describe(Schema<Sword>& schema) {
    schema.Extends<HummingObject>()
        .Field("overrideId", &Sword::overrideId)
        .Required("itemList", &Sword::itemList)
        .Required("sr", &Sword::sr)
        .Required("glowPS", &Sword::glowPS)
        .Required("glowPS2", &Sword::glowPS2)
        .Required("swordObj", &Sword::swordObj)
        .Required("lightObj", &Sword::lightObj)
        .Field("activeSFX", &Sword::activeSFX);
}

void Sword::OnCreate() {
    item = ChooseSword();
    if (!item) return node->SetActive(false);
    sr->sprite = item->icon;
    StartHumming();
}

const Item* Sword::ChooseSword() const {
    std::vector<const Item*> locked = itemList->Get(Item::SWORD);
    std::erase_if(locked, [](const Item* sword) { return sword->IsOwned(); });
    Log::Error("List:{}", locked.size());
    if (locked.empty()) return nullptr;

    // An overrideId that is already owned has left the list by now, so the choice falls through to
    // the random pick.
    const auto wanted = std::ranges::find(locked, overrideId, &Item::id);
    if (wanted != locked.end()) return *wanted;
    // The current sword is passed over only if there is another, so that Pick still has something
    // to choose from: of locked 3 and 5 with 5 current, 3 is offered.
    if (locked.size() > 1) std::erase_if(locked, [](const Item* sword) { return sword->IsCurrent(); });
    return Random().Pick(locked);
}

void Sword::OnUse() {
    if (std::exchange(isOpen, true)) return;
    Withdraw();
    SoundManager::Instance->PlaySFX(activeSFX);
    PlayerManager::Instance->selectedPlayer->EquipSword(item->id);
    GameController::Instance->trialSword = item->id;
    swordObj->SetActive(false);
    lightObj->SetActive(false);
    glowPS->Stop();
    glowPS2->Play();
}
