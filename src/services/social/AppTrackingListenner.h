#pragma once

#include "engine/scene/Component.h"

/// Where a platform with a tracking-consent prompt would ask for it. This one has none.
class AppTrackingListenner : public Component {
public:
    static inline Ref<AppTrackingListenner> Instance;

    static void Describe(Schema<AppTrackingListenner>& schema);

    void ShowPopUp() {}
    void ShowAskPanel() {}
    bool IsAllow() const { return !isTest; }
    bool CheckVersionAbove145() const { return isTest; }

    bool isTest = false;

private:
    void OnCreate() override { Instance = this; }
};
