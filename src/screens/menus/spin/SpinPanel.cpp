/*
 * Runs the lucky wheel from opening to payout. Prizes are dealt to the slots at random, a spin
 * locks the panel through `canSpin`, and DoSpin hands over to OnFrame, which speeds the wheel up,
 * cruises, slows it down and brings it to rest. No winner is chosen beforehand: the slot under the
 * pointer at the stop is the prize. OnSpinSucceed then unlocks the panel and gives the reward,
 * with an offer to double anything but a skin.
 */
#include "screens/menus/spin/SpinPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/device/DateTime.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"
#include "framework/motion/Easing.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/daily/CoinHeartRewardPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/spin/SpinLane.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int64_t SECONDS_PER_FREE_SPIN = 86400;
constexpr int COIN_COUNTER = 6;
constexpr int WIN_DANCES = 5;

constexpr float WIND_UP_TIME = 0.35f;
constexpr float MUSIC_DELAY = 0.2f;
constexpr float SPEED_UP_GROWTH = 0.03f;
constexpr float CRUISING_SPEED = 13;
constexpr float CURVE_START = 1.1f;
constexpr float CRAWLING_SPEED = 0.9f;
constexpr float SLOT_ANGLE = 360.0f / SpinPanel::SLOT_COUNT;

constexpr float TICK_INTERVAL = 0.08f;
constexpr float TICK_VOLUME = 0.4f;
constexpr int TICK_VIBRATION = 10;
constexpr int PRESS_FRAMES = 10;
constexpr float PRESS_DEPTH = 1 / 15.0f;

// Zero or less means the spin is due: 23 hours after the last one this gives 86400 - 82800 = 3600,
// and after 25 hours -3600.
int64_t SecondsToFreeSpin() {
    return SECONDS_PER_FREE_SPIN - static_cast<int64_t>((DateTime::Now() - PrefInfo::GetLastSpinTime()).TotalSeconds());
}

}  // namespace

void SpinPanel::Describe(Schema<SpinPanel>& schema) {
    using Self = SpinPanel;
    schema.Extends<Panel>();
    schema.Required("rewardDatas", &Self::rewardDatas).Required("lanes", &Self::lanes);
    schema.Required("freeSpinBtn", &Self::freeSpinBtn).Required("adSpinBtn", &Self::adSpinBtn);
    schema.Required("x2RewardBtn", &Self::x2RewardBtn).Required("noThankBtn", &Self::noThankBtn);
    schema.Required("freeSpinTextPanel", &Self::freeSpinTextPanel).Required("timeText", &Self::timeText);
    schema.Required("wheelTransform", &Self::wheelTransform).Required("arrow", &Self::arrow);
    schema.Required("heartIconTransform", &Self::heartIconTransform).Required("coinSprite", &Self::coinSprite);
    schema.Required("redAnim", &Self::redAnim).Required("rollSFX", &Self::rollSFX);
    schema.Required("startSFX", &Self::startSFX).Required("startSFX2", &Self::startSFX2);
    schema.Required("winSFX", &Self::winSFX).Required("winSFX2", &Self::winSFX2);
    schema.Required("musicSFX", &Self::musicSFX).Required("joySFX", &Self::joySFX);
    schema.Operation("SetUp", &Self::SetUp).Operation("Spin", &Self::Spin).Operation("AdSpin", &Self::AdSpin);
    schema.Operation("X2Reward", &Self::X2Reward).Operation("ChooseNo", &Self::ChooseNo);
}

void SpinPanel::OnLoad() {
    Require(rewardDatas.size() == SLOT_COUNT && lanes.size() == SLOT_COUNT, "the wheel needs 8 prizes and 8 lanes");
    redAnim->RequireClips({"spin2", "win1", "win2", "win3", "win4", "win5"});
}

void SpinPanel::PostInit() {
    Instance = this;
    // The full set, kept aside because SetItem overwrites `rewardDatas` and swaps skins for coins
    // in it.
    defaultRewardDatas = rewardDatas;
}

bool SpinPanel::HasFreeSpin() {
    return SecondsToFreeSpin() <= 0;
}

// Opening and closing

void SpinPanel::SetUp() {
    if (!TryOccupy()) return;
    SetItem();
    // Also turns the ad button on, so it must run before that button gets its final state below.
    OfferDoubling(false);
    HideCountdown();
    isWaitingFreeSpin = !HasFreeSpin();
    freeSpinBtn->SetActive(!isWaitingFreeSpin);
    adSpinBtn->SetActive(isWaitingFreeSpin);

    Show();
    SetSkin();
    redAnim->Loop(0, "spin2");
    AnalyticsManager::Instance->LogEvent("Spin_Open");
    MasterControl::Instance->ShowBanner();
}

void SpinPanel::Close() {
    if (!canSpin) return;
    MasterControl::Instance->HideBanner();
    Panel::Close();
}

void SpinPanel::OnBack() {
    if (canSpin) return Close();
    // The key has taken it off the stack, where it must be found again after the spin.
    Active();
}

void SpinPanel::SetSkin() {
    Wardrobe::ShowSkin(*redAnim, PrefInfo::GetCurrentSkin());
    Wardrobe::RefreshHeroes();
}

void SpinPanel::SetItem() {
    // Deals from the defaults, not from the last deal, so a skin once swapped for coins is checked
    // afresh each time.
    rewardDatas = Random().Shuffled(defaultRewardDatas);
    const bool isFirstSpin = Prefs::GetInt("FirstSpin") == 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        RewardData& prize = rewardDatas[slot];
        // A skin's `amount` is its id. While FirstSpin is 0 every skin becomes coins; later only
        // those already unlocked do.
        if (prize.IsSkin() && (isFirstSpin || PrefInfo::IsUnlocked(prize.amount, PrefInfo::SKIN))) {
            prize = {RewardPanel::COINS_FOR_SKIN, Currency::Gold, coinSprite, prize.change};
        }
        lanes[slot]->SetUp(prize);
    }
}

// Starting a spin

void SpinPanel::Spin() {
    if (!canSpin) return;
    BeginSpin(false);
    AnalyticsManager::Instance->LogEvent("SpinPanel_FreeSpin");
    Prefs::SetInt("FirstSpin", 1);
}

void SpinPanel::AdSpin() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        if (!canSpin || !IsShowing()) return;
        BeginSpin(true);
        AnalyticsManager::Instance->LogEvent("SpinPanel_AdSpin");
    });
}

void SpinPanel::BeginSpin(bool isForAd) {
    canSpin = false;
    adSpin = isForAd;
    isWaitingFreeSpin = false;
    freeSpinBtn->SetActive(false);
    adSpinBtn->SetActive(false);
    HideCountdown();
    Start(DoSpin());
    Start(DoPressArrow());
}

// Starts the turning but does not wait for its end: once `isSpinning` is set, OnFrame drives the
// wheel. The phase flags and the curve are reset here, or a second spin would go on where the
// first one stopped.
Routine SpinPanel::DoSpin() {
    redAnim->Loop(0, "spin2");
    SoundManager::Instance->PlaySFX(startSFX);
    SetItem();
    co_await Seconds(WIND_UP_TIME);

    SoundManager::Instance->PlaySFX(startSFX2);
    isSpinning = check2 = true;
    check3 = check = false;
    check2Timer = Random().Range(1.0f, 3.0f);
    rate = Random().Range(0.85f, 1.1f);
    velocity = startVel = 0;
    x = CURVE_START;
    co_await Seconds(MUSIC_DELAY);
    SoundManager::Instance->PlaySFX(musicSFX);
}

Routine SpinPanel::DoPressArrow() {
    Pulse dip{-PRESS_DEPTH, PI / PRESS_FRAMES};
    for (int frame = 0; frame < PRESS_FRAMES; ++frame) {
        dip.Advance(*arrow);
        co_await NextFrame();
    }
    // Ends at exactly full size, whatever the last step left.
    arrow->SetLocalScale(1);
}

// The wheel

void SpinPanel::OnFrame() {
    if (isSpinning) {
        TurnWheel();
    } else if (isWaitingFreeSpin && !noThankBtn->IsActive()) {
        CountDown();
    }
}

// The flags are tested in the order check3, check2, check, and each phase but the last ends by
// setting the one that sends the next frame to the following phase.
void SpinPanel::TurnWheel() {
    if (!check3) {
        SpeedUp();
    } else if (!check2) {
        Cruise();
    } else if (!check) {
        SlowDown();
    } else {
        ComeToRest();
    }
    wheelTransform->Rotate(-velocity);
    // Read after the turn, so `lastBlock` is the final slot when OnSpinSucceed takes it.
    FollowPointer();
    if (!isSpinning) OnSpinSucceed();
}

// The gain itself grows by 0.03 a frame, so after n frames the speed is 0.03 * n * (n - 1) / 2:
// 12.18 at frame 29, and 13.05, capped to 13, at frame 30.
void SpinPanel::SpeedUp() {
    velocity = std::min(velocity + startVel, CRUISING_SPEED);
    startVel += SPEED_UP_GROWTH;
    check3 = velocity >= CRUISING_SPEED;
    check2 = !check3;
}

void SpinPanel::Cruise() {
    check2 = check2Timer <= 0;
    check2Timer -= Time::Delta();
}

void SpinPanel::SlowDown() {
    // At x = 2 the speed is 3, at x = 4 it is 1, and just past 4.33 it drops below 0.9, which ends
    // the phase. Starting above 1 keeps the divisor positive.
    velocity = 3 / (x - 1);
    x += Time::Delta() * rate;
    check = velocity < CRAWLING_SPEED;
}

void SpinPanel::ComeToRest() {
    velocity -= Time::Delta();
    isSpinning = velocity >= 0;
    // Zeroed, so that the last turn does not go backwards.
    if (!isSpinning) velocity = 0;
}

void SpinPanel::FollowPointer() {
    // Half a slot is added so that slot 0 reaches 22.5 degrees to either side of the pointer, and
    // 360 so that a negative angle is positive before the cast. At 30 degrees, 412.5 / 45 = 9.17
    // is cut to 9, and 9 % 8 gives slot 1.
    const int slot =
        static_cast<int>((wheelTransform->LocalRotation() + 360 + SLOT_ANGLE / 2) / SLOT_ANGLE) % SLOT_COUNT;
    playSFXTimer -= Time::Delta();
    if (std::exchange(lastBlock, slot) == slot) return;
    // Limits the sound to one tick per 0.08 seconds, while the vibration below follows every slot
    // change.
    if (playSFXTimer <= 0) {
        playSFXTimer = TICK_INTERVAL;
        SoundManager::Instance->PlaySFX(rollSFX, TICK_VOLUME);
    }
    Vibrate(TICK_VIBRATION);
}

// The prize

void SpinPanel::OnSpinSucceed() {
    canSpin = isWaitingFreeSpin = true;
    currentBlock = lastBlock;
    currentResult = rewardDatas[currentBlock];
    // The free spin counts as used only now that the wheel has stopped; an ad spin leaves the wait
    // as it was.
    if (!std::exchange(adSpin, false)) PrefInfo::SetLastSpinTime(DateTime::Now());
    OfferDoubling(!currentResult.IsSkin());
    Reward(false);

    SoundManager::Instance->PlaySFX(winSFX2);
    PlayFanfare(winSFX);
    redAnim->Loop(0, fmt::format("win{}", CosmeticRandom().Range(1, WIN_DANCES + 1)));
    SoundManager::Instance->PlaySFX(joySFX);
}

void SpinPanel::Reward(bool isClaimed) {
    if (currentResult.IsSkin()) {
        RewardPanel::Instance->SetUp(currentResult.amount);
        return SetSkin();
    }
    // A claimed double pays at once; the first time, the reward panel opens and its callback pays
    // if the prize was not doubled there.
    if (isClaimed) return PayResult();

    const std::string currency(NameOf(currentResult.currency));
    AnalyticsManager::Instance->LogEvent("Mone_Spin_BonusGift_Open_" + currency);
    CoinHeartRewardPanel::Instance->SetUp(currentResult, [this, currency](bool isDoubled) {
        if (!isDoubled) return PayResult();
        ChooseNo();
        AnalyticsManager::Instance->LogEvent("Mone_Spin_BonusGift_Claim_" + currency);
    });
}

void SpinPanel::PayResult() {
    currentResult.Pay({*lanes[currentBlock]->rewardIcon->node, *heartIconTransform, COIN_COUNTER});
}

void SpinPanel::X2Reward() {
    MasterControl::Instance->WatchAdFor(this, [this, prize = currentResult] {
        // A late ad must not double the prize of a later spin.
        if (!canSpin || prize.amount != currentResult.amount || prize.currency != currentResult.currency) return;
        ChooseNo();
        Reward(true);
        AnalyticsManager::Instance->LogEvent("SpinPanel_DoubleReward");
    });
}

void SpinPanel::ChooseNo() {
    OfferDoubling(false);
}

void SpinPanel::OfferDoubling(bool isOffered) {
    x2RewardBtn->SetActive(isOffered);
    noThankBtn->SetActive(isOffered);
    // The ad spin gives way to the offer, and comes back when the offer ends.
    adSpinBtn->SetActive(!isOffered);
}

// The countdown

void SpinPanel::CountDown() {
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    if (const int64_t left = SecondsToFreeSpin(); left > 0) {
        // With 3725 seconds left the clock reads 01:02:05.
        timeText->SetText(fmt::format("{}\n{:02}:{:02}:{:02}", Localization::Text("/Common/FreeSpinIn"), left / 3600,
                                      left / 60 % 60, left % 60));
        freeSpinTextPanel->SetActive(true);
    } else {
        HideCountdown();
    }
    // Set after HideCountdown, which zeroes it; otherwise a wait that is over would be checked
    // again every frame.
    timer = 1;
}

void SpinPanel::HideCountdown() {
    timer = 0;
    timeText->SetText("");
    freeSpinTextPanel->SetActive(false);
}
