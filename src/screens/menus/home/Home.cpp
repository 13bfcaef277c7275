/*
 * Runs the home screen: it brings texts, arrows and buttons in line with progress, dresses the
 * hero and starts levels. SetUp may draw a skin to try and keeps it in `skin` and `isTrial`, and
 * the next SetSkin, which Active calls, shows it once in place of the worn one. PlayNow takes the
 * screen through `isStarted`, which SetUp, Active and Deactive release again.
 */
#include "screens/menus/home/Home.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/Fairy.h"
#include "screens/menus/ShopButtons.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/counters/HeartPanel.h"
#include "screens/menus/settings/SettingPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// The main level from which the sword can be upgraded here.
constexpr int UPGRADE_LEVEL = 3;
constexpr int LOWEST_RANDOM_LEVEL = 10;
constexpr double SECONDS_BETWEEN_OFFERS = 60;
constexpr float OFFER_CHANCE = 0.5f;
constexpr double NEVER = 1e10;
constexpr std::string_view IDLE = "sword/idle1";

int TotalLevels() {
    return Controller::Instance->GetTotalLevel(GameMode::Block);
}

int ShownLevel() {
    return Controller::Instance->GetShownLevel(GameMode::Block);
}

}  // namespace

void Home::Describe(Schema<Home>& schema) {
    schema.Required("levelText", &Home::levelText).Required("itemList", &Home::itemList);
    schema.Required("heroAnim", &Home::heroAnim)
        .Required("fairyAnim", &Home::fairyAnim)
        .Required("fairy", &Home::fairy);
    schema.Required("leftObj", &Home::leftObj).Required("rightObj", &Home::rightObj);
    schema.Required("blurBG", &Home::blurBG).Required("handObj", &Home::handObj);
    schema.Required("handSpinObj", &Home::handSpinObj).Required("upgradePanel", &Home::upgradePanel);
    schema.Required("tryBtn", &Home::tryBtn).Required("bubbleObjs", &Home::bubbleObjs);
    schema.Required("shopButtons", &Home::shopButtons);

    schema.Operation("PlayNow", &Home::PlayNow).Operation("PlayChallenge", &Home::PlayChallenge);
    schema.Operation("Left", &Home::Left).Operation("Right", &Home::Right).Operation("OnTry", &Home::OnTry);
    schema.Operation("Deactive", &Home::Deactive).Operation("ClearALl", &Home::ClearALl);
}

void Home::OnLoad() {
    ani = node->Get<Animator>();
    Require(ani, "the home screen needs an Animator");
    heroAnim->RequireClips({IDLE});
    RequireFairies(*fairyAnim);
}

void Home::PostInit() {
    Instance = this;
    Listen(Localization::LanguageChanged(), &Home::OnLanguageChanged);
    // The list keeps pointers into `skinList`, which must therefore not grow or be reordered
    // afterwards. Swords and inactive items are left out, so an index here is not a skin id.
    for (const Item& item : itemList->skinList) {
        if (item.isActive && !item.IsSword()) listCharacter.push_back(&item);
    }
}

void Home::SetUp() {
    SoundManager::Instance->PlayMusic(SFX::menutheme);
    SoundManager::Instance->StopAmbience();
    // The hint shows only while level 1 is the furthest unlocked and "FirstTut" is still 0.
    ShowHint(PrefInfo::GetTotalUnlockedLevel() == 1 && Prefs::GetInt("FirstTut") == 0);
    RefreshRandomState();
    ShowArrows(OwnsAnotherSkin());
    isStarted = false;
    handSpinObj->SetActive(false);
    shopButtons->Arrange(ShownLevel() - 1);
    // Draws before the skin is shown, because SetSkin reads the outcome from `isTrial` and `skin`.
    isTrial = DrawTryOffer();
    ShowTryOffer(isTrial);
}

void Home::ShowHint(bool isShown) {
    blurBG->SetActive(isShown);
    handObj->SetActive(isShown);
}

void Home::ShowArrows(bool areShown) {
    leftObj->SetActive(areShown);
    rightObj->SetActive(areShown);
}

bool Home::OwnsAnotherSkin() const {
    // The first entry is skipped, so a player who owns just that one sees no arrows.
    return std::ranges::any_of(itemList->skinList | std::views::drop(1),
                               [](const Item& item) { return !item.IsSword() && item.IsOwned(); });
}

bool Home::DrawTryOffer() {
    // `lastTime` starts at 0, so there is no offer in the first 60 seconds of game time either. A
    // running trial also rules one out.
    if (Time::Now() - lastTime <= SECONDS_BETWEEN_OFFERS || PrefInfo::GetTrialSkin() != PrefInfo::NO_TRIAL)
        return false;
    // A lost draw leaves `lastTime` alone, so the next SetUp may try again without a new wait.
    if (!Random().Chance(OFFER_CHANCE)) return false;

    const std::vector<int> candidates = itemList->LockedIds(Item::AD_SKIN);
    // With no locked ad skin left, the time is set so far ahead that the difference above stays
    // negative and each later draw ends there.
    lastTime = candidates.empty() ? NEVER : Time::Now();
    if (candidates.empty()) return false;
    skin = Random().Pick(candidates);
    AnalyticsManager::Instance->LogEvent("Mone_Home_TryNewSkin");
    return true;
}

void Home::ShowTryOffer(bool isShown) {
    tryBtn->SetActive(isShown);
    bubbleObjs.front()->SetActive(isShown);
    // The upgrade panel gives way to an offer, and returns from shown level 3 on when the offer
    // goes.
    upgradePanel->SetActive(!isShown && ShownLevel() >= UPGRADE_LEVEL);
}

void Home::HideTryButton() {
    ShowTryOffer(false);
}

void Home::RefreshRandomState() {
    // Random play needs the setting and every level done: with 50 levels, an unlocked level of 50
    // still shows the counter, and 51 switches to random.
    if (!SettingPanel::Instance->isRandom || PrefInfo::GetTotalUnlockedLevel() <= TotalLevels()) {
        levelText->SetText(
            fmt::format("{} {} / {}", Localization::Text("/Common/LevelText"), ShownLevel(), TotalLevels()));
        return;
    }
    GameController::Instance->isPlayRandom = true;
    levelText->SetText(Localization::Text("/Common/RandomLevelText2"));
}

// With random play on, the counter would say what Play does not do.
void Home::OnLanguageChanged() {
    RefreshRandomState();
}

void Home::Active() {
    // Called back while it is leaving, it starts over, or the rest of that animation would take it away.
    if (ani->CurrentClip() == "hide") node->SetActive(false);
    node->SetActive(true);
    isStarted = false;
    SetSkin();
}

void Home::Hide() {
    ani->SetTrigger("hide");
}

void Home::Deactive() {
    node->SetActive(false);
    isStarted = false;
}

void Home::SetSkin() {
    // Uses up the offer: the first call after a successful draw keeps the offered skin and its
    // button, the next one goes back to the worn skin.
    if (!std::exchange(isTrial, false)) {
        HideTryButton();
        skin = PrefInfo::GetCurrentSkin();
    }
    Wardrobe::ShowSkin(*heroAnim, skin);
    // Only ever turns the arrows on; hiding them is left to SetUp.
    if (skin != 0) ShowArrows(true);

    fairy->SetActive(DressFairy(*fairyAnim, skin));
    if (!fairy->IsActive()) heroAnim->Loop(0, IDLE);
}

// Moves to the nearest skin in the given direction that is owned or on trial, and wears it. It
// starts from the worn skin, or from the last index if that skin isn't in the list. The loop ends
// after one full round, and an empty list never reaches the division by `count`.
void Home::StepSkin(int step, std::string_view logName) {
    const int count = static_cast<int>(listCharacter.size());
    const auto current = std::ranges::find_if(listCharacter, &Item::IsCurrent);
    if (current != listCharacter.end()) index = static_cast<int>(current - listCharacter.begin());

    for (int tried = 0; tried < count; ++tried) {
        // Adding `count` keeps the sum from going negative: with four skins, a step left from 0
        // gives (0 - 1 + 4) % 4 = 3.
        index = (index + step + count) % count;
        const Item& item = *listCharacter[index];
        if (!item.IsOnTrial() && !item.IsOwned()) continue;
        Log::Info("{}:{}", logName, index);
        return Wardrobe::WearSkin(item.id);
    }
}

void Home::OnTry() {
    // The skin is copied when the button is pressed, as SetSkin may overwrite the member before
    // the ad ends.
    MasterControl::Instance->WatchAdFor(this, [offered = skin] {
        Wardrobe::StartTrial(offered);
        AnalyticsManager::Instance->LogEvent("Mone_Home_TryNewSkin_Success");
    });
}

void Home::PlayNow() {
    if (!TryOccupy()) return;
    int level = PrefInfo::GetTotalUnlockedLevel();
    // `isPlayRandom` is set by RefreshRandomState once all levels are done. The setting is checked
    // again because it can be turned off after that.
    if (SettingPanel::Instance->isRandom && GameController::Instance->isPlayRandom) {
        level = Random().Range(LOWEST_RANDOM_LEVEL, TotalLevels());
        Log::Info("RANDOM MISSION: {}", level);
    }
    ShowHint(false);
    Controller::Instance->PlayChallenge(level, GameMode::Block);
}

void Home::PlayChallenge(int challenge) {
    // Without hearts, the heart panel opens instead, and neither the level nor the music is
    // touched.
    if (HeartManager::Instance->GetHeart() <= 0) return HeartPanel::Instance->SetUp();
    const auto mode = static_cast<GameMode>(challenge);
    Controller::Instance->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode);
    SoundManager::Instance->StopMusic();
}

void Home::ClearALl() {
    Prefs::DeleteAll();
}
