/*
 * Mirrors the ad network's state into a tree of nodes, and turns input into closing the card.
 * `Refresh` only reads the network, while `RunCard` moves the countdown and may close the card, so
 * a `Refresh` after it shows the outcome. The tree is built once there is something to show, and
 * again after it has gone with its camera.
 */
#include "platform/services/AdOverlay.h"

#include "engine/content/Builder.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/layout/Box.h"
#include "platform/services/LocalAdNetwork.h"

void AdOverlay::RunCard() {
    Input::Get().BeginFrame();
    ads.RunCard(Time::FRAME);
    if (IsCloseAsked()) ads.CloseCard();
}

void AdOverlay::Refresh() {
    if (!root) {
        // Without a camera there is nothing to hang the tree on, so a later call tries again.
        if (!Camera::Main() || !(ads.CurrentCard() || ads.VisibleBanner())) return;
        root = &Builder::Build(Blueprint::LoadTemplate("services/ad_overlay"), *Camera::Main()->node);
    }
    RefreshBanner();
    RefreshCard();
}

void AdOverlay::RefreshBanner() {
    const LocalAdNetwork::Banner* banner = ads.VisibleBanner();
    Part("Banner").SetActive(banner != nullptr);
    if (banner) Part("Banner").Get<Image>()->color = banner->background;
}

void AdOverlay::RefreshCard() {
    const auto& card = ads.CurrentCard();
    Part("Card").SetActive(card.has_value());
    if (!card) return;
    const bool isRewarded = card->format == AdFormat::Rewarded;
    Part("Card/Countdown").SetActive(!card->IsWatched());
    Part("Card/Countdown/Ring").Get<Image>()->fill =
        static_cast<float>(card->secondsLeft / LocalAdNetwork::CARD_SECONDS);
    // Rounded up: 2.1 seconds left reads 3, and 1 stays until the time is out.
    Part("Card/Countdown/Seconds")
        .Get<Label>()
        ->SetText(std::to_string(static_cast<int>(std::ceil(card->secondsLeft))));
    Part("Card/Done").SetActive(card->IsWatched());
    Part("Card/Watch").SetActive(isRewarded && !card->IsWatched());
    Part("Card/Earned").SetActive(isRewarded && card->IsWatched());
}

bool AdOverlay::IsCloseAsked() const {
    // The back key works even before the tree exists. A touch must both begin and end on the
    // button, so sliding off it cancels.
    if (Input::WentDown(KeyCode::Back)) return true;
    const auto touch = Input::FirstTouch();
    if (!root || !touch || !touch->ended) return false;
    const Box& button = *Part("Card/Close").Get<Box>();
    const Camera& camera = *Camera::Main();
    return button.Contains(camera.ScreenToWorld(touch->start)) &&
           button.Contains(camera.ScreenToWorld(touch->position));
}

Node& AdOverlay::Part(const char* path) const {
    Node* part = root->Find(path);
    if (!part) throw ContentError({}, fmt::format(R"(the ad overlay lacks its "{}")", path));
    return *part;
}
