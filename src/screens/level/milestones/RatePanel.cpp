/*
 * Lets the player pick up to five stars and remembers that an answer was given. SetStar derives
 * the whole look from the number of chosen stars, and SetUp calls it with -1 so that a new showing
 * starts with none. RateNow acts on the last choice, while Later closes and stores nothing.
 */
#include "screens/level/milestones/RatePanel.h"

#include "engine/content/Schema.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/progress/CoinManager.h"
#include "services/MasterControl.h"

void RatePanel::Describe(Schema<RatePanel>& schema) {
    using Self = RatePanel;
    schema.Extends<Panel>().Required("ratePanel", &Self::ratePanel);
    schema.Required("starImgs", &Self::starImgs).Required("starActiveSprite", &Self::starActiveSprite);
    schema.Required("starDeactiveSprite", &Self::starDeactiveSprite);
    schema.Required("starDeactivesSprite2", &Self::starDeactivesSprite2);
    schema.Required("rateBtn", &Self::rateBtn).Required("rateBtnImg", &Self::rateBtnImg);
    schema.Required("rateSprite", &Self::rateSprite).Required("rateDeactiveSprite", &Self::rateDeactiveSprite);
    schema.Required("rateText", &Self::rateText).Field("rateColor", &Self::rateColor);
    schema.Field("rateDeactiveColor", &Self::rateDeactiveColor);
    schema.Required("hand1", &Self::hand1).Required("hand2", &Self::hand2);
    schema.Operation("SetStar", &Self::SetStar).Operation("RateNow", &Self::RateNow).Operation("Later", &Self::Later);
}

void RatePanel::SetUp() {
    SetStar(-1);
    CoinManager::Instance->Hide(-1);
    ratePanel->SetActive(true);
    Show();
}

// An index of 2 makes currentStar 3: stars 0 to 2 light up, star 3 gets the plain unchosen sprite
// and star 4 the one kept for the last place. The button can be pressed only from one star on.
void RatePanel::SetStar(int index) {
    currentStar = index + 1;
    const bool isChosen = currentStar > 0;
    hand1->SetActive(!isChosen);
    hand2->SetActive(isChosen);
    rateBtn->interactable = isChosen;
    rateText->color = isChosen ? rateColor : rateDeactiveColor;
    rateBtnImg->sprite = isChosen ? rateSprite : rateDeactiveSprite;
    for (int star = 0; star < STAR_COUNT; ++star) {
        const Sprite& unchosen = star == STAR_COUNT - 1 ? starDeactivesSprite2 : starDeactiveSprite;
        starImgs[star]->sprite = star < currentStar ? starActiveSprite : unchosen;
    }
}

void RatePanel::RateNow() {
    MasterControl& services = *MasterControl::Instance;
    if (currentStar == STAR_COUNT) services.OpenURL(services.StorePage(Device::Get().App().identifier));
    Close();
    // Stored for one star as for five, so the key means that the player answered, not how.
    Prefs::SetInt("Rate", 1);
}
