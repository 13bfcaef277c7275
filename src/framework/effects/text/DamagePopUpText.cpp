/*
 * Shows one value at a time: SetUp writes the text and refills the timer, which a single running
 * DoPop counts down.
 */
#include "framework/effects/text/DamagePopUpText.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

namespace {

constexpr float HOLD_SECONDS = 1;
constexpr float GROW_EASING = 0.2f;
constexpr float SHRINK_EASING = 0.25f;
constexpr float MARGIN = 0.02f;

}  // namespace

void DamagePopUpText::Describe(Schema<DamagePopUpText>& schema) {
    schema.Required("text", &DamagePopUpText::text).Operation("SetUp", &DamagePopUpText::SetUp);
}

void DamagePopUpText::SetUp(int damage, int multiply) {
    const bool isMultiplier = multiply >= 2;
    // A multiplier of 2 or more is shown instead of the damage: (30, 3) reads "X3" and (30, 1)
    // reads "+30".
    const char* prefix = damage < 1 ? "" : isMultiplier ? "X" : "+";
    text->SetText(prefix + std::to_string(isMultiplier ? multiply : damage));
    timer = HOLD_SECONDS;
    if (node->IsActive()) return;
    node->SetActive(true);
    Start(DoPop());
}

void DamagePopUpText::OnDisable() {
    if (text) text->SetText("");
}

Routine DamagePopUpText::DoPop() {
    float scale = 0;
    for (; scale < 1 - MARGIN; scale = Lerp(scale, 1, GROW_EASING)) {
        node->SetLocalScale(scale);
        co_await NextFrame();
    }
    // The hold starts once the text has grown, and a SetUp that comes during it puts the timer
    // back to a full second.
    for (; timer > 0; timer -= Time::Delta()) co_await NextFrame();
    for (; scale > MARGIN; scale = Lerp(scale, 0, SHRINK_EASING)) {
        node->SetLocalScale(scale);
        co_await NextFrame();
    }
    node->SetActive(false);
}
