/*
 * Runs one shared panel in three forms: an offer to be claimed for an ad, a free award, and a
 * notice of a skin the caller has already handled. The SetUp methods all pass through Open, which
 * stores the reward and the form, clears the claimed flag and chooses texts and buttons. OnClaim
 * pays at most once per opening and then closes. An ad ends some time after it was asked for, so
 * Claim compares what it offered with what the panel shows by then.
 */
#include "screens/menus/offers/RewardPanel.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "framework/effects/RewardEffect.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int SKIN_WITH_OWN_RUN = 2;
constexpr int FLYING_COINS = 10;
constexpr int COIN_COUNTER = 0;

}  // namespace

void RewardPanel::Describe(Schema<RewardPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("blueAnim", &RewardPanel::blueAnim).Required("rewardSFX", &RewardPanel::rewardSFX);
    schema.Required("coinObj", &RewardPanel::coinObj).Required("coinText", &RewardPanel::coinText);
    schema.Required("getBtn", &RewardPanel::getBtn).Required("claimBtn", &RewardPanel::claimBtn);
    schema.Required("skipBtn", &RewardPanel::skipBtn).Required("skipText", &RewardPanel::skipText);
    schema.Required("rewardText", &RewardPanel::rewardText);
    schema.Operation("Claim", &RewardPanel::Claim).Operation("OnClaim", &RewardPanel::OnClaim);
}

void RewardPanel::OnLoad() {
    blueAnim->RequireClips({"run", "run2", "wavehand"});
}

void RewardPanel::SetUp(int reward, bool ad) {
    Open(reward, ad ? Form::Offer : Form::Award);
    // Comes after Open, which dresses the rig, so that nothing done there replaces this loop.
    if (reward == SKIN_WITH_OWN_RUN) blueAnim->Loop(0, "run2");
}

void RewardPanel::SetUp(int skin) {
    // The coins are only shown here; OnClaim pays them, or Close if the player leaves without
    // claiming.
    if (PrefInfo::IsUnlocked(skin, PrefInfo::SKIN)) return Open(COINS, Form::Award);
    Open(skin, Form::Award);
    // The skin is given on opening, so closing the panel without a claim does not lose it.
    Wardrobe::AwardSkin(skin);
    PlayFanfare(rewardSFX);
}

void RewardPanel::SetUp_Notify(int skin) {
    Open(skin, Form::Notice);
    // Must come before the log below, which reads the label. Without a stored text the label stays
    // as it is.
    if (Prefs::HasKey("SkinRescueSkip")) skipText->SetText(Prefs::GetString("SkinRescueSkip"));
    LogWithSkipText("SkinRescue_");
    Wardrobe::RefreshHeroes();
    PlayFanfare(rewardSFX);
}

void RewardPanel::Open(int reward, Form newForm) {
    Show();
    skin = reward;
    form = newForm;
    isClaimed = false;

    const bool isOffer = form == Form::Offer;
    blueAnim->node->SetActive(skin != COINS);
    coinObj->SetActive(skin == COINS);
    if (skin == COINS) {
        // Set only when coins are shown. A later opening for a skin leaves it alone, so an ad for
        // coins that ends by then still pays this amount.
        coin = COINS_FOR_SKIN;
        coinText->SetText(std::to_string(coin));
        rewardText->SetText(Localization::Text(isOffer ? "/Offers/CoinsAvailable" : "/Offers/CoinsInstead"));
    } else {
        Wardrobe::Parade(*blueAnim, skin);
        rewardText->SetText(Localization::Text(isOffer ? "/Offers/SkinAvailable" : "/Offers/SkinReceived"));
    }
    claimBtn->SetActive(!isOffer);
    getBtn->SetActive(isOffer);
    skipBtn->SetActive(isOffer);
    MasterControl::Instance->HideBanner();
}

void RewardPanel::Claim() {
    // The reward is copied into the callback because the panel may be reopened with another one
    // while the ad runs. In that case the offered reward is given directly, and the panel's
    // present content stays open and unclaimed.
    MasterControl::Instance->WatchAdFor(this, [this, offered = skin] {
        const bool isStillOffered = IsShowing() && form == Form::Offer && skin == offered;
        if (isStillOffered) {
            OnClaim();
        } else {
            Give(offered);
        }
        AnalyticsManager::Instance->LogEvent("ENDGAME_REWARD_SKIN_" + AnalyticsManager::GetLevel(offered));
    });
}

void RewardPanel::OnClaim() {
    // The flag is set before anything else, so a second tap does nothing. It also ends the loop
    // with Close: for unclaimed award coins Close calls OnClaim, which pays and calls Close again,
    // and that second call finds the flag set and really closes.
    if (std::exchange(isClaimed, true)) return;
    // A skin on trial is announced in the Notice form while still locked. Giving it here would
    // turn the trial into ownership.
    const bool isOnlyTried = form == Form::Notice && !PrefInfo::IsUnlocked(skin, PrefInfo::SKIN);
    if (!isOnlyTried) Give(skin);
    blueAnim->Loop(0, "wavehand");
    PlayFanfare(rewardSFX);
    Close();
}

void RewardPanel::Give(int reward) {
    if (reward != COINS) return Wardrobe::AwardSkin(reward);
    CoinManager::Instance->AddCoin(coin);
    RewardEffect::Instance->SetUp(FLYING_COINS, *node, true, COIN_COUNTER, 0, RewardEffect::COIN);
}

void RewardPanel::Close() {
    if (skin == COINS && form == Form::Award && !isClaimed) return OnClaim();
    Panel::Close();
    LogWithSkipText("SkinRescue_Close_");
}

void RewardPanel::LogWithSkipText(const std::string& prefix) const {
    // An event's name is the same in every language.
    const bool isTranslated = skipText->Text() == Localization::Text("/Offers/LoseIt");
    // The translated default is logged by its English words, giving for example
    // "SkinRescue_Lose_it". A text taken from the preferences matches no translation and is logged
    // as it reads.
    std::string event = prefix + (isTranslated ? "Lose it" : skipText->Text());
    std::ranges::replace(event, ' ', '_');
    AnalyticsManager::Instance->LogEvent(event);
}
