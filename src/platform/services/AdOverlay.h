#pragma once

#include "engine/core/Ref.h"

class LocalAdNetwork;
class Node;

/// Shows the placeholder ads of a `LocalAdNetwork` over everything, from the template `services/ad_overlay`, and runs
/// the full-screen card while the game's own frames stand still.
class AdOverlay {
public:
    explicit AdOverlay(LocalAdNetwork& ads) : ads(ads) {}

    /// One frame's time of the card: its countdown and its close button, which the back key presses too.
    void RunCard();
    /// Brings the picture up to date with the network.
    void Refresh();

private:
    void RefreshBanner();
    void RefreshCard();
    bool IsCloseAsked() const;
    Node& Part(const char* path) const;

    LocalAdNetwork& ads;
    /// Goes with its camera when the scene changes.
    Ref<Node> root;
};
