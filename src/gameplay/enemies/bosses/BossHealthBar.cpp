/*
 * Animates the boss's health towards values that SetHP stores. The main fill and the number move a
 * fixed step per frame, so their pace follows the frame rate, while the flash behind them is timed
 * in seconds. Showing and hiding share one routine handle, and a hidden bar is scaled to nothing,
 * not switched off.
 */
#include "gameplay/enemies/bosses/BossHealthBar.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/hud/KeyPanel.h"

namespace {

constexpr float FILL_PER_FRAME = 0.05f;
constexpr float HP_PER_FRAME = 20;
constexpr float FLASH_TIME = 1;
constexpr float FLASH_OVER = -1;
constexpr float PULSE_PER_FRAME = PI / 8;
constexpr float HIDE_DELAY = 1;

void ShowBannerAndKeys(bool shown) {
    GameUI::Instance->levelBanner->SetActive(shown);
    GameUI::Instance->keyPanel->SetActive(shown);
}

}  // namespace

void BossHealthBar::Describe(Schema<BossHealthBar>& schema) {
    schema.Required("hpText", &BossHealthBar::hpText)
        .Required("hpBar", &BossHealthBar::hpBar)
        .Required("hpBar2", &BossHealthBar::hpBar2)
        .Required("portrait", &BossHealthBar::portrait)
        .Required("openPS", &BossHealthBar::openPS);
}

void BossHealthBar::SetUp(int maxHP) {
    node->SetActive(true);
    ShowBannerAndKeys(false);
    // From empty, the main fill reaches full in 20 frames at 0.05 a frame.
    hpBar->fill = 0;
    SetHP(maxHP, maxHP);
    Restart(transition, DoShow());
}

void BossHealthBar::SetPortrait(Sprite face) {
    portrait->sprite = face;
}

void BossHealthBar::SetHP(int newHP, int maxHP) {
    // Takes the running number from before the hit: going from 100 to 70 of 100, this fill stays
    // at 1 while the main one sinks to 0.7, which leaves the loss visible between them.
    hpBar2->fill = Clamp01(hp / static_cast<float>(maxHP));
    hpBar2->color = c = WHITE;
    hideTimer = FLASH_TIME;
    a = 0;

    currentHP = newHP;
    currentValue = static_cast<float>(newHP) / static_cast<float>(maxHP);
    // A killing hit skips the countdown, so the number shows 0 at once.
    if (newHP == 0) hp = 0;
    hpText->SetText(std::to_string(newHP));
}

void BossHealthBar::Hide() {
    Restart(transition, DoHide());
}

void BossHealthBar::OnFrame() {
    hpBar->fill = MoveTowards(hpBar->fill, currentValue, FILL_PER_FRAME);
    hp = MoveTowards(hp, static_cast<float>(currentHP), HP_PER_FRAME);
    ShowNumber(static_cast<int>(hp));
    // An exact comparison works here because -1 is assigned, not counted down to.
    if (hideTimer != FLASH_OVER) Flash();
}

void BossHealthBar::ShowNumber(int number) {
    if (std::exchange(lastHP, number) != number) hpText->SetText(std::to_string(number));
}

void BossHealthBar::Flash() {
    if (hideTimer > 0) {
        hideTimer -= Time::Delta();
        hpBar2->color = c;
        // Alpha swings between 0.5 and 1, and at PI / 8 a frame one pulse takes 16 frames.
        c.a = 0.75f + 0.25f * std::sin(a);
        a += PULSE_PER_FRAME;
    } else if (hpBar2->color.a > 0) {
        // The image gets the colour before it is lowered, so the fade runs until an alpha of 0 has
        // really been shown.
        hpBar2->color = c;
        c.a = std::max(c.a - Time::Delta(), 0.0f);
    } else {
        hideTimer = FLASH_OVER;
    }
}

Routine BossHealthBar::DoShow() {
    node->SetLocalScale({0, 1});
    openPS->Play();
    co_await NextFrame();
    node->SetLocalScale(1);
}

Routine BossHealthBar::DoHide() {
    co_await Seconds(HIDE_DELAY);
    ShowBannerAndKeys(true);
    node->SetLocalScale(1);
    openPS->Stop();
    co_await NextFrame();
    node->SetLocalScale(0);
}
