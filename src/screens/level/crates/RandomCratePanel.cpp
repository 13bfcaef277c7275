/*
 * Runs a visit to the crates as a budget of keys. `SetUp` resets the counters, deals shuffled
 * prizes to the crates and drops the keys into place. `OnSelect` spends a key and then decides
 * what is on offer: more crates, an ad for more keys, or the way out. `totalKey` and `count` start
 * afresh with each refill, while `totalOpen` runs on through the whole visit and sets its limit.
 * Closing leads to the result panel.
 */
#include "screens/level/crates/RandomCratePanel.h"

#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"
#include "screens/level/crates/RandomCrateButton.h"
#include "screens/level/result/ResultPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// The first three keys and two refills of three: 3 + 2 * 3 = 9.
constexpr int MOST_OPENS = 9;
constexpr float KEYS_PER_SECOND = 2.3f;
constexpr float KEY_START_SCALE = 3;
constexpr float KEY_SHRINKING = 0.3f;
constexpr float KEY_FADE_SPEED = 2;

}  // namespace

void RandomCratePanel::Describe(Schema<RandomCratePanel>& schema) {
    using Self = RandomCratePanel;
    schema.Extends<Panel>();
    schema.Required("prizeInfos", &Self::prizeInfos).Required("buttons", &Self::buttons);
    schema.Required("keys", &Self::keys).Required("keyObj", &Self::keyObj);
    schema.Required("openMoreBtn", &Self::openMoreBtn).Required("skipObj", &Self::skipObj);
    schema.Required("closeObj", &Self::closeObj).Required("bestPrizeText", &Self::bestPrizeText);
    schema.Required("anim", &Self::anim).Required("openSFXs", &Self::openSFXs).Required("keySFX", &Self::keySFX);
    schema.Operation("SelectMore", &Self::SelectMore);
}

void RandomCratePanel::OnLoad() {
    // `Deal` gives crate i the prize at i of the shuffled list, so a shorter list would be read
    // past its end. Spare prizes are allowed, and are left out of that deal.
    Require(prizeInfos.size() >= buttons.size(), "every crate needs a prize");
    anim->RequireClips({"start_win", "banner_idle"});
}

void RandomCratePanel::SetUp() {
    Show();
    totalOpen = 0;
    PrefInfo::SetKey(0);
    RefillKeys();
    for (int key = 0; key < KEY_COUNT; ++key) SetKey(key);
    bestPrizeText->SetText(fmt::format("{}<sprite=0>", prizeInfos.back().id));
    Deal();
    anim->PlayThenLoop(0, "start_win", "banner_idle");
}

void RandomCratePanel::Deactive() {
    Panel::Deactive();
    // The earnings are read at closing time, not when the visit began.
    const GameController& game = *GameController::Instance;
    ResultPanel::Instance->SetUp(game.currentLevel, game.currentEarnedCoin, game.currentEarnedGem);
}

void RandomCratePanel::Deal() {
    const std::vector<PrizeInfo> prizes = Random().Shuffled(prizeInfos);
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetUp(prizes[i]);
}

bool RandomCratePanel::OnSelect(RandomCrateButton& /*button*/) {
    if (totalKey <= 0) return false;
    --totalKey;
    ++totalOpen;
    UpdateKey();
    // This has to be tested before the empty key row. The ninth opening also spends the last key
    // of the second refill, and would otherwise bring up another offer instead of the way out.
    if (totalOpen >= MOST_OPENS) {
        keyObj->SetActive(false);
        closeObj->SetActive(true);
    } else if (totalKey == 0) {
        OfferMoreKeys(true);
    }
    // `count` runs from 0 to 2 within one set of keys. `RefillKeys` resets it together with
    // `totalKey`, which keeps the index inside `openSFXs`.
    SoundManager::Instance->PlaySFX(openSFXs.at(count++));
    return true;
}

void RandomCratePanel::SelectMore() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        // `totalOpen` is left as it is, so that the limit holds across refills.
        RefillKeys();
        AnalyticsManager::Instance->LogEvent("REWARDAD_MOREKEY");
    });
}

void RandomCratePanel::RefillKeys() {
    totalKey = KEY_COUNT;
    count = 0;
    UpdateKey();
    OfferMoreKeys(false);
    closeObj->SetActive(false);
}

void RandomCratePanel::OfferMoreKeys(bool isOffered) {
    keyObj->SetActive(!isOffered);
    openMoreBtn->SetActive(isOffered);
    skipObj->SetActive(isOffered);
    for (RandomCrateButton* crate : buttons) crate->SetState(!isOffered);
}

void RandomCratePanel::UpdateKey() {
    // Keys go from the end of the row: with two left, 0 and 1 stay and 2 is hidden.
    for (int key = 0; key < KEY_COUNT; ++key) keys[key]->node->SetActive(key < totalKey);
}

Routine RandomCratePanel::DoShowKey(int key) {
    Image& image = *keys.at(key);
    // Size and transparency are set before the wait, so a key stays unseen until its turn. Key 0
    // comes at once, key 1 after 1 / 2.3 = 0.43 seconds and key 2 after 0.87.
    image.node->SetLocalScale(KEY_START_SCALE);
    image.color = defaultColor.WithAlpha(0);
    co_await RealSeconds(static_cast<float>(key) / KEYS_PER_SECOND);
    SoundManager::Instance->PlaySFX(keySFX);
    while (image.color.a < 1) {
        image.color.a = Clamp01(image.color.a + KEY_FADE_SPEED * Time::Delta());
        image.node->SetLocalScale(MoveTowards(image.node->LocalScale(), defaultScale, KEY_SHRINKING));
        co_await NextFrame();
    }
    // The loop ends with the fade, about half a second long, whether or not the shrinking has
    // arrived.
    image.node->SetLocalScale(defaultScale);
}
