#pragma once

#include <functional>

#include "framework/panels/Panel.h"

/// Stops the game to ask whether a heart or a magnet is worth an ad.
class ConfirmAdPanel : public Panel {
public:
    /// It may outlive whoever asked, and so captures only values and `Ref`s.
    using Callback = std::function<void(bool earned)>;

    static inline Ref<ConfirmAdPanel> Instance;

    static void Describe(Schema<ConfirmAdPanel>& schema);

    void PostInit() override { Instance = this; }
    /// The callback gets whatever the ad reports, and nothing when the offer is turned down.
    void SetUp(Callback onAnswer, bool forMagnet);
    void Deactive() override;

    void WatchAd();

private:
    Ref<Node> magnetObj;
    Ref<Node> heartObj;
    bool isMagnet = false;
    Callback callback;
};
