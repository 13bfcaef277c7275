/*
 * Takes its contents out of holder one child at a time and throws them into the level. OnUse
 * starts DoOpen, which waits for the lid; a plain chest then tosses its coins in one go, while a
 * key chest uses DoSpillWithKey, with a pause per coin and the key last. On a boss level OnEnable
 * disables the collider, and DoGrowIn enables it again.
 */
#include "gameplay/level/stations/TreasureChest.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/GameController.h"
#include "framework/motion/Easing.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/pickups/Coin.h"

namespace {

constexpr CoinToss SPILL{1, 4, 5};
constexpr float LID_TIME = 0.6f;
constexpr float COIN_INTERVAL = 0.05f;
constexpr float KEY_DELAY = 0.7f;
constexpr Vec2 KEY_HOP{0, 2.4f};

}  // namespace

void TreasureChest::Describe(Schema<TreasureChest>& schema) {
    schema.Extends<InteractObject>()
        .Required("anim", &TreasureChest::anim)
        .Field("chestOpenSFX", &TreasureChest::chestOpenSFX)
        .Field("rewardSFX", &TreasureChest::rewardSFX)
        .Field("showSFX", &TreasureChest::showSFX)
        .Field("coinSFXs", &TreasureChest::coinSFXs)
        .Required("holder", &TreasureChest::holder)
        .Field("isKey", &TreasureChest::isKey)
        .Required("ps", &TreasureChest::ps)
        .Required("bc2d", &TreasureChest::bc2d)
        .Field("delayShow", &TreasureChest::delayShow);
}

void TreasureChest::OnLoad() {
    anim->RequireClips({"open", "open_light", "open_empty_idle"});
    // DoSpillWithKey takes the first child as the key without a check of its own, so a wrong setup
    // has to be caught here.
    Require(!isKey || (holder->ChildCount() > 0 && holder->Child(0).Get<Key>()), "a key chest needs a key");
}

void TreasureChest::OnEnable() {
    if (!IsBossLevel(GameController::Instance->currentLevel)) return;
    bc2d->SetEnabled(false);
    if (isKey) Start(DoGrowIn());
}

Routine TreasureChest::DoGrowIn() {
    anim->node->SetLocalScale(0);
    co_await Seconds(delayShow);
    SoundManager::Instance->PlaySFX(showSFX);
    ps->Play();
    co_await Seconds(0.5f);
    co_await EaseLocalScale(anim->node, {1, 1}, {0.3f});
    anim->node->SetLocalScale(1);
    bc2d->SetEnabled(true);
}

void TreasureChest::OnUse() {
    // The flag is set as it is read, so a second use during the opening cannot start another
    // spill.
    if (std::exchange(isOpen, true)) return;
    Start(DoOpen());
    Withdraw();
}

Routine TreasureChest::DoOpen() {
    anim->PlayThenLoop(0, "open", "open_light");
    SoundManager::Instance->PlaySFX(chestOpenSFX);
    co_await Seconds(LID_TIME);
    SoundManager::Instance->PlaySFX(rewardSFX);
    if (isKey) co_await DoSpillWithKey();
    // TakeOut moves a child out of holder, so the count falls on each pass. After DoSpillWithKey
    // it is already 0 and this loop does nothing.
    while (holder->ChildCount() > 0) {
        Node& coin = TakeOut();
        coin.SetActive(true);
        TossCoin(coin, SPILL);
    }
    anim->Loop(0, "open_empty_idle");
}

Routine TreasureChest::DoSpillWithKey() {
    const Ref<Key> key = TakeOut().Get<Key>();
    while (holder->ChildCount() > 0) {
        const Ref<Node> coin = &TakeOut();
        coin->SetActive(true);
        co_await Seconds(COIN_INTERVAL);
        SoundManager::Instance->PlaySFX(RandomClip(coinSFXs));
        // The coin is live during the wait and may be gone by now, so the reference is tested
        // before the toss.
        if (coin) TossCoin(*coin, SPILL);
    }
    co_await Seconds(KEY_DELAY);
    key->Show(node->Position(), KEY_HOP);
}

Node& TreasureChest::TakeOut() {
    Node& item = holder->Child(0);
    // The world position is read before the parent changes and written back after, so the item
    // stays where it was.
    const Vec2 place = item.Position();
    item.SetParent(*node->Parent());
    item.SetPosition(place);
    return item;
}
